/*
 * Describes the editor's lists as data and maps grid columns to entry fields. Each list is a
 * function-local static, built on the first call and handed out by const reference, so an
 * EntryListState can hold on to it. That class takes its whole behaviour from here: the column
 * kinds choose how values are read and stored, the new-entry members fill an added row, and the
 * defaults name the contact fields a row is compared with. Field names are plain text, so they
 * have to agree with the record layout that belongs to the slot.
 */
#include "core/editor/ListDescription.h"

// The descriptions name the members they set; every other member keeps its default.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

const ListColumn* ListDescription::column(int gridColumn) const {
    // On a list with a default the data starts at grid column 2, so column 3 gives columns[1],
    // while "Num" and "Def" give -2 and -1 and end as nullptr. The lower bound must be tested
    // before the cast to an unsigned index.
    const int at = gridColumn - firstDataColumn();
    return at >= 0 && at < int(columns.size()) ? &columns[std::size_t(at)] : nullptr;
}

int ListDescription::labelColumn() const {
    // The result is a grid column, not an index into the columns: 2 for the telephone list, but 1
    // for ownerships, which has no "Def" column.
    for (std::size_t at = 0; at < columns.size(); ++at)
        if (columns[at].kind == ListColumnKind::Label || columns[at].kind == ListColumnKind::FixedLabel)
            return firstDataColumn() + int(at);
    return -1;
}

bool ListDescription::isEditable(int gridColumn) const {
    const ListColumn* data = column(gridColumn);
    // "Num" and "Def" have no data column and are refused along with computed ones.
    // EntryListState::commit() applies the same test, so the two should change together.
    return data && data->kind != ListColumnKind::Computed;
}

namespace ListDescriptions {

namespace {

using K = ListColumnKind;

QStringList labels(std::initializer_list<const char*> texts) {
    QStringList list;
    // Each byte becomes one character, so a label with UTF-8 characters outside ASCII would come
    // out garbled.
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// A contact-channel list: "Def", a label and one value column bound to one default field.
ListDescription channel(ListSlot slot, const char* objectName, const char* caption, const char* header,
                        std::string_view field, std::string_view copyField, const char* newLabel,
                        bool markerNeedsValue) {
    // The copy field is used twice: it receives the default value, and its text decides whether
    // there is a default at all. Both field names are stored as views, so callers must pass
    // literals or text that lives as long as the list. The label sits in grid column 2 and the
    // value in column 3, so Add opens on the value and Edit falls back to the label.
    ListDescription list{.slot = slot,
                         .objectName = QString::fromLatin1(objectName),
                         .caption = QString::fromLatin1(caption),
                         .columns = {{QStringLiteral("Label"), "LabelName", K::Label, 110},
                                     {QString::fromLatin1(header), field, K::Text, 220}},
                         .newLabel = QString::fromLatin1(newLabel),
                         .addColumn = 3,
                         .editColumn = 2,
                         .defaults = ListDefaults{{{field, copyField}}, copyField, markerNeedsValue}};
    list.clearDefaultCaption = QStringLiteral("Remove default");
    return list;
}

} // namespace

const ListDescription& telephone() {
    // Built without channel(), which binds only one value column. Here the default spans country
    // code, area code and number, and the number alone decides whether it exists. The grid runs
    // "Num", "Def", label, CC, AC, number, so addColumn 3 opens a new row on the country code.
    static const ListDescription list{
        .slot = ListSlot::Telephone,
        .objectName = QStringLiteral("vstTel"),
        .caption = QStringLiteral("&Telephone Numbers"),
        .columns = {{QStringLiteral("Label"), "LabelName", K::Label, 110},
                    {QStringLiteral("CC"), "CountryCode", K::Text, 44},
                    {QStringLiteral("AC"), "AreaCode", K::Text, 44},
                    {QStringLiteral("Telephone number"), "TelephoneNumber", K::Text, 150}},
        .fixedLabels =
            labels({"Home", "Mobile", "Business", "Office", "Fax", "Pager", "Voice mail", "Work", "Private"}),
        .newLabel = QStringLiteral("Phone "),
        .addColumn = 3,
        .editColumn = 2,
        .defaults = ListDefaults{
            {{"CountryCode", "DefCountryCode"}, {"AreaCode", "DefAreaCode"}, {"TelephoneNumber", "DefTelephoneNumber"}},
            "DefTelephoneNumber",
            false}};
    return list;
}

const ListDescription& icq() {
    // The lambda lets the result of channel() be completed before it becomes const. The static is
    // initialised once, even if several threads call at the same time.
    static const ListDescription list = [] {
        // The header is only display text; values are read and stored under the field name, here
        // "Description".
        ListDescription made = channel(ListSlot::ICQs, "vstICQ", "&ICQ and Telnet", "Address / Ident", "Description",
                                       "DefICQNumber", "ICQ ", true);
        made.fixedLabels = labels({"Private ICQ", "Business ICQ", "Telnet", "Messenger", "MSN"});
        return made;
    }();
    return list;
}

const ListDescription& emails() {
    static const ListDescription list = [] {
        // The closing true is markerNeedsValue: an e-mail row left empty equals an empty default
        // and would otherwise show the marker.
        ListDescription made = channel(ListSlot::EMails, "vstEMail", "&E-mail addresses", "E-mail address",
                                       "EMailAddress", "DefEMailAddress", "EMail ", true);
        made.fixedLabels = labels({"Private", "Business", "Work", "Temporary"});
        return made;
    }();
    return list;
}

const ListDescription& urls() {
    static const ListDescription list = [] {
        ListDescription made = channel(ListSlot::URLs, "vstURL", "&Website URLs", "URL address", "URLAddress",
                                       "DefURLAddress", "URL ", false);
        made.fixedLabels = labels({"Private", "Business", "Work", "Temporary"});
        // A new row starts with this text and so does not match an empty default, which means that
        // its first edit leaves the default alone.
        made.newTexts = {{"URLAddress", QStringLiteral("http://www.")}};
        // channel() has already replaced the struct's own caption, so this list has to set it
        // again.
        made.clearDefaultCaption = QStringLiteral("Clear the default item");
        return made;
    }();
    return list;
}

const ListDescription& specialDates() {
    // Without defaults there is no "Def" column, so the label is grid column 1 and the date column
    // 2: Add opens on the label, Edit falls back to the date. Numbering stays at its default of
    // true, so a list with two rows gets "Date 3" next.
    static const ListDescription list{.slot = ListSlot::Dates,
                                      .objectName = QStringLiteral("vstDates"),
                                      .caption = QStringLiteral("&Other Special Dates"),
                                      .columns = {{QStringLiteral("Label"), "LabelName", K::Label, 150},
                                                  {QStringLiteral("Date"), "Date", K::Date, 200, 1}},
                                      .fixedLabels =
                                          labels({"Wedding anniversary", "Spouse birthdate", "First meeting"}),
                                      .newLabel = QStringLiteral("Date "),
                                      .newDatesToday = {"Date"},
                                      .addColumn = 1,
                                      .editColumn = 2,
                                      .editCaption = QStringLiteral("Edit selected item")};
    return list;
}

namespace {

// Children and relatives: a label, the name, the date of birth and the age.
ListDescription family(ListSlot slot, const char* objectName, const char* caption, const char* labelHeader,
                       ListColumnKind labelKind, QStringList fixedLabels, const char* newLabel, bool numbered) {
    // The age column has no field, so its text must come from a display rule; without one
    // displayText() gives an empty cell. A new entry is born today, for which FamilyAge gives an
    // empty text until an earlier date is entered.
    return {.slot = slot,
            .objectName = QString::fromLatin1(objectName),
            .caption = QString::fromLatin1(caption),
            .columns = {{QString::fromLatin1(labelHeader), "LabelName", labelKind, 90},
                        {QStringLiteral("Name"), "Name", K::Text, 150},
                        {QStringLiteral("Date of birth"), "DateOfBirth", K::Date, 100, 5},
                        {QStringLiteral("Age"), {}, K::Computed, 60}},
            .fixedLabels = std::move(fixedLabels),
            .newLabel = QString::fromLatin1(newLabel),
            .numberNewLabel = numbered,
            .newDatesToday = {"DateOfBirth"},
            .addColumn = 1,
            .editColumn = 1};
}

} // namespace

const ListDescription& children() {
    // Numbering is off because the new label has to be one of the fixed choices: "Boy" is, "Boy 1"
    // would not be. Adding a child therefore leaves the choices unchanged.
    static const ListDescription list = family(ListSlot::Children, "vstChildren", "C&hildren", "Gender", K::FixedLabel,
                                               labels({"Boy", "Girl", "Unknown"}), "Boy", false);
    return list;
}

// The relation takes free text, so a numbered label such as "Relative 1" is allowed here and joins
// the choices when the row is added.
const ListDescription& relatives() {
    static const ListDescription list =
        family(ListSlot::Relatives, "vstRelatives", "&Relatives", "Relation", K::Label,
               labels({"Father", "Mother", "Brother", "Sister", "Uncle", "Aunt", "Grandmother", "Grandfather"}),
               "Relative ", true);
    return list;
}

const ListDescription& holidays() {
    // Both dates start as today, a period of one day. The description does not tie them together:
    // storing one column leaves the other as it is, and keeping the ends in order is the work of
    // the HolidayPeriod setters. The grid name is the same as in specialDates(), so tell the two
    // lists apart by slot.
    static const ListDescription list{.slot = ListSlot::Holidays,
                                      .objectName = QStringLiteral("vstDates"),
                                      .caption = QStringLiteral("Holiday D&ates"),
                                      .columns = {{QStringLiteral("Label"), "LabelName", K::Label, 110},
                                                  {QStringLiteral("Date from"), "DateFrom", K::Date, 100, 3},
                                                  {QStringLiteral("Date to"), "DateTo", K::Date, 100, 3},
                                                  {QStringLiteral("Days"), {}, K::Computed, 50}},
                                      .fixedLabels =
                                          labels({"Summer", "Spring", "Autumn", "Winter", "Fall", "Special", "Other"}),
                                      .newLabel = QStringLiteral("Date "),
                                      .newDatesToday = {"DateFrom", "DateTo"},
                                      .addColumn = 1,
                                      .editColumn = 2,
                                      .editCaption = QStringLiteral("Edit selected item")};
    return list;
}

const ListDescription& ownerships() {
    // The value shows as a bare number with two decimals unless showAsCurrency() is called for its
    // grid column, 3. FinancialAmounts::ownershipTotal() reads the field by the name "Value", so a
    // change of that name must be made there too.
    static const ListDescription list{
        .slot = ListSlot::Ownerships,
        .objectName = QStringLiteral("vstOwnerships"),
        .caption = QStringLiteral("O&wnerships"),
        .columns = {{QStringLiteral("Label"), "LabelName", K::Label, 100},
                    {QStringLiteral("Description"), "Description", K::Text, 170},
                    {QStringLiteral("Value"), "Value", K::Number, 110}},
        .fixedLabels = labels({"Flat", "House",    "Mansion",   "Castle",  "Farm",       "Land",    "Antique",
                               "Shop", "Business", "Warehouse", "Factory", "Car",        "Lorry",   "Truck",
                               "Van",  "Boat",     "Yacht",     "Ship",    "Helicopter", "Airplane"}),
        .newLabel = QStringLiteral("Item "),
        .addColumn = 1,
        .editColumn = 2,
        .editCaption = QStringLiteral("Edit selected item")};
    return list;
}

} // namespace ListDescriptions
