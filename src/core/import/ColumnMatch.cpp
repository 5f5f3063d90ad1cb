#include "core/import/ColumnMatch.h"

#include "core/import/ImportTarget.h"

#include <algorithm>
#include <array>

namespace ColumnMatch {

namespace {

using namespace ImportTarget;

struct KnownNames {
    Tag tag;
    std::array<const char*, 24> names; // best first, then nullptr
};

// Per target, the names it is known by: Google's (the layout before 2023, then the one after),
// Outlook's in English, German, French, Spanish, Italian, Portuguese and Dutch, Thunderbird's,
// Apple Contacts', LinkedIn's, then plain words.
constexpr KnownNames kNames[] = {
    {FullName, {"Name", "Display Name", "Full Name"}},
    {Nickname, {"Nickname", "Nick Name", "Spitzname", "Surnom", "Apodo", "Soprannome", "Bijnaam"}},
    {Description, {"Short Description", "Description"}},
    {EMail,
     {"E-mail 1 - Value", "E-mail Address", "E-Mail-Adresse", "Adresse de messagerie", "Adresse e-mail",
      "Dirección de correo electrónico", "Indirizzo posta elettronica", "Indirizzo e-mail", "Endereço de email",
      "Endereço de e-mail", "E-mailadres", "Primary Email", "Email (home)", "Email Address", "E-mail", "Email"}},
    {Url,
     {"Website 1 - Value", "Web Page", "Webseite", "Page Web", "Página web", "Pagina Web", "Página da Web", "Webpagina",
      "Web Page 1", "URL (home)", "URL (homepage)", "URL", "Personal Web Page", "Home Page", "Website", "Web Site"}},
    {Street1,
     {"Address 1 - Street", "Home Street", "Straße privat", "Rue (domicile)", "Calle del domicilio", "Via (ab.)",
      "Rua residencial", "Huisadres, straat", "Home Address", "Address (home) street", "Street"}},
    {Street2,
     {"Address 1 - Extended Address", "Home Street 2", "Straße privat 2", "Rue (domicile) 2", "Calle del domicilio 2",
      "Via (ab.) 2", "Rua residencial 2", "Huisadres, straat 2", "Home Address 2"}},
    {Street3,
     {"Home Street 3", "Straße privat 3", "Rue (domicile) 3", "Calle del domicilio 3", "Via (ab.) 3",
      "Rua residencial 3", "Huisadres, straat 3"}},
    {City,
     {"Address 1 - City", "Home City", "Ort privat", "Ville (domicile)", "Ciudad de residencia", "Città (ab.)",
      "Cidade residencial", "Huisadres, plaats", "Address (home) city", "City"}},
    {State,
     {"Address 1 - Region", "Home State", "Bundesland/Kanton privat", "Region privat", "Dép/Région (domicile)",
      "Provincia o estado de residencia", "Provincia (ab.)", "Estado residencial", "Huisadres, provincie",
      "Address (home) state", "State", "Province"}},
    {Zip,
     {"Address 1 - Postal Code", "Home Postal Code", "Postleitzahl privat", "Code postal (domicile)",
      "Código postal de residencia", "CAP (ab.)", "CEP residencial", "Huisadres, postcode", "Home ZipCode",
      "Address (home) zip", "Postal Code", "Zip Code", "Zip"}},
    {Country,
     {"Address 1 - Country", "Home Country/Region", "Land/Region privat", "Pays/Région (domicile)",
      "País o región de residencia", "Paese/area geografica (ab.)", "País/Região residencial", "Huisadres, land/regio",
      "Home Country", "Address (home) country", "Country/Region", "Country"}},
    {Telephone,
     {"Phone 1 - Value", "Home Phone", "Telefon privat", "Téléphone (domicile)", "Teléfono particular", "Abitazione",
      "Telefone residencial", "Telefoon thuis", "Phone (home)", "Primary Phone", "Haupttelefon", "Téléphone principal",
      "Teléfono principal", "Telefono principale", "Telefone principal", "Hoofdtelefoon", "Phone (main)", "Phone",
      "Telephone"}},
    {Fax,
     {"Home Fax", "Business Fax", "Fax privat", "Fax geschäftlich", "Télécopie (domicile)", "Télécopie (bureau)",
      "Fax particular", "Fax del trabajo", "Fax (ab.)", "Fax (uff.)", "Fax residencial", "Fax comercial", "Fax thuis",
      "Fax op werk", "Fax Number", "Phone (home fax)", "Phone (work fax)", "Other Fax", "Fax"}},
    {Mobile,
     {"Mobile Phone", "Mobiltelefon", "Tél. mobile", "Téléphone mobile", "Teléfono móvil", "Cellulare",
      "Telefone celular", "Celular", "Telemóvel", "Mobiele telefoon", "Mobile Number", "Phone (mobile)",
      "Phone (iPhone)", "Cell Phone", "Mobile"}},
    {FirstName, {"Given Name", "First Name", "Vorname", "Prénom", "Nombre", "Nome", "Voornaam", "First", "First name"}},
    {MiddleName,
     {"Additional Name", "Middle Name", "Weitere Vornamen", "Deuxième prénom", "Segundo nombre", "Secondo nome",
      "Segundo Nome", "Middelste naam", "Middle"}},
    {LastName,
     {"Family Name", "Last Name", "Surname", "Nachname", "Nom", "Apellidos", "Cognome", "Sobrenome", "Achternaam",
      "Last"}},
    {Company,
     {"Organization 1 - Name", "Organization Name", "Company", "Firma", "Société", "Compañía", "Organización",
      "Empresa", "Società", "Bedrijf", "Organization"}},
    {JobTitle,
     {"Organization 1 - Title", "Organization Title", "Job Title", "Position", "Fonction", "Puesto", "Cargo",
      "Posizione", "Functie"}},
    {Department,
     {"Organization 1 - Department", "Organization Department", "Department", "Abteilung", "Service", "Departamento",
      "Reparto", "Afdeling"}},
    {Notes, {"Notes", "Note", "Notizen", "Notas", "Notities", "Anotações"}},
    {Birthday,
     {"Birthday", "Geburtstag", "Anniversaire", "Cumpleaños", "Compleanno", "Aniversário", "Data de nascimento",
      "Verjaardag", "Date of Birth"}},
    {Anniversary,
     {"Event 1 - Value", "Anniversary", "Jahrestag", "Anniversaire de mariage", "Aniversario", "Anniversario",
      "Aniversário de casamento", "Jubileum", "Trouwdag"}},
    {BirthYear, {"Birth Year"}},
    {BirthMonth, {"Birth Month"}},
    {BirthDay, {"Birth Day"}},
    {WorkStreet1,
     {"Address 2 - Street", "Business Street", "Straße geschäftlich", "Rue (bureau)", "Calle del trabajo", "Via (uff.)",
      "Rua comercial", "Werkadres, straat", "Work Address", "Address (work) street"}},
    {WorkStreet2,
     {"Address 2 - Extended Address", "Business Street 2", "Straße geschäftlich 2", "Rue (bureau) 2",
      "Calle del trabajo 2", "Via (uff.) 2", "Rua comercial 2", "Werkadres, straat 2", "Work Address 2"}},
    {WorkStreet3,
     {"Business Street 3", "Straße geschäftlich 3", "Rue (bureau) 3", "Calle del trabajo 3", "Via (uff.) 3",
      "Rua comercial 3", "Werkadres, straat 3"}},
    {WorkCity,
     {"Address 2 - City", "Business City", "Ort geschäftlich", "Ville (bureau)", "Ciudad de trabajo", "Città (uff.)",
      "Cidade comercial", "Werkadres, plaats", "Work City", "Address (work) city"}},
    {WorkState,
     {"Address 2 - Region", "Business State", "Bundesland/Kanton geschäftlich", "Region geschäftlich",
      "Dép/Région (bureau)", "Provincia o estado de trabajo", "Provincia (uff.)", "Estado comercial",
      "Werkadres, provincie", "Work State", "Address (work) state"}},
    {WorkZip,
     {"Address 2 - Postal Code", "Business Postal Code", "Postleitzahl geschäftlich", "Code postal (bureau)",
      "Código postal del trabajo", "CAP (uff.)", "CEP comercial", "Werkadres, postcode", "Work ZipCode",
      "Address (work) zip"}},
    {WorkCountry,
     {"Address 2 - Country", "Business Country/Region", "Land/Region geschäftlich", "Pays/Région (bureau)",
      "País o región del trabajo", "Paese/area geografica (uff.)", "País/Região comercial", "Werkadres, land/regio",
      "Work Country", "Address (work) country"}},
    {EMail2,
     {"E-mail 2 - Value", "E-mail 2 Address", "E-Mail 2: Adresse", "Adresse de messagerie 2", "Adresse e-mail 2",
      "Dirección de correo electrónico 2", "Indirizzo posta elettronica 2", "Endereço de email 2", "E-mailadres 2",
      "Secondary Email", "Email (work)", "E-mail 2", "Email 2"}},
    {EMail3,
     {"E-mail 3 - Value", "E-mail 3 Address", "E-Mail 3: Adresse", "Adresse de messagerie 3", "Adresse e-mail 3",
      "Dirección de correo electrónico 3", "Indirizzo posta elettronica 3", "Endereço de email 3", "E-mailadres 3",
      "Email (other)", "E-mail 3", "Email 3"}},
    {Telephone2,
     {"Phone 2 - Value", "Home Phone 2", "Telefon privat 2", "Téléphone 2 (domicile)", "Teléfono particular 2",
      "Abitazione 2", "Telefone residencial 2", "Telefoon thuis 2", "Phone 2"}},
    {Telephone3, {"Phone 3 - Value", "Phone 3"}},
    {WorkTelephone,
     {"Business Phone", "Telefon geschäftlich", "Téléphone (bureau)", "Teléfono del trabajo", "Ufficio",
      "Telefone comercial", "Telefoon op werk", "Work Phone", "Phone (work)"}},
    {OtherTelephone,
     {"Other Phone", "Weiteres Telefon", "Téléphone (autre)", "Otro teléfono", "Altro telefono", "Outro telefone",
      "Andere telefoon", "Phone (other)"}},
    {Pager,
     {"Pager", "Récepteur de radiomessagerie", "Localizador", "Cercapersone", "Pieper", "Pager Number",
      "Phone (pager)"}},
};

// The first column whose name is `name`, ignoring case and blanks around it; -1 when none.
int columnNamed(const QStringList& headerNames, const char* name) {
    for (int column = 0; column < headerNames.size(); ++column)
        if (headerNames[column].trimmed().compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

bool hasValues(const QList<QStringList>& rows, int column) {
    return std::any_of(rows.begin(), rows.end(),
                       [column](const QStringList& row) { return !row.value(column).trimmed().isEmpty(); });
}

// "Phone 1 - Type" or "Phone 1 - Label" right before "Phone 1 - Value": the column that labels it,
// as Google's exports give one before each value.
bool labelsNext(const QStringList& headerNames, int column) {
    const QString name = headerNames[column].trimmed();
    for (const QLatin1StringView kind : {QLatin1StringView(" - Type"), QLatin1StringView(" - Label")})
        if (name.endsWith(kind, Qt::CaseInsensitive)) {
            const QString group = name.chopped(kind.size()) + QLatin1StringView(" - ");
            return headerNames.value(column + 1).trimmed().startsWith(group, Qt::CaseInsensitive);
        }
    return false;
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
    for (int column = 0; column + 1 < headerNames.size(); ++column)
        if (tags[column] == Unused && *entryLabel(tags[column + 1]) && labelsNext(headerNames, column))
            tags[column] = NextLabel;
    return tags;
}

} // namespace ColumnMatch
