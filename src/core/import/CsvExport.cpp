#include "core/import/CsvExport.h"

#include "core/import/CsvDate.h"
#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/PhoneNumber.h"
#include "core/vcard/ContactToVCard.h"
#include "core/vcard/VCardNotes.h"
#include "core/vcard/VCardValue.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace CsvExport {

namespace {

// A value with its type, as a pair of "X n - Type" and "X n - Value" columns. Google marks the
// preferred value's type with "* ".
struct Typed {
    QString type;
    QString value;
};

// One contact's values. The lists vary in length: the header gives each as many columns as the
// longest one needs.
struct Row {
    QStringList names; // Name to Organization 1 - Department
    QList<Typed> emails;
    QList<Typed> phones;
    QStringList addresses; // the home and the work address
    QList<Typed> websites;
    QList<Typed> events;
    QString notes;
};

const char* const kNameColumns[] = {"Name",
                                    "Given Name",
                                    "Additional Name",
                                    "Family Name",
                                    "Nickname",
                                    "Birthday",
                                    "Organization 1 - Name",
                                    "Organization 1 - Title",
                                    "Organization 1 - Department"};
const char* const kAddressColumns[] = {"Type",   "Street",      "Extended Address", "City",
                                       "Region", "Postal Code", "Country"};
const char* const kAddressFields[] = {"Street1", "Street2", "City", "State", "ZipCode", "Country"};

// A value as RFC 4180 has it: quoted, with doubled quotes, when it holds a separator, a quote or a
// line end.
QByteArray quoted(const QString& value) {
    QByteArray bytes = value.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    return '"' + bytes.replace("\"", "\"\"") + '"';
}

void appendLine(QByteArray& out, const QStringList& values) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ',';
        out += quoted(values[i]);
    }
    out += "\r\n";
}

// Every entry of a channel list; the contact's default marked, and put first when no entry holds it.
QList<Typed> channels(const ContactRecord& c, ListSlot slot, const std::function<QString(const ListEntry&)>& value,
                      const QString& defaultValue) {
    QList<Typed> list;
    bool defaultSeen = false;
    for (const ListEntry& e : c.entries(slot)) {
        const bool isDefault = !defaultSeen && c.isDefaultEntry(slot, e);
        defaultSeen = defaultSeen || isDefault;
        list << Typed{(isDefault ? QLatin1String("* ") : QLatin1String()) + e.text("LabelName"), value(e)};
    }
    if (!defaultSeen && !defaultValue.isEmpty())
        list.prepend(Typed{QStringLiteral("*"), defaultValue});
    return list;
}

QStringList addressValues(const std::vector<ListEntry>& entries) {
    if (entries.empty())
        return QStringList(std::size(kAddressColumns), QString());
    QStringList values = {entries.front().text("LabelName")};
    for (const char* field : kAddressFields)
        values << entries.front().text(field);
    return values;
}

Row rowOf(const ContactRecord& c) {
    const QString name = c.text("Name").trimmed();
    // The parts a vCard would give: those the contact keeps, or those its name splits into.
    const QString kept = ContactToVCard::keptStructuredName(c);
    const QStringList parts = VCardValue::split(kept.isEmpty() ? ContactToVCard::structuredName(name) : kept, u';');
    Row row;
    row.names = {name,
                 parts.value(1),
                 parts.value(2),
                 parts.value(0),
                 c.text("Nickname"),
                 CsvDate::text(c.date("DateOfBirth")),
                 c.text("CompanyName"),
                 c.text("JobTitle"),
                 c.text("Department")};
    row.emails = channels(
        c, ListSlot::EMails, [](const ListEntry& e) { return e.text("EMailAddress"); }, c.text("DefEMailAddress"));
    row.phones = channels(
        c, ListSlot::Telephone,
        [](const ListEntry& e) {
            return PhoneNumber::whole(e.text("CountryCode"), e.text("AreaCode"), e.text("TelephoneNumber"));
        },
        PhoneNumber::whole(c.text("DefCountryCode"), c.text("DefAreaCode"), c.text("DefTelephoneNumber")).trimmed());
    row.addresses = addressValues(c.entries(ListSlot::Home)) + addressValues(c.entries(ListSlot::Work));
    row.websites = channels(
        c, ListSlot::URLs, [](const ListEntry& e) { return e.text("URLAddress"); }, c.text("DefURLAddress"));
    for (const ListEntry& e : c.entries(ListSlot::Dates))
        row.events << Typed{e.text("LabelName"), CsvDate::text(e.date("Date"))};
    row.notes = VCardNotes::toPlainText(c.list(ListSlot::Notes));
    return row;
}

// "E-mail 1 - Type", "E-mail 1 - Value", ... for `count` values.
void addTypedColumns(QStringList& header, const char* kind, qsizetype count) {
    for (qsizetype n = 1; n <= count; ++n)
        header << QStringLiteral("%1 %2 - Type").arg(QLatin1String(kind)).arg(n)
               << QStringLiteral("%1 %2 - Value").arg(QLatin1String(kind)).arg(n);
}

void addTypedValues(QStringList& line, const QList<Typed>& values, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        line << values.value(i).type << values.value(i).value;
}

// How many typed columns each list needs: as many as its longest, and one at least.
struct Widths {
    qsizetype emails = 1;
    qsizetype phones = 1;
    qsizetype websites = 1;
    qsizetype events = 1;
    void take(const Row& row) {
        emails = std::max(emails, row.emails.size());
        phones = std::max(phones, row.phones.size());
        websites = std::max(websites, row.websites.size());
        events = std::max(events, row.events.size());
    }
};

QStringList headerOf(const Widths& widths) {
    QStringList header;
    for (const char* column : kNameColumns)
        header << QLatin1String(column);
    addTypedColumns(header, "E-mail", widths.emails);
    addTypedColumns(header, "Phone", widths.phones);
    for (const int n : {1, 2})
        for (const char* column : kAddressColumns)
            header << QStringLiteral("Address %1 - %2").arg(n).arg(QLatin1String(column));
    addTypedColumns(header, "Website", widths.websites);
    addTypedColumns(header, "Event", widths.events);
    header << QStringLiteral("Notes");
    return header;
}

QStringList lineOf(const Row& row, const Widths& widths) {
    QStringList line = row.names;
    addTypedValues(line, row.emails, widths.emails);
    addTypedValues(line, row.phones, widths.phones);
    line += row.addresses;
    addTypedValues(line, row.websites, widths.websites);
    addTypedValues(line, row.events, widths.events);
    line << row.notes;
    return line;
}

} // namespace

Result write(QByteArray& out, const std::vector<const Folder*>& folders) {
    Result result;
    std::vector<Row> rows; // the values alone, far smaller than the contacts they come from
    Widths widths;
    for (const Folder* folder : folders) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*folder);
        if (result.error = FolderContactBlock::exportRefusal(*folder, unpacked); !result.error.isEmpty())
            return result;
        for (const ContactRecord& contact : unpacked.contacts) {
            rows.push_back(rowOf(contact));
            widths.take(rows.back());
        }
    }
    appendLine(out, headerOf(widths));
    for (const Row& row : rows)
        appendLine(out, lineOf(row, widths));
    result.exported = static_cast<int>(rows.size());
    return result;
}

} // namespace CsvExport
