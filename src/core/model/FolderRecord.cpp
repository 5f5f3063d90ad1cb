#include "core/model/FolderRecord.h"

#include "core/text/Cp1252.h"

#include <cstring>

QByteArray FolderRecord::nameBytes() const {
    const int length = std::min<int>(static_cast<unsigned char>(bytes_[12]), kNameCapacity);
    return QByteArray(bytes_.data() + 13, length);
}

QString FolderRecord::name() const {
    return Cp1252::toUnicode(nameBytes());
}

void FolderRecord::setName(const QString& name) {
    const QByteArray bytes = Cp1252::fromUnicode(name).left(kNameCapacity);
    bytes_[12] = static_cast<char>(bytes.size());
    std::memcpy(bytes_.data() + 13, bytes.constData(), bytes.size());
}
