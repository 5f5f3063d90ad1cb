#include "core/vcard/VCardValue.h"

#include <algorithm>
#include <array>

namespace VCardValue {

namespace {

qsizetype backslashFrom(QStringView raw, qsizetype from) {
    for (qsizetype i = from; i < raw.size(); ++i)
        if (raw[i] == u'\\')
            return i;
    return -1;
}

} // namespace

QStringView unescaped(QStringView raw, QString& room) {
    if (backslashFrom(raw, 0) < 0)
        return raw;
    room = unescape(raw);
    return room;
}

QString unescape(QStringView raw) {
    qsizetype slash = backslashFrom(raw, 0);
    if (slash < 0)
        return raw.toString();
    QString out(raw.size(), Qt::Uninitialized);
    QChar* to = out.data();
    qsizetype from = 0;
    // The runs between backslashes are copied whole.
    for (; slash >= 0 && slash + 1 < raw.size(); slash = backslashFrom(raw, from)) {
        to = std::copy(raw.begin() + from, raw.begin() + slash, to);
        const QChar next = raw[slash + 1];
        *to++ = (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        from = slash + 2;
    }
    to = std::copy(raw.begin() + from, raw.end(), to);
    out.truncate(to - out.constData());
    return out;
}

void keepVersion21Backslashes(QString& value) {
    if (backslashFrom(value, 0) < 0)
        return;
    QString kept;
    kept.reserve(value.size() + 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        kept += value[i];
        if (value[i] == u'\\' && (i + 1 >= value.size() || value[i + 1] != u';'))
            kept += u'\\';
    }
    value = kept;
}

QString escape(QStringView text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u';':
            out += QLatin1String("\\;");
            break;
        case u',':
            out += QLatin1String("\\,");
            break;
        case u'\r':
            break;
        default:
            // Other control characters have no place in a vCard value.
            if (c.unicode() >= 0x20 || c == u'\t')
                out += c;
        }
    }
    return out;
}

QList<QStringView> splitRaw(QStringView raw, QChar separator) {
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'\\') {
            ++i;
        } else if (raw[i] == separator) {
            parts << raw.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << raw.mid(start);
    return parts;
}

QStringList split(QStringView raw, QChar separator) {
    QStringList parts;
    for (QStringView piece : splitRaw(raw, separator))
        parts << unescape(piece);
    return parts;
}

QString join(const QStringList& texts, QChar separator) {
    QString out;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i)
            out += separator;
        out += escape(texts[i]);
    }
    return out;
}

namespace {

constexpr std::array<signed char, 128> kBase64Digits = [] {
    std::array<signed char, 128> digits{};
    digits.fill(-1);
    for (int i = 0; i < 26; ++i) {
        digits[size_t('A' + i)] = static_cast<signed char>(i);
        digits[size_t('a' + i)] = static_cast<signed char>(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        digits[size_t('0' + i)] = static_cast<signed char>(52 + i);
    digits['+'] = 62;
    digits['/'] = 63;
    return digits;
}();

int base64Digit(char16_t c) {
    return c < 128 ? kBase64Digits[c] : -1;
}

} // namespace

QByteArray fromBase64(QStringView text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u'=' && text.size() - length < 2)
        --length;
    QByteArray out((length * 3) / 4, Qt::Uninitialized);
    char* to = out.data();
    qsizetype i = 0;
    // Four digits at a time while they are all plain ones: notes documents are long.
    for (; i + 4 <= length; i += 4) {
        const int a = base64Digit(text[i].unicode()), b = base64Digit(text[i + 1].unicode());
        const int c = base64Digit(text[i + 2].unicode()), d = base64Digit(text[i + 3].unicode());
        if ((a | b | c | d) < 0)
            break;
        const quint32 bits = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
        *to++ = char(bits >> 16);
        *to++ = char(bits >> 8);
        *to++ = char(bits);
    }
    quint32 bits = 0;
    int count = 0;
    for (; i < length; ++i) {
        const int digit = base64Digit(text[i].unicode());
        if (digit < 0) // anything else: the library's rules, which pass over it
            return QByteArray::fromBase64(text.toLatin1());
        bits = (bits << 6) | quint32(digit);
        if (++count == 4) {
            *to++ = char(bits >> 16);
            *to++ = char(bits >> 8);
            *to++ = char(bits);
            bits = 0;
            count = 0;
        }
    }
    if (count >= 2)
        *to++ = char(bits >> (6 * count - 8));
    if (count == 3)
        *to++ = char(bits >> 2);
    out.truncate(to - out.constData());
    return out;
}

} // namespace VCardValue
