/*
 * Packs contacts into one contiguous byte block and walks such blocks back. contactEnd checks the
 * lengths of one contact and gives the offset after it; readLists and the visitors then follow the
 * same lengths unchecked. A walk stops at the first contact that fails, because nothing in the
 * block tells where a later one would begin. append, packedSize and contactEnd must agree on the
 * layout byte for byte, or later contacts are read from the wrong place.
 */
#include "core/model/FolderContactBlock.h"

#include "core/model/FolderTree.h"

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
        // A zero or negative length means an empty list that takes only its 4 length bytes;
        // readLists and forEachText must keep the same rule or they drift from this walk.
        if (length > 0) {
            if (size - pos < length) {
                *why =
                    QStringLiteral("list %1 claims %2 bytes but only %3 remain").arg(slot).arg(length).arg(size - pos);
                return -1;
            }
            pos += length;
        }
    }
    // The extension's length sits in the image but its bytes follow the last list, so it can be
    // checked only once pos has passed all the lists.
    const qint32 extension = qFromLittleEndian<qint32>(block.constData() + at + ContactRecord::kExtensionLengthOffset);
    if (extension > 0) {
        if (size - pos < extension) {
            *why = QStringLiteral("its extension claims %1 bytes but only %2 remain").arg(extension).arg(size - pos);
            return -1;
        }
        pos += extension;
    }
    return pos;
}

// A list that shares the block's memory rather than taking a copy of it: Qt copies a list only when
// it is changed, and the block is kept while any list still uses it. Reading a big file this way
// allocates nothing per list.
QByteArray sharedSlice(const QByteArray& block, const char* at, qint32 length) {
    // Copying the data pointer adds a reference to the block's memory; only the copy's start and
    // length change below. What follows the slice is the next part of the block, not a terminating
    // zero, so readers must go by its size.
    QByteArray::DataPointer slice = const_cast<QByteArray&>(block).data_ptr();
    if (!slice.d)
        return QByteArray(at, length); // raw data that the block does not own
    slice.ptr = const_cast<char*>(at);
    slice.size = length;
    return QByteArray(std::move(slice));
}

// Takes the thirteen sub-lists and the extension of a contact whose lengths contactEnd has checked.
void readLists(const QByteArray& block, const char* contact, ContactRecord& record) {
    const char* at = contact + ContactRecord::kImageSize;
    for (int slot = 0; slot < kListSlotCount; ++slot) {
        const qint32 length = qFromLittleEndian<qint32>(at);
        at += 4;
        if (length > 0) {
            record.list(static_cast<ListSlot>(slot)) = sharedSlice(block, at, length);
            at += length;
        }
    }
    const qint32 extension = qFromLittleEndian<qint32>(contact + ContactRecord::kExtensionLengthOffset);
    if (extension > 0)
        record.extension() = sharedSlice(block, at, extension);
}

// Hands the start of each complete contact to `build`; returns the damage text and keeps the rest of
// a damaged block.
template <typename Build> QString readContacts(const QByteArray& block, QByteArray* unreadableRest, Build build) {
    QString damage;
    for (qsizetype at = 0; at < block.size();) {
        const qsizetype end = contactEnd(block, at, &damage);
        // Contacts before the damage have already gone to build, so the caller holds them even
        // when a damage text comes back.
        if (end < 0) {
            *unreadableRest = block.mid(at);
            break;
        }
        build(block.constData() + at);
        at = end;
    }
    return damage;
}

} // namespace

namespace FolderContactBlock {

// Grows the block once and then writes through a raw pointer, so packedSize must equal exactly
// what the steps below write.
void append(QByteArray& block, const ContactRecord& record) {
    const qsizetype start = block.size();
    block.resize(start + packedSize(record));
    char* out = block.data() + start;
    std::memcpy(out, record.image(), ContactRecord::kImageSize);
    const QByteArray& extension = record.extension();
    // Written over the copied image, so the block holds the extension's real size whatever the
    // record's image has at that offset.
    qToLittleEndian<qint32>(static_cast<qint32>(extension.size()), out + ContactRecord::kExtensionLengthOffset);
    out += ContactRecord::kImageSize;
    for (int slot = 0; slot < kListSlotCount; ++slot) {
        const QByteArray& buffer = record.list(static_cast<ListSlot>(slot));
        qToLittleEndian<qint32>(static_cast<qint32>(buffer.size()), out);
        out += 4;
        std::memcpy(out, buffer.constData(), buffer.size());
        out += buffer.size();
    }
    std::memcpy(out, extension.constData(), extension.size());
}

QString unpackEach(const QByteArray& block, const std::function<void(ContactRecord&&)>& take,
                   QByteArray* unreadableRest) {
    return readContacts(block, unreadableRest, [&](const char* contact) {
        ContactRecord record(ContactRecord::StoredImage{}, contact);
        readLists(block, contact, record);
        take(std::move(record));
    });
}

// Checks no lengths itself: the offset must be the start of a contact that contactEnd accepted.
ContactRecord contactAt(const QByteArray& block, qsizetype at) {
    ContactRecord record(ContactRecord::StoredImage{}, block.constData() + at);
    readLists(block, block.constData() + at, record);
    return record;
}

Unpacked unpack(const QByteArray& block) {
    Unpacked result;
    // A contact takes at least 4092 bytes, so the quotient is never below the number of complete
    // contacts and the vector need not grow: 10000 bytes reserve room for 2.
    result.contacts.reserve(block.size() / kEmptyContactSize);
    result.damage = readContacts(block, &result.unreadableRest, [&](const char* contact) {
        readLists(block, contact, result.contacts.emplace_back(ContactRecord::StoredImage{}, contact));
    });
    return result;
}

void forEachText(const QByteArray& block, const TextVisit& text, const NotesVisit& notes) {
    QString ignored;
    for (qsizetype at = 0, end; at < block.size(); at = end) {
        if ((end = contactEnd(block, at, &ignored)) < 0)
            break;
        const char* contact = block.constData() + at;
        for (const FieldDef& f : Layouts::contactRecord.fields)
            if (f.kind == FieldKind::Text)
                text(f, contact, {});
        const char* list = contact + ContactRecord::kImageSize;
        for (const ListSlotInfo& info : allListSlots()) {
            // Negative lengths count as 0, as in contactEnd; the pointer stays in step only if
            // allListSlots gives the slots in stored order.
            const qint32 length = std::max<qint32>(qFromLittleEndian<qint32>(list), 0);
            list += 4;
            if (info.entryLayout) {
                // The list's size need not be a multiple of the entry size: in 500 bytes of
                // 488-byte address entries, the second entry yields only text fields that end
                // within its first 12 bytes.
                for (const char* entry = list; entry < list + length; entry += info.entryLayout->size)
                    for (const FieldDef& f : info.entryLayout->fields)
                        if (f.kind == FieldKind::Text && entry + f.offset + f.size <= list + length)
                            text(f, entry, info.name);
            } else if (notes && length > 0) {
                notes(list, length);
            }
            list += length;
        }
    }
}

// The limit is tested before each contact, so the result may pass it but never splits a complete
// contact: contacts of 4092 bytes with a limit of 5000 from 0 give 8184. A positive limit advances
// while bytes remain, which the loop in Folder::writeContacts relies on.
qsizetype wholeContactsEnd(const QByteArray& block, qsizetype from, qsizetype bytes) {
    QString ignored;
    qsizetype at = from;
    while (at < block.size() && at - from < bytes) {
        const qsizetype end = contactEnd(block, at, &ignored);
        if (end < 0)
            return block.size();
        at = end;
    }
    return at;
}

Pieces piecesOf(const QByteArray& block) {
    Pieces pieces;
    qsizetype at = 0;
    while (at < block.size()) {
        pieces.starts.push_back(at);
        const qsizetype end = contactEnd(block, at, &pieces.damage);
        if (end < 0) {
            pieces.restAtEnd = true;
            break;
        }
        at = end;
    }
    // The closing entry gives the last piece a length too: two contacts of 4092 bytes give 0,
    // 4092, 8184 and a count of 2; an empty block gives just 0 and a count of 0.
    pieces.starts.push_back(block.size());
    return pieces;
}

QStringList forEachContactInTree(const FolderTree& tree,
                                 const std::function<void(Folder& folder, int place, ContactRecord&& contact)>& visit) {
    QStringList damaged;
    tree.forEach([&](Folder& folder) {
        // The view is valid only while the folder keeps its block, so visit must not replace the
        // folder's contacts.
        const std::optional<QByteArray> block = folder.viewContacts();
        QString damage = folder.contactsProblem();
        if (block) {
            int place = 0;
            QByteArray unreadable;
            damage = unpackEach(
                *block, [&](ContactRecord&& contact) { visit(folder, place++, std::move(contact)); }, &unreadable);
        }
        if (!damage.isEmpty())
            damaged << QStringLiteral("%1: %2").arg(folder.record.name(), damage);
    });
    return damaged;
}

int countContacts(const QByteArray& block) {
    int count = 0;
    QString ignored;
    // A failed contact leaves through break, which skips the increment, so a damaged rest is not
    // counted.
    for (qsizetype at = 0; at < block.size(); ++count)
        if ((at = contactEnd(block, at, &ignored)) < 0)
            break;
    return count;
}

qsizetype packedSize(const ContactRecord& record) {
    qsizetype size = kEmptyContactSize + record.extension().size();
    for (int slot = 0; slot < kListSlotCount; ++slot)
        size += record.list(static_cast<ListSlot>(slot)).size();
    return size;
}

// Returns at the first extension found, so damage further on does not change the answer; a length
// inside an incomplete contact does not count.
bool hasExtensions(const QByteArray& block) {
    QString ignored;
    for (qsizetype at = 0, end; at < block.size(); at = end) {
        if ((end = contactEnd(block, at, &ignored)) < 0)
            return false;
        if (qFromLittleEndian<qint32>(block.constData() + at + ContactRecord::kExtensionLengthOffset) > 0)
            return true;
    }
    return false;
}

QString exportRefusal(const Folder& folder, const Unpacked& unpacked) {
    if (unpacked.damage.isEmpty())
        return {};
    return QStringLiteral("The contacts of the folder \"%1\" cannot all be read (%2).")
        .arg(folder.record.name(), unpacked.damage);
}

Unpacked unpackFolder(const Folder& folder) {
    const std::optional<QByteArray> block = folder.readContacts();
    // A failed read gives no contacts and no unreadable rest, just as an empty block does, so
    // callers must look at damage to tell the two apart.
    if (!block) {
        Unpacked none;
        none.damage = QStringLiteral("the contacts could not be read from the file: %1").arg(folder.contactsProblem());
        return none;
    }
    return unpack(*block);
}

} // namespace FolderContactBlock
