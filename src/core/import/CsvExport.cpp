#include "core/import/CsvExport.h"

#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/vcard/VCardNotes.h"

#include <QStringList>

namespace CsvExport {

namespace {

const char* const kHeader[] = {"Name",
                               "Given Name",
                               "Additional Name",
                               "Family Name",
                               "Nickname",
                               "Organization 1 - Name",
                               "Organization 1 - Title",
                               "Organization 1 - Department",
                               "E-mail 1 - Type",
                               "E-mail 1 - Value",
                               "Phone 1 - Type",
                               "Phone 1 - Value",
                               "Address 1 - Type",
                               "Address 1 - Street",
                               "Address 1 - Extended Address",
                               "Address 1 - City",
                               "Address 1 - Region",
                               "Address 1 - Postal Code",
                               "Address 1 - Country",
                               "Website 1 - Type",
                               "Website 1 - Value",
                               "Notes"};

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

QStringList valuesOf(const ContactRecord& c) {
    const QString name = c.text("Name").trimmed();
    const qsizetype space = name.lastIndexOf(u' ');
    const std::vector<ListEntry> homes = c.entries(ListSlot::Home);
    const auto home = [&homes](const char* field) { return homes.empty() ? QString() : homes.front().text(field); };
    const auto typed = [](const QString& value, const char* type) {
        return value.isEmpty() ? QString() : QLatin1String(type);
    };
    const QString email = c.text("DefEMailAddress"), phone = c.text("DefTelephoneNumber"),
                  url = c.text("DefURLAddress");
    return {name,
            space < 0 ? QString() : name.left(space),
            {},
            space < 0 ? name : name.mid(space + 1),
            c.text("Nickname"),
            c.text("CompanyName"),
            c.text("JobTitle"),
            c.text("Department"),
            typed(email, "* Other"),
            email,
            typed(phone, "Other"),
            phone,
            homes.empty() ? QString() : QStringLiteral("Home"),
            home("Street1"),
            home("Street2"),
            home("City"),
            home("State"),
            home("ZipCode"),
            home("Country"),
            typed(url, "Other"),
            url,
            VCardNotes::toPlainText(c.list(ListSlot::Notes))};
}

} // namespace

Result write(QByteArray& out, const std::vector<const Folder*>& folders) {
    Result result;
    QStringList header;
    for (const char* column : kHeader)
        header << QLatin1String(column);
    appendLine(out, header);
    for (const Folder* folder : folders) {
        const FolderContactBlock::Unpacked unpacked = FolderContactBlock::unpackFolder(*folder);
        if (result.error = FolderContactBlock::exportRefusal(*folder, unpacked); !result.error.isEmpty())
            return result;
        for (const ContactRecord& contact : unpacked.contacts) {
            appendLine(out, valuesOf(contact));
            ++result.exported;
        }
    }
    return result;
}

} // namespace CsvExport
