#pragma once

#include "core/model/ContactRecord.h"
#include "core/model/Folder.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class FolderTree;

// The serialized contacts of one folder: per contact the 4040-byte record image, then the thirteen
// sub-list buffers, each as a 32-bit length and its bytes, then its extension area, whose length the
// image holds at offset 4 (0 for none; only the Unicode form has any). No header, no count, no trailer.
namespace FolderContactBlock {

constexpr int kEmptyContactSize = ContactRecord::kImageSize + kListSlotCount * 4; // 4092

struct Unpacked {
    std::vector<ContactRecord> contacts; // every contact read completely, in stored order
    QByteArray unreadableRest;           // the bytes from the first incomplete contact on
    QString damage;                      // empty when the whole block was read
};

// Writes one contact at the end of a block, its Selected byte as it stands.
void append(QByteArray& block, const ContactRecord& record);
// The bytes one contact takes in a block.
qsizetype packedSize(const ContactRecord& record);

namespace detail {
inline const ContactRecord& recordOf(const ContactRecord& record) {
    return record;
}
template <typename Pointer> const ContactRecord& recordOf(const Pointer& record) {
    return *record;
}
} // namespace detail

// Fills `block` with these contacts (records or pointers to them) followed by the unreadable rest of
// a damaged block. The block's memory is reused when it is not shared, so packing a large folder
// again allocates nothing.
template <typename Range>
void packInto(QByteArray& block, const Range& records, const QByteArray& unreadableRest = {}) {
    qsizetype total = unreadableRest.size();
    for (const auto& r : records)
        total += packedSize(detail::recordOf(r));
    block.truncate(0);
    block.reserve(total);
    for (const auto& r : records)
        append(block, detail::recordOf(r));
    block.append(unreadableRest);
}
template <typename Range> QByteArray pack(const Range& records, const QByteArray& unreadableRest = {}) {
    QByteArray block;
    packInto(block, records, unreadableRest);
    return block;
}
Unpacked unpack(const QByteArray& block);
// Reads a folder's block and unpacks it; a block that can no longer be read is damage with nothing
// unpacked, never an empty folder.
Unpacked unpackFolder(const Folder& folder);
// Why an export must not hand out the folder's contacts as if they were all of them: the damage of
// its block in the user's words; empty when the block was read whole.
QString exportRefusal(const Folder& folder, const Unpacked& unpacked);
// Hands each complete contact to `take` as it is read, so a caller that keeps its contacts elsewhere
// copies each one once; returns the damage text (empty when the whole block was read).
QString unpackEach(const QByteArray& block, const std::function<void(ContactRecord&&)>& take,
                   QByteArray* unreadableRest);
// Hands every complete contact of every folder, in the navigator's order, to `visit` with its folder
// and place (from 0), for work over the whole file; gives back "FOLDER: damage" for each folder whose
// contacts could not all be read.
QStringList forEachContactInTree(const FolderTree& tree,
                                 const std::function<void(Folder& folder, int place, ContactRecord&& contact)>& visit);
// Calls `text` with every text field of every complete contact, its entries' included, without
// building the contacts: the field, the image it lies in (the record's or the entry's) and the
// list it belongs to (empty for the record's own fields); `notes`, when given, with each notes
// buffer. Only fields wholly inside their list are visited, so a short last entry is safe.
using TextVisit = std::function<void(const FieldDef& field, const char* image, std::string_view list)>;
using NotesVisit = std::function<void(const char* bytes, qint32 length)>;
void forEachText(const QByteArray& block, const TextVisit& text, const NotesVisit& notes = {});
// Where each piece of a block starts, and the block's size last: each complete contact is a piece,
// and so is a damaged rest (`restAtEnd` tells).
struct Pieces {
    std::vector<qsizetype> starts; // one more than the pieces: the last is the block's size
    bool restAtEnd = false;
    QString damage; // what is wrong with the rest, as unpack says it
    int count() const { return static_cast<int>(starts.size()) - 1; }
    qsizetype length(int piece) const { return starts[piece + 1] - starts[piece]; }
};
Pieces piecesOf(const QByteArray& block);
// Builds the complete contact that starts at `at` (a piece piecesOf found), its lists sharing the
// block's memory.
ContactRecord contactAt(const QByteArray& block, qsizetype at);
// Whether any complete contact carries an extension area, which only the Unicode form can hold.
bool hasExtensions(const QByteArray& block);
// Where the complete contacts that start at `from` first reach `bytes` bytes end (the end of the
// block when they never do); a damaged rest counts as one piece, from its start to the block's end.
qsizetype wholeContactsEnd(const QByteArray& block, qsizetype from, qsizetype bytes);
// Counts the complete contacts without building them.
int countContacts(const QByteArray& block);

} // namespace FolderContactBlock
