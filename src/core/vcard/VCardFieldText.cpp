#include "core/vcard/VCardFieldText.h"

#include "core/vcard/VCardValue.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace VCardFieldText {

namespace {

const QLatin1StringView kHex("hex:");

template <typename Number> QString shortest(Number value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

template <typename Number> bool readNumber(QStringView text, Number& value) {
    const QByteArray latin = text.toLatin1();
    const auto [end, error] = std::from_chars(latin.constData(), latin.constData() + latin.size(), value);
    return error == std::errc() && end == latin.constData() + latin.size();
}

QString plainForm(const char* image, const FieldDef& f) {
    switch (f.kind) {
    case FieldKind::Text:
        return VCardValue::escape(FieldAccess::text(image, f));
    case FieldKind::Byte:
    case FieldKind::Integer:
        return QString::number(FieldAccess::integer(image, f));
    case FieldKind::Date:
        return shortest(FieldAccess::date(image, f));
    case FieldKind::Money:
        return shortest(FieldAccess::money(image, f));
    }
    return {};
}

bool parseHex(QStringView text, char* image, const FieldDef& f) {
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    if (f.kind == FieldKind::Text) {
        FieldAccess::setTextBytes(image, f, bytes);
        return true;
    }
    if (bytes.size() != f.size)
        return false;
    std::memcpy(image + f.offset, bytes.constData(), f.size);
    return true;
}

bool parsePlain(QStringView text, char* image, const FieldDef& f) {
    switch (f.kind) {
    case FieldKind::Text: {
        QString room;
        FieldAccess::setText(image, f, VCardValue::unescaped(text, room));
        return true;
    }
    case FieldKind::Byte:
    case FieldKind::Integer: {
        bool ok = false;
        const qint32 value = text.toInt(&ok);
        if (ok)
            FieldAccess::setInteger(image, f, value);
        return ok;
    }
    case FieldKind::Date: {
        double value = 0;
        if (!readNumber(text, value))
            return false;
        FieldAccess::setDate(image, f, value);
        return true;
    }
    case FieldKind::Money: {
        long double value = 0;
        if (!readNumber(text, value))
            return false;
        FieldAccess::setMoney(image, f, value);
        return true;
    }
    }
    return false;
}

} // namespace

QByteArrayView significantBytes(const char* image, const FieldDef& f) {
    if (f.kind != FieldKind::Text)
        return QByteArrayView(image + f.offset, f.size);
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    return QByteArrayView(image + f.offset, 1 + length);
}

bool isEmpty(const char* image, const FieldDef& f) {
    for (char c : significantBytes(image, f))
        if (c != 0)
            return false;
    return true;
}

QString format(const char* image, const FieldDef& f) {
    const QString plain = plainForm(image, f);
    std::vector<char> scratch(image, image + f.offset + f.size);
    std::memset(scratch.data() + f.offset, 0, f.size);
    if (parse(plain, scratch.data(), f) && significantBytes(scratch.data(), f) == significantBytes(image, f))
        return plain;
    const QByteArrayView bytes = significantBytes(image, f);
    return kHex + QString::fromLatin1((f.kind == FieldKind::Text ? bytes.sliced(1) : bytes).toByteArray().toHex());
}

bool parse(QStringView text, char* image, const FieldDef& f) {
    if (text.startsWith(kHex))
        return parseHex(text.mid(kHex.size()), image, f);
    return parsePlain(text, image, f);
}

QString formatEntry(const char* image, const RecordLayout& layout) {
    QString out;
    for (const FieldDef& f : layout.fields) {
        if (!out.isEmpty() || &f != &layout.fields.front())
            out += u';';
        out += format(image, f);
    }
    return out;
}

void parseEntry(QStringView text, char* image, const RecordLayout& layout) {
    const QList<QStringView> pieces = VCardValue::splitRaw(text, u';');
    for (qsizetype i = 0; i < pieces.size() && i < qsizetype(layout.fields.size()); ++i)
        parse(pieces[i], image, layout.fields[i]);
}

} // namespace VCardFieldText
