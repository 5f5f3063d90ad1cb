#include "core/import/ColumnMatch.h"

#include "core/import/ImportTarget.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace ColumnMatch {

namespace {

using namespace ImportTarget;

struct KnownNames {
    Tag tag;
    std::array<const char*, 32> names; // best first, then nullptr
};

// Per target, the names it is known by: Google's (the layout before 2023, then the one after),
// Outlook's in English, German, French, Spanish, Italian, Portuguese, Dutch, Japanese and Chinese
// (Simplified), Thunderbird's, Apple Contacts', LinkedIn's, then plain words. Japanese Outlook
// writes the country of an address either as "国/地域 (会社)" or as "国 (会社)/地域".
constexpr KnownNames kNames[] = {
    {FullName, {"Name", "Display Name", "Full Name"}},
    {Nickname, {"Nickname", "Nick Name", "Spitzname", "Surnom", "Apodo", "Soprannome", "Bijnaam", "ニックネーム"}},
    {Description, {"Short Description", "Description"}},
    {EMail,
     {"E-mail 1 - Value", "E-mail Address", "E-Mail-Adresse", "Adresse de messagerie", "Adresse e-mail",
      "Dirección de correo electrónico", "Indirizzo posta elettronica", "Indirizzo e-mail", "Endereço de email",
      "Endereço de e-mail", "E-mailadres", "電子メール アドレス", "电子邮件地址", "Primary Email", "Email (home)",
      "Email Address", "E-mail", "Email"}},
    {Url,
     {"Website 1 - Value", "Web Page", "Webseite", "Page Web", "Página web", "Pagina Web", "Página da Web", "Webpagina",
      "Web ページ", "网页", "Web Page 1", "URL (home)", "URL (homepage)", "URL", "Personal Web Page", "Home Page",
      "Website", "Web Site"}},
    {Street1,
     {"Address 1 - Street", "Home Street", "Straße privat", "Rue (domicile)", "Calle del domicilio", "Via (ab.)",
      "Rua residencial", "Huisadres, straat", "番地 (自宅)", "住宅地址 街道", "Home Address", "Address (home) street",
      "Street"}},
    {Street2,
     {"Address 1 - Extended Address", "Home Street 2", "Straße privat 2", "Rue (domicile) 2", "Calle del domicilio 2",
      "Via (ab.) 2", "Rua residencial 2", "Huisadres, straat 2", "住所 2 (自宅)", "住宅地址 街道 2", "Home Address 2"}},
    {Street3,
     {"Home Street 3", "Straße privat 3", "Rue (domicile) 3", "Calle del domicilio 3", "Via (ab.) 3",
      "Rua residencial 3", "Huisadres, straat 3", "住所 3 (自宅)", "住宅地址 街道 3"}},
    {City,
     {"Address 1 - City", "Home City", "Ort privat", "Ville (domicile)", "Ciudad de residencia", "Città (ab.)",
      "Cidade residencial", "Huisadres, plaats", "市町村 (自宅)", "住宅地址 市/县", "Address (home) city", "City"}},
    {State,
     {"Address 1 - Region", "Home State", "Bundesland/Kanton privat", "Region privat", "Dép/Région (domicile)",
      "Provincia o estado de residencia", "Provincia (ab.)", "Estado residencial", "Huisadres, provincie",
      "都道府県 (自宅)", "住宅地址 省/市/自治区", "Address (home) state", "State", "Province"}},
    {Zip,
     {"Address 1 - Postal Code", "Home Postal Code", "Postleitzahl privat", "Code postal (domicile)",
      "Código postal de residencia", "CAP (ab.)", "CEP residencial", "Huisadres, postcode", "郵便番号 (自宅)",
      "住宅地址 邮政编码", "Home ZipCode", "Address (home) zip", "Postal Code", "Zip Code", "Zip"}},
    {Country,
     {"Address 1 - Country", "Home Country/Region", "Land/Region privat", "Pays/Région (domicile)",
      "País o región de residencia", "Paese/area geografica (ab.)", "País/Região residencial", "Huisadres, land/regio",
      "国/地域 (自宅)", "国 (自宅)/地域", "住宅地址 国家/地区", "Home Country", "Address (home) country",
      "Country/Region", "Country"}},
    {Telephone,
     {"Phone 1 - Value",
      "Home Phone",
      "Telefon privat",
      "Téléphone (domicile)",
      "Teléfono particular",
      "Abitazione",
      "Telefone residencial",
      "Telefoon thuis",
      "自宅電話",
      "住宅电话",
      "Phone (home)",
      "Primary Phone",
      "Haupttelefon",
      "Téléphone principal",
      "Teléfono principal",
      "Telefono principale",
      "Telefone principal",
      "Hoofdtelefoon",
      "通常の電話",
      "主要电话",
      "Phone (main)",
      "Phone",
      "Telephone"}},
    {Fax, {"Home Fax",           "Business Fax",   "Fax privat",      "Fax geschäftlich", "Télécopie (domicile)",
           "Télécopie (bureau)", "Fax particular", "Fax del trabajo", "Fax (ab.)",        "Fax (uff.)",
           "Fax residencial",    "Fax comercial",  "Fax thuis",       "Fax op werk",      "自宅 FAX",
           "会社 FAX",           "住宅传真",       "商务传真",        "Fax Number",       "Phone (home fax)",
           "Phone (work fax)",   "Other Fax",      "その他の FAX",    "其他传真",         "Fax"}},
    {Mobile,
     {"Mobile Phone", "Mobiltelefon", "Tél. mobile", "Téléphone mobile", "Teléfono móvil", "Cellulare",
      "Telefone celular", "Celular", "Telemóvel", "Mobiele telefoon", "携帯電話", "移动电话", "Mobile Number",
      "Phone (mobile)", "Phone (iPhone)", "Cell Phone", "Mobile"}},
    {FirstName,
     {"Given Name", "First Name", "Vorname", "Prénom", "Nombre", "Nome", "Voornaam", "名", "First", "First name"}},
    {MiddleName,
     {"Additional Name", "Middle Name", "Weitere Vornamen", "Deuxième prénom", "Segundo nombre", "Secondo nome",
      "Segundo Nome", "Middelste naam", "ミドル ネーム", "中间名", "Middle"}},
    {LastName,
     {"Family Name", "Last Name", "Surname", "Nachname", "Nom", "Apellidos", "Cognome", "Sobrenome", "Achternaam", "姓",
      "Last"}},
    {Company,
     {"Organization 1 - Name", "Organization Name", "Company", "Firma", "Société", "Compañía", "Organización",
      "Empresa", "Società", "Bedrijf", "会社名", "单位", "Organization"}},
    {JobTitle,
     {"Organization 1 - Title", "Organization Title", "Job Title", "Position", "Fonction", "Puesto", "Cargo",
      "Posizione", "Functie", "役職", "职务"}},
    {Department,
     {"Organization 1 - Department", "Organization Department", "Department", "Abteilung", "Service", "Departamento",
      "Reparto", "Afdeling", "部署", "部门"}},
    {Notes, {"Notes", "Note", "Notizen", "Notas", "Notities", "Anotações", "メモ", "附注"}},
    {Birthday,
     {"Birthday", "Geburtstag", "Anniversaire", "Cumpleaños", "Compleanno", "Aniversário", "Data de nascimento",
      "Verjaardag", "誕生日", "生日", "Date of Birth"}},
    {Anniversary,
     {"Event 1 - Value", "Anniversary", "Jahrestag", "Anniversaire de mariage", "Aniversario", "Anniversario",
      "Aniversário de casamento", "Jubileum", "Trouwdag", "記念日", "纪念日"}},
    {BirthYear, {"Birth Year"}},
    {BirthMonth, {"Birth Month"}},
    {BirthDay, {"Birth Day"}},
    {WorkStreet1,
     {"Address 2 - Street", "Business Street", "Straße geschäftlich", "Rue (bureau)", "Calle del trabajo", "Via (uff.)",
      "Rua comercial", "Werkadres, straat", "番地 (会社)", "商务地址 街道", "Work Address", "Address (work) street"}},
    {WorkStreet2,
     {"Address 2 - Extended Address", "Business Street 2", "Straße geschäftlich 2", "Rue (bureau) 2",
      "Calle del trabajo 2", "Via (uff.) 2", "Rua comercial 2", "Werkadres, straat 2", "住所 2 (会社)",
      "商务地址 街道 2", "Work Address 2"}},
    {WorkStreet3,
     {"Business Street 3", "Straße geschäftlich 3", "Rue (bureau) 3", "Calle del trabajo 3", "Via (uff.) 3",
      "Rua comercial 3", "Werkadres, straat 3", "住所 3 (会社)", "商务地址 街道 3"}},
    {WorkCity,
     {"Address 2 - City", "Business City", "Ort geschäftlich", "Ville (bureau)", "Ciudad de trabajo", "Città (uff.)",
      "Cidade comercial", "Werkadres, plaats", "市町村 (会社)", "商务地址 市/县", "Work City", "Address (work) city"}},
    {WorkState,
     {"Address 2 - Region", "Business State", "Bundesland/Kanton geschäftlich", "Region geschäftlich",
      "Dép/Région (bureau)", "Provincia o estado de trabajo", "Provincia (uff.)", "Estado comercial",
      "Werkadres, provincie", "都道府県 (会社)", "商务地址 省/市/自治区", "Work State", "Address (work) state"}},
    {WorkZip,
     {"Address 2 - Postal Code", "Business Postal Code", "Postleitzahl geschäftlich", "Code postal (bureau)",
      "Código postal del trabajo", "CAP (uff.)", "CEP comercial", "Werkadres, postcode", "郵便番号 (会社)",
      "商务地址 邮政编码", "Work ZipCode", "Address (work) zip"}},
    {WorkCountry,
     {"Address 2 - Country", "Business Country/Region", "Land/Region geschäftlich", "Pays/Région (bureau)",
      "País o región del trabajo", "Paese/area geografica (uff.)", "País/Região comercial", "Werkadres, land/regio",
      "国/地域 (会社)", "国 (会社)/地域", "商务地址 国家/地区", "Work Country", "Address (work) country"}},
    {EMail2,
     {"E-mail 2 - Value", "E-mail 2 Address", "E-Mail 2: Adresse", "Adresse de messagerie 2", "Adresse e-mail 2",
      "Dirección de correo electrónico 2", "Indirizzo posta elettronica 2", "Endereço de email 2", "E-mailadres 2",
      "電子メール 2 アドレス", "电子邮件 2 地址", "Secondary Email", "Email (work)", "E-mail 2", "Email 2"}},
    {EMail3,
     {"E-mail 3 - Value", "E-mail 3 Address", "E-Mail 3: Adresse", "Adresse de messagerie 3", "Adresse e-mail 3",
      "Dirección de correo electrónico 3", "Indirizzo posta elettronica 3", "Endereço de email 3", "E-mailadres 3",
      "電子メール 3 アドレス", "电子邮件 3 地址", "Email (other)", "E-mail 3", "Email 3"}},
    {Telephone2,
     {"Phone 2 - Value", "Home Phone 2", "Telefon privat 2", "Téléphone 2 (domicile)", "Teléfono particular 2",
      "Abitazione 2", "Telefone residencial 2", "Telefoon thuis 2", "自宅電話 2", "住宅电话 2", "Phone 2"}},
    {Telephone3, {"Phone 3 - Value", "Phone 3"}},
    {WorkTelephone,
     {"Business Phone", "Telefon geschäftlich", "Téléphone (bureau)", "Teléfono del trabajo", "Ufficio",
      "Telefone comercial", "Telefoon op werk", "会社電話", "商务电话", "Work Phone", "Phone (work)"}},
    {OtherTelephone,
     {"Other Phone", "Weiteres Telefon", "Téléphone (autre)", "Otro teléfono", "Altro telefono", "Outro telefone",
      "Andere telefoon", "その他の電話", "其他电话", "Phone (other)"}},
    {Pager,
     {"Pager", "Récepteur de radiomessagerie", "Localizador", "Cercapersone", "Pieper", "ポケットベル", "寻呼机",
      "Pager Number", "Phone (pager)"}},
    {Url2, {"Website 2 - Value", "Web Page 2", "URL (work)", "URL 2"}},
};

// Each name of the header, without blanks around it and in any case, with its first column; looked
// up rather than compared name by name, so that a line of many thousand values matches at once.
QHash<QString, int> columnsByName(const QStringList& headerNames) {
    QHash<QString, int> columns;
    for (int column = static_cast<int>(headerNames.size()) - 1; column >= 0; --column)
        columns.insert(headerNames[column].trimmed().toCaseFolded(), column);
    return columns;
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
    const QHash<QString, int> columns = columnsByName(headerNames);
    for (const auto& [tag, names] : kNames) {
        int chosen = -1; // the best-known free name, unless a later one has values and it has none
        for (const char* name : names) {
            const int column = name ? columns.value(QString::fromUtf8(name).toCaseFolded(), -1) : -1;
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
