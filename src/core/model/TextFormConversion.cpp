#include "core/model/TextFormConversion.h"

#include "core/model/ContactRecord.h"
#include "core/model/FolderContactBlock.h"
#include "core/text/Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

bool isAscii(const char* bytes, int length) {
    return std::all_of(bytes, bytes + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString textOf(const char* image, const FieldDef& f, TextForm form) {
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    return StoredText::decode(form, image + f.offset + 1, length);
}

// Converts one field in place; true when it had to be shortened.
bool convertField(char* image, const FieldDef& f, TextForm from, TextForm to, QString* full) {
    const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
    if (isAscii(image + f.offset + 1, length))
        return false; // the same bytes in both forms
    *full = textOf(image, f, from);
    const QByteArray bytes = to == TextForm::CodePage ? Cp1252::fromUnicode(*full).left(f.capacity())
                                                      : StoredText::encode(*full, f.capacity());
    image[f.offset] = static_cast<char>(bytes.size());
    std::memcpy(image + f.offset + 1, bytes.constData(), bytes.size());
    std::memset(image + f.offset + 1 + bytes.size(), 0, f.capacity() - bytes.size());
    return textOf(image, f, to) != *full;
}

QString fieldName(const FieldDef& f, std::string_view list) {
    const QString name = QString::fromLatin1(f.name.data(), static_cast<qsizetype>(f.name.size()));
    return list.empty() ? name : QString::fromLatin1(list.data(), static_cast<qsizetype>(list.size())) + u'.' + name;
}

} // namespace

namespace TextFormConversion {

void convertBlock(QByteArray& block, TextForm from, TextForm to, std::vector<TextCut>* cuts) {
    if (from == to || block.isEmpty())
        return;
    const FieldDef& nameField = Layouts::contactRecord.field("Name");
    block.detach(); // the block is ours alone, so its bytes may be written through the visit
    const char* contact = nullptr;
    QString contactName;
    FolderContactBlock::forEachText(block, [&](const FieldDef& f, const char* seen, std::string_view list) {
        char* image = const_cast<char*>(seen);
        if (list.empty() && seen != contact) {
            contact = seen;
            contactName = textOf(image, nameField, from);
        }
        QString full;
        if (convertField(image, f, from, to, &full) && cuts)
            cuts->push_back({contactName, fieldName(f, list), full, textOf(image, f, to)});
    });
}

bool blockFitsCodePage(const QByteArray& block) {
    bool fits = true;
    const char* contact = nullptr;
    FolderContactBlock::forEachText(block, [&](const FieldDef& f, const char* image, std::string_view list) {
        if (list.empty() && image != contact) { // a contact's first text: its extension area is looked at once
            contact = image;
            fits = fits && qFromLittleEndian<qint32>(image + ContactRecord::kExtensionLengthOffset) <= 0;
        }
        const int length = std::min<int>(static_cast<unsigned char>(image[f.offset]), f.capacity());
        fits = fits && StoredText::fitsCodePage(image + f.offset + 1, length);
    });
    return fits;
}

std::vector<TextCut> cutsOf(const QByteArray& block, TextForm from, TextForm to) {
    QByteArray copy = block;
    std::vector<TextCut> cuts;
    convertBlock(copy, from, to, &cuts);
    return cuts;
}

QString describe(const TextCut& cut) {
    return QStringLiteral("%1, %2: \"%3\" would be kept as \"%4\"").arg(cut.contact, cut.field, cut.full, cut.kept);
}

} // namespace TextFormConversion
