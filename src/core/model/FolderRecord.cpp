#include "core/model/FolderRecord.h"

#include "core/text/Cp1252.h"

#include <cstring>

QByteArray FolderRecord::nameBytes() const {
    const int length = std::min<int>(static_cast<unsigned char>(bytes_[12]), kNameCapacity);
    return QByteArray(bytes_.data() + 13, length);
}

QString FolderRecord::name() const {
    const QByteArray bytes = nameBytes();
    return StoredText::decode(form_, bytes.constData(), bytes.size());
}

void FolderRecord::setName(const QString& name) {
    if (form_ == TextForm::CodePage && !StoredText::fitsCodePage(name))
        form_ = TextForm::Unicode;
    const QByteArray bytes = form_ == TextForm::CodePage ? Cp1252::fromUnicode(name).left(kNameCapacity)
                                                         : StoredText::encode(name, kNameCapacity);
    bytes_[12] = static_cast<char>(bytes.size());
    std::memcpy(bytes_.data() + 13, bytes.constData(), bytes.size());
}

FolderRecord FolderRecord::inForm(TextForm form, bool* cut) const {
    FolderRecord converted = *this;
    if (form == form_)
        return converted;
    const QString full = name();
    converted.form_ = form;
    converted.setName(full);
    if (cut)
        *cut = converted.name() != full;
    return converted;
}
