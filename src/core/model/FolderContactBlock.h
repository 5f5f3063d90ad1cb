#pragma once

#include "core/model/ContactRecord.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The serialized contacts of one folder: per contact the 4040-byte record image, then the thirteen
// sub-list buffers, each as a 32-bit length and its bytes. No header, no count, no trailer.
namespace FolderContactBlock {

constexpr int kEmptyContactSize = ContactRecord::kImageSize + kListSlotCount * 4; // 4092

struct Unpacked {
    std::vector<ContactRecord> contacts; // every contact read completely, in stored order
    QByteArray unreadableRest;           // the bytes from the first incomplete contact on
    QString damage;                      // empty when the whole block was read
};

// Writes one contact at the end of a block, its Selected byte as it stands.
void append(QByteArray& block, const ContactRecord& record);
// A block of these contacts followed by the unreadable rest of a damaged block.
template <typename Range>
QByteArray pack(const Range& records, const QByteArray& unreadableRest = {}) {
    QByteArray block;
    for (const ContactRecord& r : records)
        append(block, r);
    block.append(unreadableRest);
    return block;
}
Unpacked unpack(const QByteArray& block);
// Hands each complete contact to `take` as it is read, so a caller that keeps its contacts elsewhere
// copies each one once; returns the damage text (empty when the whole block was read).
QString unpackEach(const QByteArray& block, const std::function<void(ContactRecord&&)>& take,
                   QByteArray* unreadableRest);
// Counts the complete contacts without building them.
int countContacts(const QByteArray& block);

} // namespace FolderContactBlock
