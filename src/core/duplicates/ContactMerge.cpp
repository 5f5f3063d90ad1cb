/*
 * Builds one contact record out of several. The constructor makes the rows the user chooses from,
 * one contact's value preselected in each, and choose() changes a selection. merged() starts from
 * a copy of the first contact and writes over it, so at least one contact is needed. Its order
 * matters: the chosen fields go in first, then the lists, and only then are the defaults matched,
 * as that step reads both the chosen default fields and the rewritten lists. Joining the notes is
 * the one step that can report a problem.
 */
#include "core/duplicates/ContactMerge.h"

#include "core/duplicates/MergedLists.h"
#include "core/model/ContactExtension.h"
#include "core/util/DayNumber.h"

#include <algorithm>
#include <cstring>

namespace {

// Bookkeeping the merge sets itself: selection and filing, the thumbnail choice, the two dates.
// The lists' counts follow the lists.
constexpr std::string_view kOwnFields[] = {"Selected", "FolderId", "DefThumbnailId", "DateEntered", "DateModified"};

// The row stands where first comes in the record layout, and isFollower keeps the other fields
// from getting rows of their own. first has to be listed in fields as well, because makeRow
// replaces the row's fields with that list.
struct Together {
    std::string_view first;
    std::vector<std::string_view> fields;
    const char* label;
};
// A value of these is more than one field; the Def... rows are the contact's default entries.
const Together kTogether[] = {
    {"DefCountryCode", {"DefCountryCode", "DefAreaCode", "DefTelephoneNumber"}, "Default telephone"},
    {"DefEMailAddress", {"DefEMailAddress"}, "Default e-mail"},
    {"DefURLAddress", {"DefURLAddress"}, "Default web address"},
    {"DefICQNumber", {"DefICQNumber"}, "Default ICQ number"},
    {"Height", {"Height", "HeightMeasure"}, "Height"},
    {"Weight", {"Weight", "WeightMeasure"}, "Weight"},
    {"DisLikes", {"DisLikes"}, "Dislikes"},
    {"UsualHolidayDest", {"UsualHolidayDest"}, "Usual holiday destination"},
    {"ThisYearHolidayDest", {"ThisYearHolidayDest"}, "This year's holiday destination"},
    {"CompanyLogoFileName", {"CompanyLogoFileName"}, "Company logo"},
};

// The lists as the merge window names them, in slot order.
const char* const kListLabels[kListSlotCount] = {
    "Home addresses", "Work addresses", "ICQ numbers", "Telephones", "E-mail addresses",
    "Web addresses",  "Special dates",  "Children",    "Relatives",  "Holidays",
    "Ownerships",     "Notes",          "Pictures",
};

bool isCountField(std::string_view name) {
    const auto& all = allListSlots();
    return std::any_of(all.begin(), all.end(), [name](const ListSlotInfo& s) { return s.countField == name; });
}

// These fields get no row to choose from. The dates and the list counts are worked out by
// merged(); Selected, FolderId and DefThumbnailId are not among the fields it copies, so they come
// with the copy of the first contact.
bool isOwnField(std::string_view name) {
    return std::find(std::begin(kOwnFields), std::end(kOwnFields), name) != std::end(kOwnFields) || isCountField(name);
}

// True for a field that another field's row carries: DefAreaCode is one, while DefCountryCode is
// not, being the first of its own row.
bool isFollower(std::string_view name) {
    return std::any_of(std::begin(kTogether), std::end(kTogether), [name](const Together& t) {
        return t.first != name && std::find(t.fields.begin(), t.fields.end(), name) != t.fields.end();
    });
}

// "JobTitle" is "Job title".
QString spokenName(std::string_view name) {
    // Each capital after the first character starts a new word, so a run of capitals falls apart:
    // "DefURLAddress" would come out as "Def u r l address". The label in kTogether replaces such
    // a result.
    QString words;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z' && !words.isEmpty()) {
            words += u' ';
            words += QChar(c).toLower();
        } else {
            words += QLatin1Char(c);
        }
    }
    return words;
}

// The value as the user reads it, empty when the field is not set. fullness() relies on that
// emptiness to tell a set date or number from an unset one.
QString shownValue(const ContactRecord& contact, const FieldDef& field) {
    switch (field.kind) {
    case FieldKind::Text:
        return contact.text(field);
    case FieldKind::Date: {
        const QDate day = DayNumber::toDate(FieldAccess::date(contact.image(), field));
        // A day number of 1 or less means no date, the same limit setDate uses.
        if (FieldAccess::date(contact.image(), field) <= 1 || !day.isValid())
            return {};
        // A date without a year carries a marker year, which must not be shown: 24 December reads
        // "--12-24".
        return day.year() == DayNumber::kYearlessYear ? day.toString(QStringLiteral("--MM-dd"))
                                                      : day.toString(Qt::ISODate);
    }
    case FieldKind::Money: {
        const long double money = FieldAccess::money(contact.image(), field);
        // An amount of zero counts as not set, as does a zero integer below.
        return money == 0 ? QString() : QString::number(static_cast<double>(money), 'f', 2);
    }
    default: {
        const qint32 number = FieldAccess::integer(contact.image(), field);
        return number == 0 ? QString() : QString::number(number);
    }
    }
}

// How much a contact's value holds: the length of its texts, one for each date or number that is set.
int fullness(const ContactRecord& contact, const ContactMerge::Row& row) {
    // Summed over all fields of the row: a set number together with a two-letter text gives 1 + 2
    // = 3. Texts are trimmed first, so one of blanks only counts as nothing.
    int full = 0;
    for (const FieldDef* field : row.fields) {
        const QString shown = shownValue(contact, *field);
        full += field->kind == FieldKind::Text ? static_cast<int>(shown.trimmed().size()) : shown.isEmpty() ? 0 : 1;
    }
    return full;
}

ContactMerge::Row makeRow(const std::vector<ContactRecord>& contacts, const FieldDef& first) {
    ContactMerge::Row row;
    row.label = spokenName(first.name);
    row.fields = {&first};
    for (const Together& t : kTogether)
        if (t.first == first.name) {
            row.label = QLatin1String(t.label);
            row.fields.clear();
            for (std::string_view name : t.fields)
                row.fields.push_back(&Layouts::contactRecord.field(name));
        }
    // Only a strictly larger count takes over, so a tie stays with the earlier contact: lengths 4,
    // 9 and 9 choose index 1. When no contact has a value, chosen stays 0.
    int fullest = 0;
    for (size_t i = 0; i < contacts.size(); ++i) {
        QStringList parts;
        for (const FieldDef* field : row.fields)
            if (const QString part = shownValue(contacts[i], *field); !part.isEmpty())
                parts << part;
        // The joined text serves the display and differs(); merged() copies the fields themselves,
        // not this text.
        row.values << parts.join(u' ');
        // The default entries: the first contact's unless it has none, as the longest would be a whim.
        const bool isDefault = first.name.starts_with("Def");
        // Capped at 1, the first contact that has any default wins: 0, 5 and 12 become 0, 1 and 1,
        // which chooses index 1.
        const int full = isDefault ? std::min(1, fullness(contacts[i], row)) : fullness(contacts[i], row);
        if (full > fullest) {
            fullest = full;
            row.chosen = static_cast<int>(i);
        }
    }
    return row;
}

void copyField(ContactRecord& to, const ContactRecord& from, const FieldDef& field) {
    // Copies the field's raw bytes, whatever its kind, so nothing is lost by way of the shown
    // text. Both images have the same layout, which makes one offset and size right for the two.
    std::memcpy(to.image() + field.offset, from.image() + field.offset, field.size);
}

// The earliest of the set dates, or the latest; no date when none is set.
double setDate(const std::vector<ContactRecord>& contacts, std::string_view field, bool earliest) {
    double found = DayNumber::kNoDate;
    for (const ContactRecord& contact : contacts) {
        const double day = contact.date(field);
        // While nothing is found yet, the found <= 1 test lets the first set date in for either
        // direction. Days 0, 40000 and 39000 give 39000 as the earliest and 40000 as the latest;
        // the 0 is passed over.
        if (day > 1 && (found <= 1 || (earliest ? day < found : day > found)))
            found = day;
    }
    return found;
}

} // namespace

bool ContactMerge::Row::differs() const {
    return values.size() > 1 &&
           std::any_of(values.begin(), values.end(), [&](const QString& v) { return v != values.front(); });
}

ContactMerge::ContactMerge(std::vector<ContactRecord> contacts) : m_contacts(std::move(contacts)) {
    // Rows come in the order of the layout, and their index is what choose() takes. They point at
    // the field definitions in Layouts::contactRecord itself rather than at copies.
    for (const FieldDef& field : Layouts::contactRecord.fields)
        if (!isOwnField(field.name) && !isFollower(field.name))
            m_rows.push_back(makeRow(m_contacts, field));
}

// An index out of range is ignored, which keeps chosen a valid index into the contacts; merged()
// uses it without a test of its own.
void ContactMerge::choose(int row, int contact) {
    if (row >= 0 && row < static_cast<int>(m_rows.size()) && contact >= 0 &&
        contact < static_cast<int>(m_contacts.size()))
        m_rows[row].chosen = contact;
}

// A field that has no row gives 0, the first contact.
int ContactMerge::chosenFor(std::string_view field) const {
    for (const Row& row : m_rows)
        for (const FieldDef* f : row.fields)
            if (f->name == field)
                return row.chosen;
    return 0;
}

std::vector<ContactMerge::ListCount> ContactMerge::listCounts() const {
    std::vector<ListCount> counts;
    for (const ListSlotInfo& info : allListSlots()) {
        // The label is found by slot index, so kListLabels has to keep the order of the slots.
        ListCount count{info.slot, QLatin1String(kListLabels[slotIndex(info.slot)]), {}, 0};
        for (const ContactRecord& contact : m_contacts)
            count.counts.push_back(info.entryLayout ? static_cast<int>(contact.entries(info.slot).size())
                                   : contact.list(info.slot).isEmpty() ? 0
                                                                       : 1);
        // A list without an entry layout is not counted by entries, only as there or not: counts
        // of 1, 0 and 1 keep 1. For the others the same keptEntries call that mergeLists writes
        // from gives the number.
        count.kept = info.entryLayout ? static_cast<int>(MergedLists::keptEntries(m_contacts, info.slot).size())
                                      : std::min(1, *std::max_element(count.counts.begin(), count.counts.end()));
        counts.push_back(std::move(count));
    }
    return counts;
}

ContactMerge::Merged ContactMerge::merged() const {
    // A copy, so the source contacts stay as they are and merged() can be called again after
    // another choice.
    Merged result{m_contacts.front(), {}};
    ContactRecord& merged = result.record;
    for (const Row& row : m_rows)
        for (const FieldDef* field : row.fields)
            copyField(merged, m_contacts[row.chosen], *field);
    merged.setDate("DateEntered", setDate(m_contacts, "DateEntered", true));
    merged.setDate("DateModified", setDate(m_contacts, "DateModified", false));
    mergeLists(merged);
    keepDefaultsInLists(merged);
    mergeExtensions(merged);
    result.problem = joinNotes(merged);
    return result;
}

void ContactMerge::mergeLists(ContactRecord& merged) const {
    for (const ListSlotInfo& info : allListSlots()) {
        // A list without an entry layout cannot be merged entry by entry. The notes are joined as
        // a whole in joinNotes.
        if (!info.entryLayout)
            continue;
        std::vector<ListEntry> kept = MergedLists::keptEntries(m_contacts, info.slot);
        if (info.slot == ListSlot::Images)
            for (size_t i = 0; i < kept.size(); ++i)
                kept[i].setInteger("EntryNumber", static_cast<qint32>(i)); // a picture's number is its place
        // Replaces the list that came with the copy of the first contact; that contact's entries
        // are already among the kept ones. The count field is a separate field of the record and
        // has to be set along with it.
        merged.rewriteList(info.slot, kept);
        merged.setInteger(info.countField, static_cast<qint32>(kept.size()));
    }
}

// The default stays one of the list's entries: spelled as the entry of its value that was kept, or
// added to the list when the chosen contact had it without an entry of its own.
void ContactMerge::keepDefaultsInLists(ContactRecord& merged) const {
    for (const ListSlot slot : {ListSlot::Telephone, ListSlot::EMails, ListSlot::URLs, ListSlot::ICQs}) {
        const std::vector<ListEntry> entries = merged.entries(slot);
        // Built from the default fields, which by now hold the values of the contact chosen for
        // that row.
        const ListEntry wanted = MergedLists::defaultEntry(merged, slot);
        if (MergedLists::isBlank(wanted))
            continue;
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&](const ListEntry& e) { return MergedLists::sameValue(e, wanted, slot); });
        if (same != entries.end()) {
            MergedLists::setDefault(merged, slot, *same);
        } else {
            merged.appendEntry(slot, wanted);
            // entries was read before the append, hence the + 1: three entries read give a count
            // of 4.
            merged.setInteger(listSlotInfo(slot).countField, static_cast<qint32>(entries.size() + 1));
        }
    }
}

void ContactMerge::mergeExtensions(ContactRecord& merged) const {
    const QString uid = m_contacts.front().uid();
    QList<QByteArray> lines;
    std::vector<ContactExtension::Value> others;
    for (size_t i = 0; i < m_contacts.size(); ++i) {
        const ContactRecord& contact = m_contacts[i];
        for (const QByteArray& line : contact.keptVCardLines())
            if (!lines.contains(line))
                lines << line;
        // The first contact is skipped because its UID stays in use, and a contact with that same
        // UID needs no line.
        if (const QString other = contact.uid(); i > 0 && !other.isEmpty() && other != uid)
            lines << QByteArray(kMergedUidProperty) + ':' + other.toUtf8();
        // The three tags left out are dealt with below: the name values come from one contact
        // only, and the kept lines and the UID are set at the end. Of the rest, a value is dropped
        // only when both its tag and its bytes are there already.
        for (ContactExtension::Value& value : ContactExtension::values(contact.extension()))
            if (value.tag != ContactExtension::Uid && value.tag != ContactExtension::VCardProperty &&
                value.tag != ContactExtension::VCardName &&
                std::none_of(others.begin(), others.end(), [&](const ContactExtension::Value& kept) {
                    return kept.tag == value.tag && kept.bytes == value.bytes;
                }))
                others.push_back(std::move(value));
    }
    // A card's N goes with the name it came with.
    const QByteArray& named = m_contacts[chosenFor("Name")].extension();
    QByteArray area = ContactExtension::withValues({}, ContactExtension::VCardName,
                                                   ContactExtension::valuesOf(named, ContactExtension::VCardName));
    // withValues takes the full list of a tag's values, so each step reads what the area has for
    // the tag and adds one. Two values A and B of one tag are written as A, then as A and B.
    for (const ContactExtension::Value& value : others)
        area = ContactExtension::withValues(area, value.tag,
                                            ContactExtension::valuesOf(area, value.tag) + QList{value.bytes});
    // This assignment replaces the whole extension, so the kept lines and the UID have to be set
    // after it.
    merged.extension() = area;
    merged.setKeptVCardLines(lines);
    merged.setUid(uid);
}

QString ContactMerge::joinNotes(ContactRecord& merged) const {
    const MergedLists::JoinedNotes joined = MergedLists::joinNotes(m_contacts);
    // On a problem the record keeps the first contact's notes and is still returned, so the caller
    // has to ask ok() before using it.
    if (!joined.problem.isEmpty())
        return joined.problem;
    merged.list(ListSlot::Notes) = joined.notes;
    merged.setInteger("NumOfNotes", joined.measure);
    return {};
}
