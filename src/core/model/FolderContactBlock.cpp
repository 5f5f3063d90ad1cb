#include "core/model/FolderContactBlock.h"

#include <QtEndian>

#include <cstring>

namespace {

// Walks one serialized contact starting at `at`; returns the offset after it, or -1 when the
// block ends inside it or one of its lengths runs past the end.
qsizetype contactEnd(const QByteArray& block, qsizetype at, QString* why) {
    const qsizetype size = block.size();
    if (size - at < ContactRecord::kImageSize) {
        *why = QStringLiteral("the block ends inside a contact record (%1 of 4040 bytes)").arg(size - at);
        return -1;
    }
    qsizetype pos = at + ContactRecord::kImageSize;
    for (int slot = 0; slot < kListSlotCount; ++slot) {
        if (size - pos < 4) {
            *why = QStringLiteral("the block ends inside the length of list %1").arg(slot);
            return -1;
        }
        const qint32 length = qFromLittleEndian<qint32>(block.constData() + pos);
        pos += 4;
        if (length > 0) {
            if (size - pos < length) {
                *why = QStringLiteral("list %1 claims %2 bytes but only %3 remain").arg(slot).arg(length).arg(size - pos);
                return -1;
            }
            pos += length;
        }
    }
    return pos;
}

} // namespace

namespace FolderContactBlock {

void append(QByteArray& block, const ContactRecord& record) {
    qsizetype total = ContactRecord::kImageSize + kListSlotCount * 4;
    for (int slot = 0; slot < kListSlotCount; ++slot)
        total += record.list(static_cast<ListSlot>(slot)).size();
    const qsizetype start = block.size();
    block.resize(start + total);
    char* out = block.data() + start;
    std::memcpy(out, record.image(), ContactRecord::kImageSize);
    out += ContactRecord::kImageSize;
    for (int slot = 0; slot < kListSlotCount; ++slot) {
        const QByteArray& buffer = record.list(static_cast<ListSlot>(slot));
        qToLittleEndian<qint32>(static_cast<qint32>(buffer.size()), out);
        out += 4;
        std::memcpy(out, buffer.constData(), buffer.size());
        out += buffer.size();
    }
}

QString unpackEach(const QByteArray& block, const std::function<void(ContactRecord&&)>& take,
                   QByteArray* unreadableRest) {
    QString damage;
    qsizetype at = 0;
    while (at < block.size()) {
        const qsizetype end = contactEnd(block, at, &damage);
        if (end < 0) {
            *unreadableRest = block.mid(at);
            break;
        }
        ContactRecord record = ContactRecord::fromStoredImage(block.constData() + at);
        qsizetype pos = at + ContactRecord::kImageSize;
        for (int slot = 0; slot < kListSlotCount; ++slot) {
            const qint32 length = qFromLittleEndian<qint32>(block.constData() + pos);
            pos += 4;
            if (length > 0) {
                record.list(static_cast<ListSlot>(slot)) = block.mid(pos, length);
                pos += length;
            }
        }
        take(std::move(record));
        at = end;
    }
    return damage;
}

Unpacked unpack(const QByteArray& block) {
    Unpacked result;
    result.contacts.reserve(block.size() / kEmptyContactSize);
    result.damage = unpackEach(
        block, [&](ContactRecord&& record) { result.contacts.push_back(std::move(record)); }, &result.unreadableRest);
    return result;
}

int countContacts(const QByteArray& block) {
    int count = 0;
    QString ignored;
    for (qsizetype at = 0; at < block.size(); ++count)
        if ((at = contactEnd(block, at, &ignored)) < 0)
            break;
    return count;
}

} // namespace FolderContactBlock
