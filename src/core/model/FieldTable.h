#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <string_view>

// One table per stored layout (the contact record and each list entry) names every field with its
// offset, size and kind. Record access, the card's keys, the editor transfer and the CLI dump all
// read these tables instead of repeating field lists.
enum class FieldKind {
    Byte,    // 1 byte, 0/1
    Integer, // 32-bit signed little-endian
    Text,    // length byte + capacity bytes of text (UTF-8 in memory; see StoredText)
    Date,    // 8-byte double, days since 1899-12-30
    Money,   // 10-byte x87 extended float
};

struct FieldDef {
    std::string_view name;
    int offset;
    int size; // bytes taken in the image; a text's capacity is size - 1
    FieldKind kind;

    constexpr int capacity() const { return size - 1; }
};

struct RecordLayout {
    std::string_view name;
    int size;
    std::span<const FieldDef> fields;

    // The field of that name, or nullptr.
    const FieldDef* find(std::string_view fieldName) const;
    // The field of that name; an unknown name is a programming error and aborts.
    const FieldDef& field(std::string_view fieldName) const;
};

namespace Layouts {
extern const RecordLayout contactRecord;    // 4040 bytes
extern const RecordLayout addressEntry;     // 488
extern const RecordLayout phoneEntry;       // 168
extern const RecordLayout icqEntry;         // 196, value "Description"
extern const RecordLayout emailEntry;       // 196, value "EMailAddress"
extern const RecordLayout urlEntry;         // 196, value "URLAddress"
extern const RecordLayout specialDateEntry; // 88, "Date"
extern const RecordLayout holidayEntry;     // 88, "DateFrom"/"DateTo"
extern const RecordLayout childEntry;       // 208
extern const RecordLayout relativeEntry;    // 208
extern const RecordLayout ownershipEntry;   // 216
extern const RecordLayout imageEntry;       // 136
} // namespace Layouts

// Typed access to one field inside a byte image laid out by a RecordLayout.
namespace FieldAccess {
qint32 integer(const char* image, const FieldDef& f);
void setInteger(char* image, const FieldDef& f, qint32 value);
double date(const char* image, const FieldDef& f);
void setDate(char* image, const FieldDef& f, double value);
long double money(const char* image, const FieldDef& f);
void setMoney(char* image, const FieldDef& f, long double value);
// Raw bytes of a text field; a length byte above capacity is read as the capacity.
QByteArray textBytes(const char* image, const FieldDef& f);
QString text(const char* image, const FieldDef& f);
// Stores text cut to capacity at a character boundary; the bytes after it are zeroed so images stay canonical.
void setTextBytes(char* image, const FieldDef& f, const QByteArray& bytes);
void setText(char* image, const FieldDef& f, QStringView value);
} // namespace FieldAccess
