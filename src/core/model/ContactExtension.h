#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

// What a contact keeps beyond its record and thirteen lists: an area of tagged values after its lists,
// present only in the Unicode form of the file. Each value is a 32-bit tag, a 32-bit byte length and
// the bytes (UTF-8 for texts), all little-endian; a contact without any has no area at all. Values of
// tags this version does not know are kept as they are, so a later version's additions survive a save.
namespace ContactExtension {

enum Tag : quint32 {
    Uid = 1,           // the contact's vCard UID when it is no UUID the record itself holds
    VCardProperty = 2, // one vCard property with no place in the contact, as a 4.0 line (unfolded)
    VCardName = 3,     // a card's N value, a line break, and the Name it came with (see ContactToVCard)
};

struct Value {
    quint32 tag;
    QByteArray bytes;
};

// The values of an area in stored order; a value cut short by the area's end is dropped.
std::vector<Value> values(const QByteArray& area);
QList<QByteArray> valuesOf(const QByteArray& area, quint32 tag);
// The area with every value of `tag` replaced by `replacement` (appended after the others), the
// others kept in their order.
QByteArray withValues(const QByteArray& area, quint32 tag, const QList<QByteArray>& replacement);

} // namespace ContactExtension
