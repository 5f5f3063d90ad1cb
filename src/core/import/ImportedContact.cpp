#include "core/import/ImportedContact.h"

#include "core/text/StoredText.h"

#include "core/model/FolderContactBlock.h"
#include "core/vcard/VCardNotes.h"

#include <QtEndian>

#include <cstring>

namespace ImportedContact {

namespace {

using namespace ImportTarget;

const FieldDef& recordField(std::string_view name) {
    return Layouts::contactRecord.field(name);
}

// The fields an import writes, looked up once.
struct Fields {
    const FieldDef& name = recordField("Name");
    const FieldDef& nickname = recordField("Nickname");
    const FieldDef& description = recordField("Description");
    const FieldDef& company = recordField("CompanyName");
    const FieldDef& jobTitle = recordField("JobTitle");
    const FieldDef& department = recordField("Department");
    const FieldDef& defEMail = recordField("DefEMailAddress");
    const FieldDef& defUrl = recordField("DefURLAddress");
    const FieldDef& defTelephone = recordField("DefTelephoneNumber");
    const FieldDef& dateEntered = recordField("DateEntered");
    const FieldDef& homeCount = recordField("NumOfHomeAddresses");
    const FieldDef& emailCount = recordField("NumOfEMailAddresses");
    const FieldDef& urlCount = recordField("NumOfURLAddresses");
    const FieldDef& notesCount = recordField("NumOfNotes");
    const FieldDef& telCount = recordField("NumOfTelNumbers");
    const FieldDef& addressLabel = Layouts::addressEntry.field("LabelName");
    const FieldDef& phoneLabel = Layouts::phoneEntry.field("LabelName");
    const FieldDef& phoneNumber = Layouts::phoneEntry.field("TelephoneNumber");
    const FieldDef& emailLabel = Layouts::emailEntry.field("LabelName");
    const FieldDef& emailValue = Layouts::emailEntry.field("EMailAddress");
    const FieldDef& urlLabel = Layouts::urlEntry.field("LabelName");
    const FieldDef& urlValue = Layouts::urlEntry.field("URLAddress");
    // Street 1 to Country in target order.
    std::array<const FieldDef*, 7> address = {
        &Layouts::addressEntry.field("Street1"), &Layouts::addressEntry.field("Street2"),
        &Layouts::addressEntry.field("Street3"), &Layouts::addressEntry.field("City"),
        &Layouts::addressEntry.field("State"),   &Layouts::addressEntry.field("ZipCode"),
        &Layouts::addressEntry.field("Country")};
};

const Fields& fields() {
    static const Fields f;
    return f;
}

bool isBlank(QByteArrayView text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    return true;
}

// The values of one line by target, each cut to what its field keeps.
struct TargetValues {
    std::array<QByteArrayView, kCount> value;
    int cut = 0;       // values longer than their fields
    QByteArray joined; // the full name made of its parts
    TargetValues(const CsvFields& values, const TargetColumns& columns) {
        for (int tag = Unused + 1; tag < kCount; ++tag) {
            const QByteArrayView whole = values.value(columns.column(tag));
            cut += whole.size() > maxLength(tag);
            value[static_cast<std::size_t>(tag)] = whole.first(std::min<qsizetype>(whole.size(), maxLength(tag)));
        }
        if (isBlank(value[FullName]))
            joinNameParts(columns.familyNameFirst());
    }
    QByteArrayView operator[](int tag) const { return value[static_cast<std::size_t>(tag)]; }

private:
    // First, middle and last name in the order of the user's language, when the file gives them apart.
    void joinNameParts(bool familyFirst) {
        const std::array<int, 3> order = familyFirst ? std::array<int, 3>{LastName, FirstName, MiddleName}
                                                     : std::array<int, 3>{FirstName, MiddleName, LastName};
        for (const int tag : order) {
            const QByteArrayView part = value[static_cast<std::size_t>(tag)].trimmed();
            if (part.isEmpty())
                continue;
            if (!joined.isEmpty())
                joined += ' ';
            joined += part;
        }
        if (joined.isEmpty())
            return;
        cut += joined.size() > maxLength(FullName);
        value[FullName] = QByteArrayView(joined).first(std::min<qsizetype>(joined.size(), maxLength(FullName)));
    }
};

// Into a zeroed field: its length byte and its UTF-8 bytes, cut to the field's capacity at a
// character boundary.
void putText(char* image, const FieldDef& f, QByteArrayView text) {
    const auto length = static_cast<std::size_t>(StoredText::wholeCharacters(text.data(), text.size(), f.capacity()));
    image[f.offset] = static_cast<char>(length);
    if (length > 0)
        std::memcpy(image + f.offset + 1, text.data(), length);
}

bool hasHomeAddress(const TargetValues& v) {
    for (int tag = Street1; tag <= Zip; ++tag)
        if (!isBlank(v[tag]))
            return true;
    return false;
}

// What one line gives: how many entries each list gets, and the telephone targets present.
struct Shape {
    int homes = 0;
    int emails = 0;
    int urls = 0;
    int phoneCount = 0;
    std::array<int, 3> phones{};
    QString notesText;
    QByteArray notes; // the notes list as the editor keeps it

    explicit Shape(const TargetValues& v)
        : homes(hasHomeAddress(v) ? 1 : 0), emails(v[EMail].isEmpty() ? 0 : 1), urls(v[Url].isEmpty() ? 0 : 1) {
        for (int tag : {Telephone, Fax, Mobile})
            if (!v[tag].isEmpty())
                phones[static_cast<std::size_t>(phoneCount++)] = tag;
        if (!isBlank(v[Notes])) {
            const QByteArrayView text = v[Notes];
            notesText =
                QString::fromUtf8(text.first(StoredText::wholeCharacters(text.data(), text.size(), text.size())));
            notes = VCardNotes::fromPlainText(notesText);
        }
    }
    qsizetype packedSize() const {
        return FolderContactBlock::kEmptyContactSize + homes * Layouts::addressEntry.size +
               phoneCount * Layouts::phoneEntry.size + emails * Layouts::emailEntry.size +
               urls * Layouts::urlEntry.size + notes.size();
    }
};

// Zeroed room for `size` more bytes at the end of the block; the room's first byte.
char* grow(QByteArray& block, qsizetype size) {
    const qsizetype at = block.size();
    if (block.capacity() - at < size)
        block.reserve(std::max(at + size, at * 2)); // doubling: each byte is moved a few times at most
    block.resize(at + size);
    char* room = block.data() + at;
    std::memset(room, 0, static_cast<std::size_t>(size));
    return room;
}

// Writes one list's length and `entries` zeroed entries filled by `fill`; returns the place after it.
template <typename Fill> char* putList(char* at, const RecordLayout& layout, int entries, Fill fill) {
    qToLittleEndian<qint32>(entries * layout.size, at);
    at += 4;
    for (int i = 0; i < entries; ++i, at += layout.size)
        fill(i, at);
    return at;
}

void putRecord(char* image, const TargetValues& v, const Shape& shape, double today) {
    const Fields& f = fields();
    image[0] = 1; // selected
    ContactRecord::putNewUid(image);
    putText(image, f.name, v[FullName]);
    putText(image, f.nickname, v[Nickname]);
    putText(image, f.description, v[Description]);
    putText(image, f.company, v[Company]);
    putText(image, f.jobTitle, v[JobTitle]);
    putText(image, f.department, v[Department]);
    putText(image, f.defEMail, v[EMail]);
    putText(image, f.defUrl, v[Url]);
    putText(image, f.defTelephone, !v[Telephone].isEmpty() ? v[Telephone] : !v[Fax].isEmpty() ? v[Fax] : v[Mobile]);
    FieldAccess::setDate(image, f.dateEntered, today);
    FieldAccess::setInteger(image, f.homeCount, shape.homes);
    FieldAccess::setInteger(image, f.telCount, shape.phoneCount);
    FieldAccess::setInteger(image, f.emailCount, shape.emails);
    FieldAccess::setInteger(image, f.urlCount, shape.urls);
    if (!shape.notes.isEmpty())
        FieldAccess::setInteger(image, f.notesCount, VCardNotes::measure(shape.notesText));
}

} // namespace

int append(QByteArray& block, const CsvFields& values, const TargetColumns& columns, double today) {
    const Fields& f = fields();
    const TargetValues v(values, columns);
    const Shape shape(v);
    char* image = grow(block, shape.packedSize()); // one piece: lists with no entries are zero lengths
    putRecord(image, v, shape, today);
    char* at = image + ContactRecord::kImageSize;
    at = putList(at, Layouts::addressEntry, shape.homes, [&](int, char* entry) {
        putText(entry, f.addressLabel, "Address");
        for (int tag = Street1; tag <= Country; ++tag)
            putText(entry, *f.address[static_cast<std::size_t>(tag - Street1)], v[tag]);
    });
    at += 2 * 4; // Work, ICQs
    at = putList(at, Layouts::phoneEntry, shape.phoneCount, [&](int i, char* entry) {
        const int tag = shape.phones[static_cast<std::size_t>(i)];
        putText(entry, f.phoneLabel, tag == Telephone ? "Telephone" : tag == Fax ? "Fax" : "Mobile");
        putText(entry, f.phoneNumber, v[tag]);
    });
    at = putList(at, Layouts::emailEntry, shape.emails, [&](int, char* entry) {
        putText(entry, f.emailLabel, "EMail 1");
        putText(entry, f.emailValue, v[EMail]);
    });
    at = putList(at, Layouts::urlEntry, shape.urls, [&](int, char* entry) {
        putText(entry, f.urlLabel, "URL");
        putText(entry, f.urlValue, v[Url]);
    });
    at += 5 * 4; // Dates to Ownerships stay empty
    qToLittleEndian<qint32>(static_cast<qint32>(shape.notes.size()), at);
    if (!shape.notes.isEmpty())
        std::memcpy(at + 4, shape.notes.constData(), static_cast<std::size_t>(shape.notes.size()));
    return v.cut; // Images stay empty
}

bool isEmpty(const CsvFields& values) {
    for (int i = 0; i < values.count(); ++i)
        if (!isBlank(values.value(i)))
            return false;
    return true;
}

ContactRecord build(const CsvFields& values, const TargetColumns& columns, double today) {
    QByteArray block;
    append(block, values, columns, today);
    return std::move(FolderContactBlock::unpack(block).contacts.front());
}

} // namespace ImportedContact
