#pragma once

#include "core/model/FieldTable.h"
#include "core/model/ListEntry.h"
#include "core/model/ListSlot.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <vector>

// One contact: the 4040-byte stored image of fixed fields, its thirteen sub-list buffers and its
// extension area (see ContactExtension).
class ContactRecord {
public:
    static constexpr int kImageSize = 4040;
    static constexpr int kListSlotOffset = 4036; // no meaning in the stored form
    // The byte length of the extension area that follows the lists in a block; 0 in the image itself.
    static constexpr int kExtensionLengthOffset = 4;
    // A UID that is a UUID is held in the image, in room older readers leave alone, so giving every
    // contact one keeps the file in the form it has: its spelling at this offset, its 16 bytes at +4.
    static constexpr int kUidOffset = 3832;
    static constexpr int kUidSize = 20;

    ContactRecord(); // every field zero, every list empty

    // A record built from a stored image, field by field: texts cut to capacity with zero bytes
    // after them; padding, reserved bytes and the list slot are not copied.
    struct StoredImage {};
    ContactRecord(StoredImage, const char* image);

    const char* image() const { return image_.data(); }
    char* image() { return image_.data(); }

    QString text(std::string_view field) const { return text(fieldDef(field)); }
    QString text(const FieldDef& f) const { return FieldAccess::text(image_.data(), f); }
    QByteArray textBytes(std::string_view field) const {
        return FieldAccess::textBytes(image_.data(), fieldDef(field));
    }
    void setText(std::string_view field, QStringView value) {
        FieldAccess::setText(image_.data(), fieldDef(field), value);
    }
    void setTextBytes(std::string_view field, const QByteArray& value) {
        FieldAccess::setTextBytes(image_.data(), fieldDef(field), value);
    }
    qint32 integer(std::string_view field) const { return FieldAccess::integer(image_.data(), fieldDef(field)); }
    void setInteger(std::string_view field, qint32 value) {
        FieldAccess::setInteger(image_.data(), fieldDef(field), value);
    }
    double date(std::string_view field) const { return FieldAccess::date(image_.data(), fieldDef(field)); }
    void setDate(std::string_view field, double value) { FieldAccess::setDate(image_.data(), fieldDef(field), value); }
    long double money(std::string_view field) const { return FieldAccess::money(image_.data(), fieldDef(field)); }
    void setMoney(std::string_view field, long double value) {
        FieldAccess::setMoney(image_.data(), fieldDef(field), value);
    }

    bool selected() const { return image_[0] != 0; }
    void setSelected(bool on) { image_[0] = on ? 1 : 0; }

    // A list is binary and sized: a list read from a block shares the block's bytes (copied when it
    // changes), so no zero byte follows it.
    QByteArray& list(ListSlot slot) { return lists_[slotIndex(slot)]; }
    const QByteArray& list(ListSlot slot) const { return lists_[slotIndex(slot)]; }

    // Reads the entries of a sub-list by its buffer size; a short last entry is completed with zeros.
    std::vector<ListEntry> entries(ListSlot slot) const;
    void appendEntry(ListSlot slot, const ListEntry& entry);
    void rewriteList(ListSlot slot, const std::vector<ListEntry>& entries);
    // An entry of Telephone, ICQs, EMails or URLs is the default when its value fields equal the
    // record's Def... fields byte for byte; other lists have no default.
    bool isDefaultEntry(ListSlot slot, const ListEntry& entry) const;

    // The extension area as stored: tagged values, empty for most contacts.
    const QByteArray& extension() const { return extension_; }
    QByteArray& extension() { return extension_; }

    // The identity other programs know the contact by (a vCard's UID): empty when it has none.
    QString uid() const;
    // Any text; a UUID in its usual spellings takes no room outside the image.
    void setUid(const QString& uid);
    // A new random UUID ("urn:uuid:" and lower-case hex, as vCard 4.0 advises), when it has none.
    void ensureUid();
    static QString newUid();
    // Gives a stored image without a UID a new one, for contacts written straight into a block.
    static void putNewUid(char* image);

    // vCard properties kept for the contact though it has no field for them, each a 4.0 line.
    QList<QByteArray> keptVCardLines() const;
    void setKeptVCardLines(const QList<QByteArray>& lines);

    bool operator==(const ContactRecord& other) const = default;

private:
    static const FieldDef& fieldDef(std::string_view name) { return Layouts::contactRecord.field(name); }

    std::array<char, kImageSize> image_; // every constructor sets all of it
    std::array<QByteArray, kListSlotCount> lists_;
    QByteArray extension_;
};
