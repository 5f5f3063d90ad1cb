#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/document/ContactDocument.h"
#include "core/import/ColumnMatch.h"
#include "core/import/CsvDate.h"
#include "core/import/CsvFields.h"
#include "core/import/CsvImport.h"
#include "core/import/CsvPreview.h"
#include "core/import/CsvSeparator.h"
#include "core/import/ImportedContact.h"
#include "core/text/Cp1252.h"
#include "core/vcard/VCardNotes.h"

#include <QBuffer>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

using namespace ImportTarget;

constexpr double kToday = 46373.0; // 2026-12-17

QList<QByteArray> bytesList(std::initializer_list<const char*> values) {
    QList<QByteArray> list;
    for (const char* v : values)
        list << QByteArray(v);
    return list;
}

struct SplitCase {
    const char* name;
    const char* line;
    QList<QByteArray> values;
};

class SplitCsvLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvLineTest, GivesTheValuesOfTheLine) {
    EXPECT_EQ(SplitCsvLine(GetParam().line), GetParam().values) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCsvLineTest,
    ::testing::Values(SplitCase{"quotedCommas", R"("Smith, Ann",42,"Main St, 5")",
                                bytesList({"Smith, Ann", "42", "Main St, 5"})},
                      SplitCase{"endingComma", "a,b,", bytesList({"a", "b"})}, SplitCase{"empty", "", {}},
                      SplitCase{"emptyQuoted", R"(a,"",b)", bytesList({"a", "", "b"})},
                      SplitCase{"doubledQuote", R"("say ""hi""")", bytesList({"say \"hi\""})},
                      SplitCase{"emptyFirst", ",,x", bytesList({"", "", "x"})},
                      SplitCase{"loneComma", ",", bytesList({""})},
                      SplitCase{"unterminated", R"(a,"open, to the end)", bytesList({"a", "open, to the end"})},
                      SplitCase{"quoteInside", R"(in"side"quote,z)", bytesList({"in\"side\"quote", "z"})},
                      SplitCase{"textAfterClosingQuote", R"("a"b,c)", bytesList({"ab", "c"})},
                      SplitCase{"lineEndInQuotes", "\"one\r\ntwo\",x", bytesList({"one\r\ntwo", "x"})}),
    [](const auto& info) { return std::string(info.param.name); });

ContactRecord contactOf(const char* line, const QList<int>& tags) {
    CsvFields values;
    values.split(line);
    return ImportedContact::build(values, TargetColumns::fromColumnTags(tags), kToday);
}

QStringList labels(const ContactRecord& r, ListSlot slot) {
    QStringList list;
    for (const ListEntry& e : r.entries(slot))
        list << e.text("LabelName");
    return list;
}

TEST(ImportedContact, FillsTheTargetFieldsAndItsLists) {
    const ContactRecord r = contactOf("Ann Lee,Annie,friend,ann@x.org,x.org,1 Main St,,,Leeds,,LS1,UK,111,222,333",
                                      {FullName, Nickname, Description, EMail, Url, Street1, Street2, Street3, City,
                                       State, Zip, Country, Telephone, Fax, Mobile});
    EXPECT_TRUE(r.selected());
    EXPECT_EQ(r.text("Name"), QStringLiteral("Ann Lee"));
    EXPECT_EQ(r.text("Nickname"), QStringLiteral("Annie"));
    EXPECT_EQ(r.text("Description"), QStringLiteral("friend"));
    EXPECT_EQ(r.text("DefEMailAddress"), QStringLiteral("ann@x.org"));
    EXPECT_EQ(r.text("DefURLAddress"), QStringLiteral("x.org"));
    EXPECT_EQ(r.text("DefTelephoneNumber"), QStringLiteral("111"));
    EXPECT_EQ(r.date("DateEntered"), kToday);
    EXPECT_EQ(r.date("DateModified"), 0.0);
    EXPECT_EQ(r.integer("NumOfHomeAddresses"), 1);
    EXPECT_EQ(r.integer("NumOfTelNumbers"), 3);
    EXPECT_EQ(r.integer("NumOfEMailAddresses"), 1);
    EXPECT_EQ(r.integer("NumOfURLAddresses"), 1);
    const ListEntry home = r.entries(ListSlot::Home).at(0);
    EXPECT_EQ(home.text("LabelName"), QStringLiteral("Address"));
    EXPECT_EQ(home.text("City"), QStringLiteral("Leeds"));
    EXPECT_EQ(home.text("Country"), QStringLiteral("UK"));
    EXPECT_EQ(labels(r, ListSlot::Telephone), QStringList({"Telephone", "Fax", "Mobile"}));
    EXPECT_EQ(r.entries(ListSlot::Telephone).at(1).text("TelephoneNumber"), QStringLiteral("222"));
    EXPECT_EQ(r.entries(ListSlot::Telephone).at(0).integer("EntryNumber"), 0);
    EXPECT_EQ(labels(r, ListSlot::EMails), QStringList({"EMail 1"}));
    EXPECT_EQ(labels(r, ListSlot::URLs), QStringList({"URL"}));
    for (ListSlot slot : {ListSlot::Work, ListSlot::ICQs, ListSlot::Dates, ListSlot::Notes, ListSlot::Images})
        EXPECT_TRUE(r.list(slot).isEmpty());
}

TEST(ImportedContact, OnlyACountryWritesNoHomeAddress) {
    const ContactRecord r = contactOf("Ann,  ,France", {FullName, City, Country});
    EXPECT_TRUE(r.list(ListSlot::Home).isEmpty());
    EXPECT_EQ(r.integer("NumOfHomeAddresses"), 0);
}

TEST(ImportedContact, WithoutTelephoneTheFaxIsTheDefault) {
    const ContactRecord r = contactOf("Ann,,555", {FullName, Telephone, Fax});
    EXPECT_EQ(r.text("DefTelephoneNumber"), QStringLiteral("555"));
    EXPECT_EQ(labels(r, ListSlot::Telephone), QStringList({"Fax"}));
    EXPECT_EQ(r.integer("NumOfTelNumbers"), 1);
    EXPECT_EQ(contactOf("Ann,,,777", {FullName, Telephone, Fax, Mobile}).text("DefTelephoneNumber"),
              QStringLiteral("777"));
}

TEST(ImportedContact, TheLeftmostColumnOfATargetWinsAndLongValuesAreCut) {
    EXPECT_EQ(contactOf("x,Second,y,Fourth", {Unused, FullName, Unused, FullName}).text("Name"),
              QStringLiteral("Second"));
    const QByteArray longName(150, 'n');
    EXPECT_EQ(contactOf(longName.constData(), {FullName}).text("Name").size(), 100);
    const QByteArray longCity(90, 'c');
    EXPECT_EQ(contactOf(longCity.constData(), {City}).entries(ListSlot::Home).at(0).text("City").size(), 60);
}

TEST(ImportedContact, AShortLineLeavesTheMissingTargetsEmpty) {
    const ContactRecord r = contactOf("Ann", {FullName, EMail, Telephone});
    EXPECT_EQ(r.text("Name"), QStringLiteral("Ann"));
    EXPECT_TRUE(r.list(ListSlot::EMails).isEmpty());
    EXPECT_TRUE(r.list(ListSlot::Telephone).isEmpty());
}

// An open document with an empty "Folder 1".
struct ImportRig {
    ImportRig() {
        document.newFile();
        folder = document.tree().next(document.tree().first());
    }
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("in.csv")) {
        const QString path = home.path(name);
        writeFile(path, bytes);
        return path;
    }
    std::vector<ContactRecord> contacts() const { return FolderContactBlock::unpack(*folder->readContacts()).contacts; }
    TestHome home;
    ContactDocument document;
    Folder* folder = nullptr;
};

const QString kAccented = QStringLiteral("Zo\u00eb \u00c6r\u00f8sk\u00f8bing");

QByteArray utf16(const QString& text, QStringEncoder::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

QByteArray encoded(const QString& text, const char* codec) {
    QStringEncoder encoder(codec);
    return encoder.encode(text);
}

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    QByteArray codec; // what detection must find
};

class CsvEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(CsvEncodingTest, AccentedNamesArriveUnharmed) {
    ImportRig rig;
    const QString path = rig.write(GetParam().bytes);
    EXPECT_EQ(CsvPreview::load(path).encoding, GetParam().codec);
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, path, {FullName, City}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    ASSERT_EQ(result.imported, 2);
    const std::vector<ContactRecord> contacts = rig.contacts();
    EXPECT_EQ(contacts[0].text("Name"), kAccented);
    EXPECT_EQ(contacts[0].entries(ListSlot::Home).at(0).text("City"), QStringLiteral("K\u00f8ge"));
    EXPECT_EQ(contacts[1].text("Name"), QStringLiteral("Ann"));
}

const QString kAccentedFile = QStringLiteral("Name,City\r\n") + kAccented + QStringLiteral(",K\u00f8ge\r\nAnn,x\r\n");

INSTANTIATE_TEST_SUITE_P(
    Files, CsvEncodingTest,
    ::testing::Values(EncodingCase{"utf8", kAccentedFile.toUtf8(), "UTF-8"},
                      EncodingCase{"utf8mark", "\xEF\xBB\xBF" + kAccentedFile.toUtf8(), "UTF-8"},
                      EncodingCase{"utf16le", utf16(kAccentedFile, QStringEncoder::Utf16LE), "UTF-16LE"},
                      EncodingCase{"utf16be", utf16(kAccentedFile, QStringEncoder::Utf16BE), "UTF-16BE"},
                      EncodingCase{"utf16le_without_mark", encoded(kAccentedFile, "UTF-16LE"), "UTF-16LE"},
                      EncodingCase{"cp1252", Cp1252::fromUnicode(kAccentedFile), "windows-1252"}),
    [](const auto& info) { return std::string(info.param.name); });

// Address books exported on machines of other regions: the names of each, in its legacy encoding,
// are detected and arrive as they were written.
struct RegionalCase {
    const char* name;
    const char* codec;
    QString names; // one name per line
};

class CsvRegionalEncodingTest : public ::testing::TestWithParam<RegionalCase> {};

TEST_P(CsvRegionalEncodingTest, NamesOfEveryRegionArriveAsWritten) {
    ImportRig rig;
    const QStringList names = GetParam().names.split(u'\n');
    const QString path =
        rig.write(encoded(QStringLiteral("Name\r\n") + names.join(QStringLiteral("\r\n")), GetParam().codec));
    const CsvPreview preview = CsvPreview::load(path);
    EXPECT_EQ(preview.encoding.toLower(), QByteArray(GetParam().codec).toLower());
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, path, {FullName}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    QStringList stored;
    for (const ContactRecord& c : rig.contacts())
        stored << c.text("Name");
    EXPECT_EQ(stored, names);
}

INSTANTIATE_TEST_SUITE_P(
    Regions, CsvRegionalEncodingTest,
    ::testing::Values(
        RegionalCase{"cyrillic_windows", "windows-1251",
                     QStringLiteral("Дмитрий Иванов\nАнна Петрова\nСергей Смирнов\nОльга Кузнецова\nМихаил Попов\n"
                                    "Наталья Васильева\nАлександр Соколов")},
        RegionalCase{"cyrillic_koi8", "KOI8-R",
                     QStringLiteral("Дмитрий Иванов\nАнна Петрова\nСергей Смирнов\nОльга Кузнецова\nМихаил Попов\n"
                                    "Наталья Васильева\nАлександр Соколов")},
        RegionalCase{"japanese", "Shift_JIS",
                     QStringLiteral("山田 太郎\n佐藤 花子\n鈴木 一郎\n高橋 美咲\n田中 健太\n渡辺 さくら\n伊藤 直樹")},
        RegionalCase{"chinese_simplified", "GB18030",
                     QStringLiteral("王小明\n李华\n张伟\n刘洋\n陈静\n杨帆\n赵敏\n黄磊\n周杰\n吴刚")},
        RegionalCase{"chinese_traditional", "Big5",
                     QStringLiteral("王小明\n李華\n張偉\n劉洋\n陳靜\n楊帆\n趙敏\n黃磊\n周傑\n吳剛")},
        RegionalCase{"korean", "windows-949", // a superset of EUC-KR, as Korean Windows writes it
                     QStringLiteral("김민준\n이서연\n박지훈\n최수빈\n정예준\n강하은\n조현우\n윤서아")},
        RegionalCase{"polish", "windows-1250",
                     QStringLiteral("Łukasz Żółć\nKrzysztof Wójcik\nMałgorzata Kamińska\nGrzegorz Dąbrowski\n"
                                    "Agnieszka Woźniak\nJarosław Kozłowski\nŚwiętosław Jabłoński")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvEncoding, TheUserPicksAnotherEncodingAndTheTextFollows) {
    ImportRig rig;
    const QString path = rig.write(encoded(QStringLiteral("Name\r\nДмитрий\r\n"), "KOI8-R"));
    EXPECT_NE(CsvPreview::load(path, 0, "windows-1251").rows.value(0).value(0), QStringLiteral("Дмитрий"));
    EXPECT_EQ(CsvPreview::load(path, 0, "KOI8-R").rows.value(0).value(0), QStringLiteral("Дмитрий"));
}

TEST(CsvImport, ThreeHundredLinesPreviewAHundredFiftyAndImportEveryLineAfterTheHeader) {
    ImportRig rig;
    QByteArray csv = "Name,Phone,Mail,Extra\n";
    for (int i = 1; i < 300; ++i)
        csv += "Person " + QByteArray::number(i) + ",555-" + QByteArray::number(i) + ",p@x.org,\n";
    const QString path = rig.write(csv);
    const CsvPreview preview = CsvPreview::load(path);
    EXPECT_EQ(preview.rows.size(), 150);
    EXPECT_EQ(preview.columnCount, 4); // the header's, wider than every line
    EXPECT_EQ(preview.header, QStringList({"Name", "Phone", "Mail", "Extra"}));
    QList<qint64> told;
    const CsvImport::Result result =
        CsvImport::importFile(rig.document, *rig.folder, path, {FullName, Telephone}, kToday, [&](qint64 line, qint64) {
            told << line;
            return true;
        });
    EXPECT_EQ(result.imported, 299);
    EXPECT_EQ(told, QList<qint64>({50, 100, 150, 200, 250}));
    EXPECT_EQ(rig.folder->record.contactCount(), 299);
    EXPECT_TRUE(rig.document.isModified());
    const std::vector<ContactRecord> contacts = rig.contacts();
    ASSERT_EQ(contacts.size(), 299u);
    EXPECT_EQ(contacts.back().text("Name"), QStringLiteral("Person 299"));
}

TEST(CsvPreview, AShortLastLineHidesNoColumn) {
    ImportRig rig;
    const CsvPreview preview = CsvPreview::load(rig.write("a,b\n1,2,3,4,\nx,y,\n"));
    EXPECT_EQ(preview.columnCount, 4);
    EXPECT_EQ(preview.rows.last(), QStringList({"x", "y"}));
}

TEST(CsvImport, StoppingKeepsTheContactsImportedSoFar) {
    ImportRig rig;
    QByteArray csv = "Name\n";
    for (int i = 0; i < 120; ++i)
        csv += "P\n";
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, rig.write(csv), {FullName},
                                                           kToday, [](qint64 line, qint64) { return line < 100; });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.imported, 100);
    EXPECT_EQ(rig.contacts().size(), 100u);
    EXPECT_EQ(rig.folder->record.contactCount(), 100);
}

TEST(CsvImport, NewContactsFollowTheFoldersOwnAndTheListIsTold) {
    ImportRig rig;
    Folder* work =
        addFolder(rig.document.tree(), nullptr, QStringLiteral("Work"), 7, {makeContact(QStringLiteral("Old"))});
    QStringList heard;
    QObject::connect(&rig.document, &ContactDocument::contactsAboutToBeAdded,
                     [&](Folder* f) { heard << QStringLiteral("before ") + f->record.name(); });
    QObject::connect(&rig.document, &ContactDocument::contactsAdded,
                     [&](Folder* f) { heard << QStringLiteral("after ") + f->record.name(); });
    ASSERT_TRUE(CsvImport::importFile(rig.document, *work, rig.write("h\nNew\n"), {FullName}, kToday).ok());
    const std::vector<ContactRecord> contacts = FolderContactBlock::unpack(*work->readContacts()).contacts;
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].text("Name"), QStringLiteral("Old"));
    EXPECT_EQ(contacts[1].text("Name"), QStringLiteral("New"));
    EXPECT_EQ(work->record.contactCount(), 2);
    EXPECT_EQ(heard, QStringList({"before Work", "after Work"}));
}

TEST(CsvImport, AFolderWithDamagedContactsTakesNothing) {
    ImportRig rig;
    rig.folder->setContacts(blockOf({makeContact(QStringLiteral("Old"))}) + QByteArray("torn"));
    rig.document.setModified(false);
    const CsvImport::Result result =
        CsvImport::importFile(rig.document, *rig.folder, rig.write("h\nNew\n"), {FullName}, kToday);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QStringLiteral("Folder 1"))) << qPrintable(result.error);
    EXPECT_EQ(rig.folder->readContacts()->right(4), QByteArray("torn"));
    EXPECT_FALSE(rig.document.isModified());
}

struct DamageCase {
    const char* name;
    QByteArray bytes;
    const char* previewError; // part of the message, "" for none
    int imported;
    bool importFails;
};

class DamagedCsvTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedCsvTest, GivesAClearMessageAndNoCrash) {
    ImportRig rig;
    const QString path = rig.write(GetParam().bytes);
    const CsvPreview preview = CsvPreview::load(path);
    EXPECT_TRUE(preview.error.contains(QLatin1String(GetParam().previewError))) << qPrintable(preview.error);
    EXPECT_EQ(preview.error.isEmpty(), QByteArray(GetParam().previewError).isEmpty());
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, path, {FullName}, kToday);
    EXPECT_EQ(result.imported, GetParam().imported);
    EXPECT_EQ(!result.ok(), GetParam().importFails) << qPrintable(result.error);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCsvTest,
    ::testing::Values(DamageCase{"empty", "", "empty", 0, true}, DamageCase{"headerOnly", "Name\r\n", "", 0, false},
                      DamageCase{"binary", QByteArray("PK\x03\x04\x00\x00\xff\xfe\x01", 9), "binary", 0, true},
                      DamageCase{"openQuoteAtEnd", "Name\nAnn\n\"Bob, and", "", 2, false},
                      DamageCase{"noLineEnd", "Name\nAnn", "", 1, false},
                      DamageCase{"endlessLine", "Name\nAnn\n" + QByteArray(CsvLineReader::kLongestLine + 10, 'x'),
                                 "longer than 1 MB", 1, true},
                      // The lines looked through for a header below an unknown first one meet it too.
                      DamageCase{"endlessLineBelowAnUnknownHeader",
                                 "Kunde\nAnn\n" + QByteArray(CsvLineReader::kLongestLine + 10, 'x'), "longer than 1 MB",
                                 1, true},
                      DamageCase{"badUtf8", "Name\n\xC3\x28 \xE9t\xE9\n", "", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnMatch, KnownExportHeadersGetTheirTargets) {
    const QStringList google = {"Name",
                                "Given Name",
                                "Family Name",
                                "Nickname",
                                "E-mail 1 - Type",
                                "E-mail 1 - Value",
                                "Phone 1 - Type",
                                "Phone 1 - Value",
                                "Address 1 - Street",
                                "Address 1 - City",
                                "Address 1 - Region",
                                "Address 1 - Postal Code",
                                "Address 1 - Country",
                                "Website 1 - Value"};
    EXPECT_EQ(ColumnMatch::match(google), QList<int>({FullName, FirstName, LastName, Nickname, NextLabel, EMail,
                                                      NextLabel, Telephone, Street1, City, State, Zip, Country, Url}));
    const QStringList outlook = {"First Name",          "Last Name",      "Business Street", "Home Street",
                                 "Home Street 2",       "Home City",      "Home State",      "Home Postal Code",
                                 "Home Country/Region", "Business Fax",   "Business Phone",  "Home Phone",
                                 "Mobile Phone",        "E-mail Address", "Web Page"};
    EXPECT_EQ(ColumnMatch::match(outlook),
              QList<int>({FirstName, LastName, WorkStreet1, Street1, Street2, City, State, Zip, Country, Fax,
                          WorkTelephone, Telephone, Mobile, EMail, Url}));
    const QStringList thunderbird = {"First Name", "Last Name",    "Display Name", "Nickname",      "Primary Email",
                                     "Work Phone", "Home Phone",   "Fax Number",   "Mobile Number", "Home Address",
                                     "Home City",  "Home ZipCode", "Home Country", "Web Page 1"};
    EXPECT_EQ(ColumnMatch::match(thunderbird),
              QList<int>({FirstName, LastName, FullName, Nickname, EMail, WorkTelephone, Telephone, Fax, Mobile,
                          Street1, City, Zip, Country, Url}));
}

// Outlook names its columns in the user's language; the same columns find the same targets in each.
struct OutlookLanguageCase {
    const char* language;
    QStringList header;
};

class OutlookLanguageTest : public ::testing::TestWithParam<OutlookLanguageCase> {};

TEST_P(OutlookLanguageTest, TheColumnsFindTheirTargets) {
    EXPECT_EQ(ColumnMatch::match(GetParam().header),
              QList<int>({FirstName, LastName, Company, JobTitle, WorkStreet1, WorkCity, WorkZip, WorkCountry, Street1,
                          City, WorkTelephone, Telephone, Mobile, EMail, EMail2, Birthday, Anniversary, Notes}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, OutlookLanguageTest,
    ::testing::Values(
        OutlookLanguageCase{"english",
                            {"First Name", "Last Name", "Company", "Job Title", "Business Street", "Business City",
                             "Business Postal Code", "Business Country/Region", "Home Street", "Home City",
                             "Business Phone", "Home Phone", "Mobile Phone", "E-mail Address", "E-mail 2 Address",
                             "Birthday", "Anniversary", "Notes"}},
        OutlookLanguageCase{"german",
                            {"Vorname", "Nachname", "Firma", "Position", "Straße geschäftlich", "Ort geschäftlich",
                             "Postleitzahl geschäftlich", "Land/Region geschäftlich", "Straße privat", "Ort privat",
                             "Telefon geschäftlich", "Telefon privat", "Mobiltelefon", "E-Mail-Adresse",
                             "E-Mail 2: Adresse", "Geburtstag", "Jahrestag", "Notizen"}},
        OutlookLanguageCase{"french",
                            {"Prénom", "Nom", "Société", "Fonction", "Rue (bureau)", "Ville (bureau)",
                             "Code postal (bureau)", "Pays/Région (bureau)", "Rue (domicile)", "Ville (domicile)",
                             "Téléphone (bureau)", "Téléphone (domicile)", "Tél. mobile", "Adresse de messagerie",
                             "Adresse de messagerie 2", "Anniversaire", "Anniversaire de mariage", "Notes"}},
        OutlookLanguageCase{"spanish",
                            {"Nombre", "Apellidos", "Compañía", "Puesto", "Calle del trabajo", "Ciudad de trabajo",
                             "Código postal del trabajo", "País o región del trabajo", "Calle del domicilio",
                             "Ciudad de residencia", "Teléfono del trabajo", "Teléfono particular", "Teléfono móvil",
                             "Dirección de correo electrónico", "Dirección de correo electrónico 2", "Cumpleaños",
                             "Aniversario", "Notas"}},
        OutlookLanguageCase{"italian",
                            {"Nome", "Cognome", "Società", "Posizione", "Via (uff.)", "Città (uff.)", "CAP (uff.)",
                             "Paese/area geografica (uff.)", "Via (ab.)", "Città (ab.)", "Ufficio", "Abitazione",
                             "Cellulare", "Indirizzo posta elettronica", "Indirizzo posta elettronica 2", "Compleanno",
                             "Anniversario", "Note"}},
        OutlookLanguageCase{"portuguese",
                            {"Nome", "Sobrenome", "Empresa", "Cargo", "Rua comercial", "Cidade comercial",
                             "CEP comercial", "País/Região comercial", "Rua residencial", "Cidade residencial",
                             "Telefone comercial", "Telefone residencial", "Telemóvel", "Endereço de email",
                             "Endereço de email 2", "Aniversário", "Aniversário de casamento", "Anotações"}},
        OutlookLanguageCase{"dutch",
                            {"Voornaam", "Achternaam", "Bedrijf", "Functie", "Werkadres, straat", "Werkadres, plaats",
                             "Werkadres, postcode", "Werkadres, land/regio", "Huisadres, straat", "Huisadres, plaats",
                             "Telefoon op werk", "Telefoon thuis", "Mobiele telefoon", "E-mailadres", "E-mailadres 2",
                             "Verjaardag", "Jubileum", "Notities"}},
        OutlookLanguageCase{"japanese",
                            {"名", "姓", "会社名", "役職", "番地 (会社)", "市町村 (会社)", "郵便番号 (会社)",
                             "国 (会社)/地域", "番地 (自宅)", "市町村 (自宅)", "会社電話", "自宅電話", "携帯電話",
                             "電子メール アドレス", "電子メール 2 アドレス", "誕生日", "記念日", "メモ"}},
        OutlookLanguageCase{"chinese_simplified",
                            {"名", "姓", "单位", "职务", "商务地址 街道", "商务地址 市/县", "商务地址 邮政编码",
                             "商务地址 国家/地区", "住宅地址 街道", "住宅地址 市/县", "商务电话", "住宅电话",
                             "移动电话", "电子邮件地址", "电子邮件 2 地址", "生日", "纪念日", "附注"}}),
    [](const auto& info) { return std::string(info.param.language); });

TEST(ImportTarget, TagsParseFromCommaSeparatedNumbers) {
    EXPECT_EQ(ImportTarget::parseTags(QStringLiteral("1,0,4,13")), QList<int>({1, 0, 4, 13}));
    EXPECT_EQ(ImportTarget::parseTags(QStringLiteral("1,22")), QList<int>({1, 22})); // Notes
    EXPECT_EQ(ImportTarget::parseTags(QStringLiteral("23,42")), QList<int>({Birthday, NextLabel}));
    for (const char* wrong : {"1,,2", "44", "-1", "a", ""})
        EXPECT_FALSE(ImportTarget::parseTags(QLatin1String(wrong))) << wrong;
}

// Records as RFC 4180 has them: a quoted value holds line ends, so a note or an address over several
// lines is one contact, and the record after it is read as its own.
TEST(CsvImport, AQuotedValueOverSeveralLinesIsOneRecord) {
    ImportRig rig;
    const QString path =
        rig.write("Name,City\r\n\"Ann\r\nSmith\",\"Oslo\"\r\nBob,\"Bergen, \"\"Old\"\" town\"\r\nCid,x\r\n");
    const CsvPreview preview = CsvPreview::load(path);
    ASSERT_EQ(preview.rows.size(), 3);
    EXPECT_EQ(preview.rows[0], QStringList({"Ann\r\nSmith", "Oslo"}));
    EXPECT_EQ(preview.rows[1], QStringList({"Bob", "Bergen, \"Old\" town"}));
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, path, {FullName, City}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.imported, 3);
    EXPECT_EQ(rig.contacts().at(2).text("Name"), QStringLiteral("Cid"));
}

// A quoted line end found only after the reader's piece ends is still part of the record.
TEST(CsvImport, AQuotedValueAcrossTheReadersPiecesStaysWhole) {
    ImportRig rig;
    QByteArray csv = "Name\n";
    for (int i = 0; i < 40000; ++i)
        csv += "P" + QByteArray::number(i) + "\n";
    csv += "\"" + QByteArray(200, 'a') + "\n" + QByteArray(200, 'b') + "\"\nLast\n";
    const CsvImport::Result result =
        CsvImport::importFile(rig.document, *rig.folder, rig.write(csv), {FullName}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.imported, 40002);
    EXPECT_EQ(rig.contacts().back().text("Name"), QStringLiteral("Last"));
}

struct SeparatorCase {
    const char* name;
    QByteArray firstLine;
    char separator;
};

class CsvSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(CsvSeparatorTest, TheFirstLineTellsTheSeparator) {
    EXPECT_EQ(CsvSeparator::detect(GetParam().firstLine), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Lines, CsvSeparatorTest,
                         ::testing::Values(SeparatorCase{"comma", "Name,Phone,Mail", ','},
                                           SeparatorCase{"semicolon", "Vorname;Nachname;\"Firma, GmbH\";E-Mail", ';'},
                                           SeparatorCase{"tab", "First Name\tLast Name\tE-mail Address", '\t'},
                                           SeparatorCase{"quotedCommasDoNotCount", "\"a,b,c\";\"d\"", ';'},
                                           SeparatorCase{"oneColumn", "Name", ','}),
                         [](const auto& info) { return std::string(info.param.name); });

// Files separated by semicolons or tabs import whole, as the first line says, or as the user says.
TEST(CsvImport, SemicolonAndTabFilesImportTheirColumns) {
    ImportRig rig;
    const QString semicolons = rig.write("Name;City\r\n\"Smith; Ann\";Oslo\r\n", QStringLiteral("s.csv"));
    CsvPreview preview = CsvPreview::load(semicolons);
    EXPECT_EQ(preview.separator, ';');
    EXPECT_EQ(preview.rows.value(0), QStringList({"Smith; Ann", "Oslo"}));
    ASSERT_TRUE(CsvImport::importFile(rig.document, *rig.folder, semicolons, {FullName, City}, kToday).ok());
    EXPECT_EQ(rig.contacts().at(0).entries(ListSlot::Home).at(0).text("City"), QStringLiteral("Oslo"));

    const QString tabs = rig.write("Name\tCity\nAnn\tBergen\n", QStringLiteral("t.csv"));
    EXPECT_EQ(CsvPreview::load(tabs).separator, '\t');
    preview = CsvPreview::load(tabs, ',');
    EXPECT_EQ(preview.separator, ',');
    EXPECT_EQ(preview.rows.value(0), QStringList({"Ann\tBergen"}));
}

// The header is the first line, unless that line names no known column and one of the first ten
// does with only a preamble before it (lines of fewer values, or of one): the preview shows the
// lines after that header, and the import skips the preamble and counts it.
struct HeaderCase {
    const char* name;
    QByteArray bytes;
    QStringList header;
    char separator;
    QStringList firstRow;
    int skipped;
};

class CsvHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(CsvHeaderTest, ThePreviewAndTheImportTakeTheSameHeader) {
    ImportRig rig;
    const QString path = rig.write(GetParam().bytes);
    const CsvPreview preview = CsvPreview::load(path);
    ASSERT_TRUE(preview.error.isEmpty()) << qPrintable(preview.error);
    EXPECT_EQ(preview.header, GetParam().header);
    EXPECT_EQ(preview.separator, GetParam().separator);
    EXPECT_EQ(preview.rows.value(0), GetParam().firstRow);
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, path, {FullName}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.preambleSkipped, GetParam().skipped);
    EXPECT_EQ(result.imported, preview.rows.size());
    EXPECT_EQ(rig.contacts().at(0).text("Name"), GetParam().firstRow.value(0));
}

const QByteArray kNineNoteLines = QByteArray("x\n").repeated(9);

INSTANTIATE_TEST_SUITE_P(
    Files, CsvHeaderTest,
    ::testing::Values(
        HeaderCase{"noteAbove",
                   "Notes:\n\"A note, with commas, over\ntwo lines\"\n\nFirst Name,Last Name,Email Address\n"
                   "Ada,Lovelace,ada@example.org\n",
                   {"First Name", "Last Name", "Email Address"},
                   ',',
                   {"Ada", "Lovelace", "ada@example.org"},
                   3},
        HeaderCase{"semicolonsBelowATitle",
                   "Adressbuch, privat\r\n\r\nVorname;Nachname\r\nAnn;Lee\r\n",
                   {"Vorname", "Nachname"},
                   ';',
                   {"Ann", "Lee"},
                   2},
        HeaderCase{
            "lastLineLookedAt", kNineNoteLines + "Name,City\nAnn,Oslo\n", {"Name", "City"}, ',', {"Ann", "Oslo"}, 9},
        // A spreadsheet's own column names are its header, whatever its lines hold.
        HeaderCase{"unknownNames", "Kunde,Ort\nAnn,Oslo\nBo,Bergen\n", {"Kunde", "Ort"}, ',', {"Ann", "Oslo"}, 0},
        HeaderCase{"unknownNamesInUtf16",
                   utf16(QStringLiteral("Kunde,Ort\r\nAnn,Oslo\r\n"), QStringEncoder::Utf16LE),
                   {"Kunde", "Ort"},
                   ',',
                   {"Ann", "Oslo"},
                   0},
        HeaderCase{
            "knownNamesInALineOfData", "Kunde,Ort\nName,City\nAnn,Oslo\n", {"Kunde", "Ort"}, ',', {"Name", "City"}, 0},
        HeaderCase{"aLineOfDataBeforeKnownNames",
                   "Report\nAnn,Oslo,1\nName,City,Phone\n",
                   {"Report"},
                   ',',
                   {"Ann", "Oslo", "1"},
                   0},
        HeaderCase{
            "knownNamesPastTheLinesLookedAt", "x\n" + kNineNoteLines + "Name,City\nAnn,Oslo\n", {"x"}, ',', {"x"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnMatch, AColumnWithValuesBeatsAnEmptyOneOfABetterName) {
    const QStringList header = {"Name", "Home Phone", "Primary Phone", "E-mail Address"};
    const QList<QStringList> rows = {{"Ann", "", "555 1", "a@x.org"}, {"Bob", " ", "555 2", ""}};
    EXPECT_EQ(ColumnMatch::match(header, rows), QList<int>({FullName, Unused, Telephone, EMail}));
    // With no values anywhere, the better name wins as before.
    EXPECT_EQ(ColumnMatch::match(header, {}), QList<int>({FullName, Telephone, Unused, EMail}));
}

// What an import did is told: lines of nothing but blanks make no contact, and values longer than
// their fields are counted as they are cut.
TEST(CsvImport, TheSummaryCountsCutValuesAndSkippedEmptyLines) {
    ImportRig rig;
    const QByteArray longName(150, 'n');
    const QString path = rig.write("Name,City\r\n" + longName + ",Oslo\r\n\r\n , \r\nBob,Bergen\r\n");
    const CsvImport::Result result = CsvImport::importFile(rig.document, *rig.folder, path, {FullName, City}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.valuesCut, 1);
    EXPECT_EQ(result.emptySkipped, 2);
    EXPECT_EQ(result.summary(),
              QStringLiteral("Imported 2 contacts. 1 value was cut to fit its field. 2 empty lines made no contact."));
    EXPECT_EQ(rig.contacts().at(0).text("Name").size(), ImportTarget::maxLength(FullName));
}

// Outlook, Google and Thunderbird give the name in parts; without a whole name they make it, in the
// order the user's language writes names.
TEST(CsvImport, NamePartsMakeTheNameInTheLanguagesOrder) {
    ImportRig rig;
    const QString path = rig.write("First Name,Middle Name,Last Name,E-mail Address\r\nAnn,B.,Smith,a@x.org\r\n"
                                   ",,Lone,\r\n");
    const QList<int> tags = ColumnMatch::match(CsvPreview::load(path).header);
    EXPECT_EQ(tags, QList<int>({FirstName, MiddleName, LastName, EMail}));
    ASSERT_TRUE(CsvImport::importFile(rig.document, *rig.folder, path, tags, kToday).ok());
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    ASSERT_TRUE(CsvImport::importFile(rig.document, *rig.folder, path, tags, kToday).ok());
    QLocale::setDefault(before);
    const std::vector<ContactRecord> contacts = rig.contacts();
    ASSERT_EQ(contacts.size(), 4u);
    EXPECT_EQ(contacts[0].text("Name"), QStringLiteral("Ann B. Smith"));
    EXPECT_EQ(contacts[1].text("Name"), QStringLiteral("Lone"));
    EXPECT_EQ(contacts[2].text("Name"), QStringLiteral("Smith Ann B."));
    // A whole name, where the file has one, is taken as it stands.
    const QString whole =
        rig.write("Name,First Name,Last Name\r\nDr. Ann Smith,Ann,Smith\r\n", QStringLiteral("w.csv"));
    ASSERT_TRUE(CsvImport::importFile(rig.document, *rig.folder, whole, {FullName, FirstName, LastName}, kToday).ok());
    EXPECT_EQ(rig.contacts().back().text("Name"), QStringLiteral("Dr. Ann Smith"));
}

TEST(CsvImport, CompanyJobTitleAndDepartmentHaveTargets) {
    ImportRig rig;
    const QString path = rig.write("Name,Company,Job Title,Department,Title\r\nAnn,Acme,Buyer,Sales,Dr.\r\n");
    const QList<int> tags = ColumnMatch::match(CsvPreview::load(path).header);
    EXPECT_EQ(tags, QList<int>({FullName, Company, JobTitle, Department, Unused})) << "Outlook's Title is Mr. or Dr.";
    ASSERT_TRUE(CsvImport::importFile(rig.document, *rig.folder, path, tags, kToday).ok());
    const ContactRecord ann = rig.contacts().at(0);
    EXPECT_EQ(ann.text("CompanyName") + u'|' + ann.text("JobTitle") + u'|' + ann.text("Department"),
              QStringLiteral("Acme|Buyer|Sales"));
}

// Notes over several lines, as Google, Outlook and Thunderbird write them, become the contact's
// notes; a contact without them gets none.
TEST(CsvImport, NotesOverSeveralLinesBecomeTheContactsNotes) {
    ImportRig rig;
    const QString path = rig.write("Name,Notizen\r\nAnn,\"Met at the fair\nLikes tea, not \"\"coffee\"\"\"\r\nBo,\r\n");
    const QList<int> tags = ColumnMatch::match(CsvPreview::load(path).header);
    EXPECT_EQ(tags, QList<int>({FullName, Notes}));
    ASSERT_TRUE(CsvImport::importFile(rig.document, *rig.folder, path, tags, kToday).ok());
    const std::vector<ContactRecord> contacts = rig.contacts();
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(VCardNotes::toPlainText(contacts[0].list(ListSlot::Notes)),
              QStringLiteral("Met at the fair\nLikes tea, not \"coffee\""));
    EXPECT_GT(contacts[0].integer("NumOfNotes"), 0);
    EXPECT_TRUE(contacts[1].list(ListSlot::Notes).isEmpty());
    EXPECT_EQ(contacts[1].integer("NumOfNotes"), 0);
}

// Each entry as "Label: value", with " *" after the contact's default.
QStringList labelled(const ContactRecord& r, ListSlot slot, const char* valueField) {
    QStringList list;
    for (const ListEntry& e : r.entries(slot))
        list << e.text("LabelName") + QLatin1String(": ") + e.text(valueField) +
                    (r.isDefaultEntry(slot, e) ? QLatin1String(" *") : QLatin1String(""));
    return list;
}

QString addressText(const ListEntry& e) {
    QStringList parts;
    for (const char* field : {"Street1", "Street2", "Street3", "City", "State", "ZipCode", "Country"})
        if (!e.text(field).isEmpty())
            parts << e.text(field);
    return e.text("LabelName") + QLatin1String(": ") + parts.join(QLatin1String(", "));
}

// What an imported contact holds, a line per value, for comparing with what a file gave.
QStringList described(const ContactRecord& c) {
    QStringList lines = {QLatin1String("name: ") + c.text("Name")};
    if (const QString born = CsvDate::text(c.date("DateOfBirth")); !born.isEmpty())
        lines << QLatin1String("born: ") + born;
    QStringList work = {c.text("CompanyName"), c.text("JobTitle"), c.text("Department")};
    work.removeAll(QString());
    if (!work.isEmpty())
        lines << QLatin1String("works: ") + work.join(QLatin1String(" / "));
    for (const auto& [slot, name] : {std::pair{ListSlot::Home, "home: "}, std::pair{ListSlot::Work, "work: "}})
        for (const ListEntry& e : c.entries(slot))
            lines << QLatin1String(name) + addressText(e);
    const auto add = [&lines](const char* kind, const QStringList& entries) {
        for (const QString& e : entries)
            lines << QLatin1String(kind) + e;
    };
    add("phone: ", labelled(c, ListSlot::Telephone, "TelephoneNumber"));
    add("email: ", labelled(c, ListSlot::EMails, "EMailAddress"));
    add("web: ", labelled(c, ListSlot::URLs, "URLAddress"));
    for (const ListEntry& e : c.entries(ListSlot::Dates))
        lines << QLatin1String("date: ") + e.text("LabelName") + QLatin1String(": ") + CsvDate::text(e.date("Date"));
    if (const QString notes = VCardNotes::toPlainText(c.list(ListSlot::Notes)); !notes.isEmpty())
        lines << QLatin1String("notes: ") + notes;
    return lines;
}

TEST(ImportedContact, EveryChannelAddressAndDateTargetFillsItsPlace) {
    const ContactRecord r =
        contactOf("Ann,a@x.org,b@x.org,c@x.org,1,2,3,4,5,6,7,8,1 Mill Rd,Floor 2,Wing B,York,Yorks,YO1,UK,1985-03-07,"
                  "2010-06-12",
                  {FullName,    EMail,      EMail2,        EMail3,         Telephone,   Fax,         Mobile,
                   Telephone2,  Telephone3, WorkTelephone, OtherTelephone, Pager,       WorkStreet1, WorkStreet2,
                   WorkStreet3, WorkCity,   WorkState,     WorkZip,        WorkCountry, Birthday,    Anniversary});
    EXPECT_EQ(described(r),
              QStringList({"name: Ann", "born: 1985-03-07",
                           "work: Address: 1 Mill Rd, Floor 2, Wing B, York, Yorks, YO1, UK", "phone: Telephone: 1 *",
                           "phone: Fax: 2", "phone: Mobile: 3", "phone: Telephone: 4", "phone: Telephone: 5",
                           "phone: Work: 6", "phone: Other: 7", "phone: Pager: 8", "email: EMail 1: a@x.org *",
                           "email: EMail 2: b@x.org", "email: EMail 3: c@x.org", "date: Anniversary: 2010-06-12"}));
    // The counts agree with the lists, as the editor and the card pages read them.
    EXPECT_EQ(r.integer("NumOfTelNumbers"), 8);
    EXPECT_EQ(r.integer("NumOfEMailAddresses"), 3);
    EXPECT_EQ(r.integer("NumOfWorkAddresses"), 1);
    EXPECT_EQ(r.integer("NumOfSpecialDates"), 1);
    EXPECT_EQ(r.integer("NumOfHomeAddresses"), 0);
}

// A type column right before a value labels that value's entry; "*" marks the default, as Google
// writes it. A label column before nothing that makes an entry labels nothing.
TEST(ImportedContact, ALabelColumnLabelsTheEntryRightAfterIt) {
    const ContactRecord r = contactOf("Mobile,555,b@y.org,* Work,a@x.org,Wedding,2001-06-14,Office,1 Mill Rd,Cell,Ann",
                                      {NextLabel, Telephone, EMail, NextLabel, EMail2, NextLabel, Anniversary,
                                       NextLabel, WorkStreet1, NextLabel, FullName});
    EXPECT_EQ(described(r),
              QStringList({"name: Ann", "work: Office: 1 Mill Rd", "phone: Mobile: 555 *", "email: EMail 1: b@y.org",
                           "email: Work: a@x.org *", "date: Wedding: 2001-06-14"}));
}

// A date that is no date is left out, never guessed, and the summary says how many were.
TEST(CsvImport, DatesThatAreNoDateAreLeftOutAndCounted) {
    ImportRig rig;
    const QString path = rig.write("Name,Birthday,Anniversary\r\nA,yesterday,2001-01-01\r\nB,1.1.2000,soon\r\n"
                                   "C,0/0/00,\r\nD,31/31/1999,\r\n");
    const CsvImport::Result result =
        CsvImport::importFile(rig.document, *rig.folder, path, {FullName, Birthday, Anniversary}, kToday);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.imported, 4);
    EXPECT_EQ(result.summary(), QStringLiteral("Imported 4 contacts. 2 Birthday values are no date and were left "
                                               "out. 1 Anniversary value is no date and was left out."));
    const std::vector<ContactRecord> contacts = rig.contacts();
    EXPECT_EQ(described(contacts[0]), QStringList({"name: A", "date: Anniversary: 2001-01-01"}));
    EXPECT_EQ(described(contacts[1]), QStringList({"name: B", "born: 2000-01-01"}));
    EXPECT_EQ(described(contacts[2]), QStringList({"name: C"}));
}

// Files as the usual address books export them: Match columns finds every column the contact
// needs, and the import gives the first contact whole.
struct ExportedFileCase {
    const char* file;
    QStringList firstContact;
    const char* summary;
    QLocale::Language language = QLocale::English; // the user's, which orders the name parts
};

// Sets the user's language for as long as it lives.
class LanguageForTest {
public:
    explicit LanguageForTest(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~LanguageForTest() { QLocale::setDefault(m_before); }
    LanguageForTest(const LanguageForTest&) = delete;
    LanguageForTest& operator=(const LanguageForTest&) = delete;

private:
    QLocale m_before;
};

class ExportedFileTest : public ::testing::TestWithParam<ExportedFileCase> {};

TEST_P(ExportedFileTest, MatchColumnsImportsTheContactWhole) {
    const LanguageForTest language(GetParam().language);
    ImportRig rig;
    const QString path = QStringLiteral(QUORVIN_TEST_DATA "/csv/") + QLatin1String(GetParam().file);
    const CsvPreview preview = CsvPreview::load(path);
    ASSERT_TRUE(preview.error.isEmpty()) << qPrintable(preview.error);
    const QList<int> tags = ColumnMatch::match(preview.header, preview.rows);
    const CsvImport::Result result =
        CsvImport::importFile(rig.document, *rig.folder, path, tags, kToday, {}, preview.separator, preview.encoding);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.summary(), QLatin1String(GetParam().summary));
    EXPECT_EQ(described(rig.contacts().at(0)), GetParam().firstContact);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ExportedFileTest,
    ::testing::Values(
        ExportedFileCase{"outlook-de.csv",
                         {"name: Jürgen Weiß", "born: 1985-03-07", "works: Müller & Söhne GmbH / Einkäufer / Einkauf",
                          "home: Address: Gartenweg 2, Köln, 50667, Deutschland",
                          "work: Address: Hauptstraße 5, München, Bayern, 80331, Deutschland",
                          "phone: Telephone: +49 221 987654 *", "phone: Mobile: +49 170 1234567",
                          "phone: Work: +49 89 123456", "email: EMail 1: juergen@mueller.example *",
                          "email: EMail 2: j.weiss@privat.example", "notes: Mag Kaffee"},
                         "Imported 2 contacts."},
        ExportedFileCase{"outlook-fr.csv",
                         {"name: Hélène Dubois", "born: 1975-12-25", "works: Boulangerie Dubois / Gérante",
                          "work: Address: 12 rue de la Paix, Paris, 75002, France", "phone: Mobile: 06 12 34 56 78 *",
                          "phone: Work: 01 42 00 00 01", "email: EMail 1: helene@dubois.example *",
                          "email: EMail 2: h.dubois@perso.example", "email: EMail 3: hd@autre.example",
                          "date: Anniversary: 2001-06-14"},
                         "Imported 1 contact."},
        ExportedFileCase{"google.csv",
                         {"name: Ann B. Lee", "born: --03-07", "works: Acme / Buyer / Sales",
                          "home: Address: 1 Main St, Springfield, IL, 62701, USA", "phone: Mobile: +1 555 0100 *",
                          "phone: Work: +1 555 0101", "phone: Home Fax: +1 555 0102", "email: Home: ann@home.example",
                          "email: Work: ann@acme.example *", "web: Profile: https://ann.example *",
                          "date: Anniversary: 2010-06-12", "notes: Met at the fair"},
                         "Imported 2 contacts. 1 Birthday value is no date and was left out."},
        ExportedFileCase{"google-old.csv",
                         {"name: Raj Patel", "born: 1979-10-31", "works: Initrode / Manager",
                          "phone: Mobile: +44 7700 900123 *", "phone: Work: +44 20 7946 0000",
                          "email: Home: raj@home.example *", "email: Work: raj@work.example"},
                         "Imported 1 contact."},
        ExportedFileCase{"thunderbird.csv",
                         {"name: Zoë Ærø", "born: 1990-11-02", "works: Ærø Design / Designer",
                          "home: Address: Strandvej 1, Køge, 4600, Denmark",
                          "work: Address: Havnegade 9, 3. sal, København, 1058, Denmark",
                          "phone: Telephone: +45 4444 0000 *", "phone: Mobile: +45 2222 0000",
                          "phone: Work: +45 3333 0000", "phone: Pager: +45 5555 0000",
                          "email: EMail 1: zoe@example.org *", "email: EMail 2: zoe@work.example",
                          "web: URL: https://zoe.example *"},
                         "Imported 1 contact."},
        ExportedFileCase{"linkedin.csv",
                         {"name: Kim Park", "works: Globex / Engineer", "email: EMail 1: kim@park.example *",
                          "web: URL: https://www.linkedin.com/in/kimpark *"},
                         "Imported 1 contact."},
        // LinkedIn writes a note above its header.
        ExportedFileCase{"linkedin-connections.csv",
                         {"name: Ada Lovelace", "works: Analytical Engines / Engineer",
                          "email: EMail 1: ada@example.org *", "web: URL: https://www.linkedin.com/in/ada *"},
                         "Imported 2 contacts. 3 lines before the header were skipped."},
        ExportedFileCase{"outlook-ja.csv",
                         {"name: 山田 太郎", "born: 1985-03-07", "works: 山田商事株式会社 / 課長 / 営業部",
                          "home: Address: 桜町2-3, 横浜市, 神奈川県, 220-0001, 日本",
                          "work: Address: 丸の内1-1-1, 千代田区, 東京都, 100-0005, 日本",
                          "phone: Telephone: 045-123-4567 *", "phone: Fax: 03-1234-5679",
                          "phone: Mobile: 090-1234-5678", "phone: Work: 03-1234-5678",
                          "email: EMail 1: taro@yamada.example *", "email: EMail 2: taro@home.example",
                          "web: URL: https://yamada.example *", "date: Anniversary: 2010-06-12", "notes: お茶が好き"},
                         "Imported 2 contacts.",
                         QLocale::Japanese},
        ExportedFileCase{"apple.csv",
                         {"name: Lee Chen", "born: 1988-02-29", "works: Initech / Analyst / Finance",
                          "work: Address: 500 Market St, San Francisco, CA, 94105, USA", "phone: Mobile: +1 555 0200 *",
                          "phone: Work: +1 555 0201", "email: EMail 1: lee@home.example *",
                          "email: EMail 2: lee@initech.example"},
                         "Imported 1 contact."}),
    [](const auto& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
