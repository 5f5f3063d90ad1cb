#include "core/import/ImportedContact.h"

#include "core/import/CsvDate.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/SpecialDate.h"
#include "core/text/StoredText.h"
#include "core/util/DayNumber.h"
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardNotes.h"
#include "core/vcard/VCardValue.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <span>

namespace ImportedContact {

namespace {

using namespace ImportTarget;

// The targets whose values become entries of one list, in the order the entries are written.
constexpr std::array<int, 7> kHomeTargets = {Street1, Street2, Street3, City, State, Zip, Country};
constexpr std::array<int, 7> kWorkTargets = {WorkStreet1, WorkStreet2, WorkStreet3, WorkCity,
                                             WorkState,   WorkZip,     WorkCountry};
constexpr std::array<int, 8> kPhoneTargets = {Telephone,  Fax,           Mobile,         Telephone2,
                                              Telephone3, WorkTelephone, OtherTelephone, Pager};
constexpr std::array<int, 3> kEMailTargets = {EMail, EMail2, EMail3};
constexpr std::array<int, 2> kUrlTargets = {Url, Url2};

const FieldDef& recordField(std::string_view name) {
    return Layouts::contactRecord.field(name);
}

// A list of one entry per target with a value: the entry's layout, label and value fields.
struct ChannelList {
    const RecordLayout& layout;
    std::span<const int> targets;
    const FieldDef& label;
    const FieldDef& value;
};

// The fields an import writes, looked up once.
struct Fields {
    const FieldDef& name = recordField("Name");
    const FieldDef& nickname = recordField("Nickname");
    const FieldDef& description = recordField("Description");
    const FieldDef& company = recordField("CompanyName");
    const FieldDef& jobTitle = recordField("JobTitle");
    const FieldDef& department = recordField("Department");
    const FieldDef& dateOfBirth = recordField("DateOfBirth");
    const FieldDef& defEMail = recordField("DefEMailAddress");
    const FieldDef& defUrl = recordField("DefURLAddress");
    const FieldDef& defTelephone = recordField("DefTelephoneNumber");
    const FieldDef& dateEntered = recordField("DateEntered");
    const FieldDef& homeCount = recordField("NumOfHomeAddresses");
    const FieldDef& workCount = recordField("NumOfWorkAddresses");
    const FieldDef& emailCount = recordField("NumOfEMailAddresses");
    const FieldDef& urlCount = recordField("NumOfURLAddresses");
    const FieldDef& datesCount = recordField("NumOfSpecialDates");
    const FieldDef& notesCount = recordField("NumOfNotes");
    const FieldDef& telCount = recordField("NumOfTelNumbers");
    const FieldDef& addressLabel = Layouts::addressEntry.field("LabelName");
    ChannelList phones{Layouts::phoneEntry, kPhoneTargets, Layouts::phoneEntry.field("LabelName"),
                       Layouts::phoneEntry.field("TelephoneNumber")};
    ChannelList emails{Layouts::emailEntry, kEMailTargets, Layouts::emailEntry.field("LabelName"),
                       Layouts::emailEntry.field("EMailAddress")};
    ChannelList urls{Layouts::urlEntry, kUrlTargets, Layouts::urlEntry.field("LabelName"),
                     Layouts::urlEntry.field("URLAddress")};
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

bool isDate(double day) {
    return day > 1 || day < 0; // DayNumber: 1 or less is no date, below 0 are the days before 1899-12-30
}

// The values of one line by target, each cut to what its field keeps, with the labels the file
// gives them and the dates read.
struct TargetValues {
    std::array<QByteArrayView, kCount> value;
    std::array<QByteArrayView, kCount> label; // the label column's, without its "*"
    std::array<bool, kCount> preferred{};     // the label column marks it with "*", as Google does
    Outcome outcome;
    QByteArray joined; // the full name made of its parts
    double birthday = DayNumber::kNoDate;
    double anniversary = DayNumber::kNoDate;

    TargetValues(const CsvFields& values, const TargetColumns& columns) {
        for (int tag = Unused + 1; tag < kCount; ++tag) {
            const QByteArrayView whole = values.value(columns.column(tag));
            const qsizetype kept = maxLength(tag) == 0 ? whole.size() : maxLength(tag);
            outcome.cut += whole.size() > kept;
            value[static_cast<std::size_t>(tag)] = whole.first(std::min(whole.size(), kept));
            readLabel(values.value(columns.labelColumn(tag)), tag);
        }
        if (isBlank(value[FullName]))
            joinNameParts(columns.familyNameFirst());
        birthday = isBlank(value[Birthday])
                       ? dateOf(Birthday, CsvDate::fromParts(value[BirthYear], value[BirthMonth], value[BirthDay]))
                       : dateOf(Birthday, CsvDate::read(value[Birthday]));
        anniversary = dateOf(Anniversary, CsvDate::read(value[Anniversary]));
    }
    QByteArrayView operator[](int tag) const { return value[static_cast<std::size_t>(tag)]; }
    // The label of a target's entry: the file's, or the target's own.
    QByteArrayView labelOf(int tag) const {
        const QByteArrayView given = label[static_cast<std::size_t>(tag)];
        return given.isEmpty() ? QByteArrayView(entryLabel(tag)) : given;
    }
    bool isPreferred(int tag) const { return preferred[static_cast<std::size_t>(tag)]; }

private:
    void readLabel(QByteArrayView text, int tag) {
        text = text.trimmed();
        preferred[static_cast<std::size_t>(tag)] = text.startsWith('*');
        if (text.startsWith('*'))
            text = text.sliced(1).trimmed();
        outcome.cut += text.size() > fields().addressLabel.capacity(); // every entry's label has that room
        label[static_cast<std::size_t>(tag)] = text;
    }
    double dateOf(int tag, std::optional<double> day) {
        if (!day)
            outcome.unreadable << tag;
        return day.value_or(DayNumber::kNoDate);
    }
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
        outcome.cut += joined.size() > maxLength(FullName);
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

// An address entry is made when street, city, state or zip hold more than blanks: a country alone
// says too little.
int addressCount(const TargetValues& v, const std::array<int, 7>& targets) {
    for (std::size_t i = 0; i < 6; ++i)
        if (!isBlank(v[targets[i]]))
            return 1;
    return 0;
}

// The targets of a list that have a value, in the list's order.
struct Present {
    std::array<int, kPhoneTargets.size()> tags{};
    int count = 0;
    Present(const TargetValues& v, std::span<const int> targets) {
        for (const int tag : targets)
            if (!v[tag].isEmpty())
                tags[static_cast<std::size_t>(count++)] = tag;
    }
    int operator[](int i) const { return tags[static_cast<std::size_t>(i)]; }
    // The value of the entry the file marks as preferred, else of the first entry.
    QByteArrayView defaultValue(const TargetValues& v) const {
        for (int i = 0; i < count; ++i)
            if (v.isPreferred((*this)[i]))
                return v[(*this)[i]];
        return count > 0 ? v[(*this)[0]] : QByteArrayView();
    }
};

// What one line gives: how many entries each list gets.
struct Shape {
    int homes = 0;
    int works = 0;
    Present phones;
    Present emails;
    Present urls;
    int dates = 0;
    QString notesText;
    QByteArray notes; // the notes list as the editor keeps it

    explicit Shape(const TargetValues& v)
        : homes(addressCount(v, kHomeTargets)), works(addressCount(v, kWorkTargets)), phones(v, kPhoneTargets),
          emails(v, kEMailTargets), urls(v, kUrlTargets), dates(isDate(v.anniversary) ? 1 : 0) {
        if (!isBlank(v[Notes])) {
            const QByteArrayView text = v[Notes];
            notesText =
                QString::fromUtf8(text.first(StoredText::wholeCharacters(text.data(), text.size(), text.size())));
            notes = VCardNotes::fromPlainText(notesText);
        }
    }
    qsizetype packedSize() const {
        return FolderContactBlock::kEmptyContactSize + (homes + works) * Layouts::addressEntry.size +
               phones.count * Layouts::phoneEntry.size + emails.count * Layouts::emailEntry.size +
               urls.count * Layouts::urlEntry.size + dates * Layouts::specialDateEntry.size + notes.size();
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

char* putAddress(char* at, const TargetValues& v, int entries, const std::array<int, 7>& targets) {
    return putList(at, Layouts::addressEntry, entries, [&](int, char* entry) {
        const auto labelled = std::find_if(targets.begin(), targets.end(),
                                           [&v](int tag) { return !v.label[static_cast<std::size_t>(tag)].isEmpty(); });
        putText(entry, fields().addressLabel, v.labelOf(labelled == targets.end() ? targets[0] : *labelled));
        for (std::size_t i = 0; i < targets.size(); ++i)
            putText(entry, *fields().address[i], v[targets[i]]);
    });
}

char* putChannels(char* at, const ChannelList& list, const Present& present, const TargetValues& v) {
    return putList(at, list.layout, present.count, [&](int i, char* entry) {
        putText(entry, list.label, v.labelOf(present[i]));
        putText(entry, list.value, v[present[i]]);
    });
}

char* putAnniversary(char* at, const TargetValues& v, int entries) {
    return putList(at, Layouts::specialDateEntry, entries, [&](int, char* entry) {
        const ListEntry made = SpecialDate::entry(QString::fromUtf8(v.labelOf(Anniversary)), v.anniversary);
        std::memcpy(entry, made.bytes().constData(), static_cast<std::size_t>(made.bytes().size()));
    });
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
    putText(image, f.defEMail, shape.emails.defaultValue(v));
    putText(image, f.defUrl, shape.urls.defaultValue(v));
    putText(image, f.defTelephone, shape.phones.defaultValue(v));
    FieldAccess::setDate(image, f.dateEntered, today);
    if (isDate(v.birthday))
        FieldAccess::setDate(image, f.dateOfBirth, v.birthday);
    FieldAccess::setInteger(image, f.homeCount, shape.homes);
    FieldAccess::setInteger(image, f.workCount, shape.works);
    FieldAccess::setInteger(image, f.telCount, shape.phones.count);
    FieldAccess::setInteger(image, f.emailCount, shape.emails.count);
    FieldAccess::setInteger(image, f.urlCount, shape.urls.count);
    FieldAccess::setInteger(image, f.datesCount, shape.dates);
    if (!shape.notes.isEmpty())
        FieldAccess::setInteger(image, f.notesCount, VCardNotes::measure(shape.notesText));
}

// Name parts the name itself does not give (a display name beside them, a middle name) are kept
// with the contact as a vCard name, so an export gives them to other programs. The contact is the
// block's last, so its extension area goes at the block's end.
void keepNameParts(QByteArray& block, char* image, const TargetValues& v) {
    if (isBlank(v[FirstName]) && isBlank(v[MiddleName]) && isBlank(v[LastName]))
        return;
    const auto part = [&v](int tag) { return QString::fromUtf8(v[tag].trimmed()); };
    const QString n = VCardValue::join({part(LastName), part(FirstName), part(MiddleName), {}, {}}, u';');
    const QByteArray area = ContactToVCard::structuredNameArea(n, FieldAccess::text(image, fields().name));
    if (area.isEmpty())
        return;
    qToLittleEndian<qint32>(static_cast<qint32>(area.size()), image + ContactRecord::kExtensionLengthOffset);
    block.append(area);
}

} // namespace

Outcome append(QByteArray& block, const CsvFields& values, const TargetColumns& columns, double today) {
    const Fields& f = fields();
    const TargetValues v(values, columns);
    const Shape shape(v);
    char* image = grow(block, shape.packedSize()); // one piece: lists with no entries are zero lengths
    putRecord(image, v, shape, today);
    char* at = image + ContactRecord::kImageSize;
    at = putAddress(at, v, shape.homes, kHomeTargets);
    at = putAddress(at, v, shape.works, kWorkTargets);
    at += 4; // ICQs stay empty
    at = putChannels(at, f.phones, shape.phones, v);
    at = putChannels(at, f.emails, shape.emails, v);
    at = putChannels(at, f.urls, shape.urls, v);
    at = putAnniversary(at, v, shape.dates);
    at += 4 * 4; // Children to Ownerships stay empty
    qToLittleEndian<qint32>(static_cast<qint32>(shape.notes.size()), at);
    if (!shape.notes.isEmpty())
        std::memcpy(at + 4, shape.notes.constData(), static_cast<std::size_t>(shape.notes.size()));
    keepNameParts(block, image, v); // Images stay empty
    return v.outcome;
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
