#include "core/import/ColumnMatch.h"

#include "core/import/ImportTarget.h"

#include <algorithm>
#include <array>

namespace ColumnMatch {

namespace {

using namespace ImportTarget;

struct KnownNames {
    Tag tag;
    std::array<const char*, 10> names; // best first, then nullptr
};

// Per target, the names it is known by.
constexpr KnownNames kNames[] = {
    {FullName, {"Name", "Display Name", "Full Name"}},
    {Nickname, {"Nickname", "Nick Name"}},
    {Description, {"Short Description", "Description"}},
    {EMail, {"E-mail Address", "E-mail 1 - Value", "Primary Email", "Email Address", "E-mail", "Email"}},
    {Url, {"Web Page", "Website 1 - Value", "Web Page 1", "Personal Web Page", "Home Page", "Website", "Web Site"}},
    {Street1, {"Home Street", "Address 1 - Street", "Home Address", "Street"}},
    {Street2, {"Home Street 2", "Home Address 2", "Address 1 - Extended Address"}},
    {Street3, {"Home Street 3"}},
    {City, {"Home City", "Address 1 - City", "City"}},
    {State, {"Home State", "Address 1 - Region", "State", "Province"}},
    {Zip, {"Home Postal Code", "Address 1 - Postal Code", "Home ZipCode", "Postal Code", "Zip Code", "Zip"}},
    {Country, {"Home Country/Region", "Address 1 - Country", "Home Country", "Country/Region", "Country"}},
    {Telephone,
     {"Home Phone", "Phone 1 - Value", "Primary Phone", "Business Phone", "Work Phone", "Phone", "Telephone"}},
    {Fax, {"Home Fax", "Business Fax", "Fax Number", "Other Fax", "Fax"}},
    {Mobile, {"Mobile Phone", "Mobile Number", "Cell Phone", "Mobile"}},
    {FirstName, {"First Name", "Given Name", "Vorname", "Prénom", "Nombre", "Nome", "Voornaam"}},
    {MiddleName, {"Middle Name", "Additional Name", "Weitere Vornamen", "Deuxième prénom", "Segundo nombre"}},
    {LastName,
     {"Last Name", "Family Name", "Surname", "Nachname", "Nom", "Apellidos", "Cognome", "Sobrenome", "Achternaam"}},
    {Company,
     {"Company", "Organization 1 - Name", "Organization", "Firma", "Société", "Empresa", "Società", "Bedrijf"}},
    {JobTitle, {"Job Title", "Organization 1 - Title", "Position", "Fonction", "Puesto", "Posizione"}},
    {Department,
     {"Department", "Organization 1 - Department", "Abteilung", "Service", "Departamento", "Reparto", "Afdeling"}},
    {Notes, {"Notes", "Note", "Notizen", "Notas", "Notities", "Anotações"}},
};

// The first column whose name is `name`, ignoring case and blanks around it; -1 when none.
int columnNamed(const QStringList& headerNames, const char* name) {
    for (int column = 0; column < headerNames.size(); ++column)
        if (headerNames[column].trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

bool hasValues(const QList<QStringList>& rows, int column) {
    return std::any_of(rows.begin(), rows.end(),
                       [column](const QStringList& row) { return !row.value(column).trimmed().isEmpty(); });
}

} // namespace

QList<int> match(const QStringList& headerNames, const QList<QStringList>& rows) {
    QList<int> tags(headerNames.size(), Unused);
    for (const auto& [tag, names] : kNames) {
        int chosen = -1; // the best-known free name, unless a later one has values and it has none
        for (const char* name : names) {
            const int column = name ? columnNamed(headerNames, name) : -1;
            if (column < 0 || tags[column] != Unused)
                continue;
            if (chosen < 0)
                chosen = column;
            if (hasValues(rows, column)) {
                chosen = column;
                break;
            }
        }
        if (chosen >= 0)
            tags[chosen] = tag;
    }
    return tags;
}

} // namespace ColumnMatch
