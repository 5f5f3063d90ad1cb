/*
 * Drives the card renderer with small templates and compares the HTML it gives back. CardFixture
 * holds a sample contact, the details loaded from it and fixed settings; render() sends a whole
 * page through the engine, while value() asks for a single key. The page cases sit in three
 * tables, for markers, list blocks and value formats, and the other card tests change the record
 * or settings first. A test that appends a list entry loads the details again before rendering.
 * The last tests read keys from markers and renumber picture sources.
 */
#include "core/card/RecordCardEngine.h"
#include "core/card/CardContactPictures.h"
#include "core/card/CardFieldValue.h"
#include "core/card/CardLine.h"
#include "core/card/CardListKind.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Ages are counted from this fixed day, so the expected texts do not change with the clock.
const QDate kToday(2024, 6, 15); // a Saturday

// A fraction of a day is kept, and a negative count gives a date after today, which the age test
// uses.
double daysAgo(double days) {
    return DayNumber::fromDate(kToday) - days;
}

// The country, area and number are kept apart because an entry counts as the default telephone by
// comparing these parts with the contact's own Def fields.
ListEntry phone(const char* label, const char* country, const char* area, const char* number) {
    ListEntry e(Layouts::phoneEntry);
    e.setText("LabelName", QString::fromLatin1(label));
    e.setText("CountryCode", QString::fromLatin1(country));
    e.setText("AreaCode", QString::fromLatin1(area));
    e.setText("TelephoneNumber", QString::fromLatin1(number));
    return e;
}

// The layout is passed in since children and relatives have layouts of their own but share these
// three fields. A birth of 0 stands for no date.
ListEntry familyMember(const RecordLayout& layout, const char* label, const char* name, double birth) {
    ListEntry e(layout);
    e.setText("LabelName", QString::fromLatin1(label));
    e.setText("Name", QString::fromLatin1(name));
    e.setDate("DateOfBirth", birth);
    return e;
}

// A from date later than the to date is stored as given, and a to date of 0 leaves the holiday
// open.
ListEntry holiday(const char* label, double from, double to) {
    ListEntry e(Layouts::holidayEntry);
    e.setText("LabelName", QString::fromLatin1(label));
    e.setDate("DateFrom", from);
    e.setDate("DateTo", to);
    return e;
}

// The value stays a long double up to the record, so that amounts such as 1.10 add up to exact
// cents on the card.
ListEntry ownership(const char* label, long double value) {
    ListEntry e(Layouts::ownershipEntry);
    e.setText("LabelName", QString::fromLatin1(label));
    e.setMoney("Value", value);
    return e;
}

ListEntry image(const char* file) {
    ListEntry e(Layouts::imageEntry);
    e.setText("FileName", QString::fromLatin1(file));
    return e;
}

// One contact with something in most lists and nothing in e-mails.
ContactRecord sampleContact() {
    // Many expected texts below are derived from these values, so a change here has to be followed
    // through the tables.
    ContactRecord r;
    r.setText("Name", QStringLiteral("Ann Lee"));
    // Blanks alone count as an empty value and show as &nbsp;, while the leading blanks of the
    // description below are kept.
    r.setText("Nickname", QStringLiteral("   "));
    r.setText("Description", QStringLiteral("  Friend"));
    r.setText("Currency", QStringLiteral("EUR"));
    // These three parts match the first telephone entry below and no other, which is what makes
    // that entry the default.
    r.setText("DefCountryCode", QStringLiteral("44"));
    r.setText("DefAreaCode", QStringLiteral("20"));
    r.setText("DefTelephoneNumber", QStringLiteral("7946 0000"));
    r.setInteger("FolderId", 101);
    r.setSelected(true);
    r.setMoney("Salary", 1234.5L);
    r.setMoney("OtherIncome", 100);
    r.setMoney("Cash", -2500.25L);
    r.setMoney("Assets", 1000000);
    // The half year keeps the age well away from a birthday, so it reads 40 yrs whatever way the
    // year length is rounded.
    r.setDate("DateOfBirth", daysAgo(40.5 * 365.25));
    r.setDate("DateEntered", DayNumber::fromDate(QDate(2003, 1, 7)));
    r.setInteger("NumOfTelNumbers", 3);

    ListEntry home(Layouts::addressEntry);
    home.setText("LabelName", QStringLiteral("Main"));
    home.setText("Street1", QStringLiteral("1 High St"));
    home.setText("City", QStringLiteral("London"));
    r.appendEntry(ListSlot::Home, home);

    r.appendEntry(ListSlot::Telephone, phone("Home", "44", "20", "7946 0000"));
    // The number is the same as the default one, so this entry proves that the area code is
    // compared too.
    r.appendEntry(ListSlot::Telephone, phone("Office", "44", "21", "7946 0000")); // other area code
    r.appendEntry(ListSlot::Telephone, phone("Mobile", "", "", "07700 900"));

    ListEntry icq(Layouts::icqEntry);
    icq.setText("Description", QStringLiteral("12345"));
    r.appendEntry(ListSlot::ICQs, icq);

    // The ages lie on both sides of one year: 364 days shows nothing, 400 days shows 1 yr, and the
    // third child has no date at all.
    r.appendEntry(ListSlot::Children, familyMember(Layouts::childEntry, "Girl", "Mia", daysAgo(364)));
    r.appendEntry(ListSlot::Children, familyMember(Layouts::childEntry, "Boy", "Leo", daysAgo(400)));
    r.appendEntry(ListSlot::Children, familyMember(Layouts::childEntry, "Unknown", "Kim", 0));
    r.appendEntry(ListSlot::Relatives, familyMember(Layouts::relativeEntry, "Mother", "Eve", daysAgo(70 * 365.25)));

    const double start = DayNumber::fromDate(QDate(2024, 8, 1));
    // Both ends of a holiday count, so the same day twice is 1 day. The reversed one spans 9 days
    // between its dates and gives 10, and the open one shows no days.
    r.appendEntry(ListSlot::Holidays, holiday("One day", start, start));
    r.appendEntry(ListSlot::Holidays, holiday("Reversed", start + 9, start));
    r.appendEntry(ListSlot::Holidays, holiday("Open", start, 0));

    // The three values add up to 6.60, the figure expected for TotalOwnerships.
    r.appendEntry(ListSlot::Ownerships, ownership("Car", 1.10L));
    r.appendEntry(ListSlot::Ownerships, ownership("Bike", 2.20L));
    r.appendEntry(ListSlot::Ownerships, ownership("Boat", 3.30L));

    // Two entries make an images block run twice, even though the keys of an image show nothing
    // there.
    r.appendEntry(ListSlot::Images, image("a.jpg"));
    r.appendEntry(ListSlot::Images, image("b.jpg"));
    return r;
}

class CardFixture {
protected:
    CardFixture() {
        // The separators and the dollar sign come from this locale, so it is fixed instead of
        // taken from the machine.
        settings.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        settings.today = kToday;
        settings.imagesFolder = QStringLiteral("/data/Data/Images/");
        // This runs in the body, when record has already been filled by its member initializer. An
        // entry appended to the record later needs another load.
        details.load(record);
    }

    // Built anew for each call, so a change a test has made to the record or the settings is seen
    // by the next render.
    CardInputs inputs() const { return {record, details, settings}; }

    // Renders a template written with "\n" between lines; the result is given back the same way.
    QString render(const QString& page) const {
        // The page is cut at each line feed and every line comes back with its own line end, so a
        // template without a final line feed still gives text that ends with one.
        const QString html = RecordCardEngine::renderCardPage(page.split(QLatin1Char('\n')), inputs());
        // The real line end is checked here, before the next step turns CR LF into the short form
        // that the tables use.
        EXPECT_TRUE(html.isEmpty() || html.endsWith(QLatin1String("\r\n")));
        return QString(html).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    }

    // The kind goes over as a plain int because cardFieldValue also accepts a number that is no
    // known list, as a later test does with kUnknown.
    QString value(bool inList, CardListKind kind, int index, const char* key) const {
        return cardFieldValue(inList, static_cast<int>(kind), index, QString::fromLatin1(key), inputs());
    }

    ContactRecord record = sampleContact();
    FocusedContactDetails details;
    CardSettings settings;
};

// The page and the expected text both use a bare line feed between lines, and render() translates
// on the way in and out.
struct PageCase {
    const char* what;
    const char* page;
    const char* expected;
};

// GoogleTest finds this by the argument's type and names a failing case by its description instead
// of its bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.what;
}

class RecordCardPageTest : public CardFixture, public ::testing::TestWithParam<PageCase> {};

TEST_P(RecordCardPageTest, rendersTemplate) {
    const PageCase& c = GetParam();
    const QString html = render(QString::fromUtf8(c.page));
    EXPECT_EQ(html, QString::fromUtf8(c.expected)) << c.what << "\ngot: " << qPrintable(html);
}

// The marker word is matched in any letter case but the key is not, so name finds nothing where
// Name does. Replacing a found marker also takes its repeats in other letter cases, which is why
// |~FIELD=name| after |~Field=Name| still shows Ann Lee. Two markers cannot share a bar: once the
// first has used it up, the rest has no opening bar and stays as text.
const PageCase kMarkerCases[] = {
    {"marker word in other case", "<b>|~field=Name|</b>", "<b>Ann Lee</b>\n"},
    {"key in other case", "[|~Field=name|]", "[&nbsp;]\n"},
    {"same marker twice", "|~Field=Name| and |~Field=Name|", "Ann Lee and Ann Lee\n"},
    {"repeat in other letter case takes the first key", "|~Field=Name| |~FIELD=name|", "Ann Lee Ann Lee\n"},
    {"two markers of different lengths", "|~Field=DefAreaCode|-|~Field=Name|-|~Field=DefCountryCode|",
     "20-Ann Lee-44\n"},
    {"only blanks", "[|~Field=Nickname|]", "[&nbsp;]\n"},
    {"leading blanks kept", "[|~Field=Description|]", "[  Friend]\n"},
    {"quoted key", "|~Field=\"Name\"|", "Ann Lee\n"},
    {"quote of the other kind closes", "|~Field= 'Name\"|", "Ann Lee\n"},
    {"blanks before the key", "|~Field=  Name|", "Ann Lee\n"},
    {"key ends at a character outside the set", "|~Field=Name Extra|", "Ann Lee\n"},
    {"key with path characters", "|~Field=a/b:c\\d|", "&nbsp;\n"},
    {"unclosed marker leaves the rest", "|~Field=Name| |~Field=Name", "Ann Lee |~Field=Name\n"},
    {"closing bar shared with the next marker", "|~Field=Name|~Field=Name|", "Ann Lee~Field=Name|\n"},
    {"unknown key", "|~Field=Nothing|", "&nbsp;\n"},
    {"bookkeeping fields are not keys", "|~Field=Selected|,|~Field=FolderId|", "&nbsp;,&nbsp;\n"},
    {"integer field", "|~Field=NumOfTelNumbers|", "3\n"},
    {"list item word passes", "|~ListItem~| x", "|~ListItem~| x\n"},
    {"lines and CR LF", "a\n\nb", "a\n\nb\n"},
};
INSTANTIATE_TEST_SUITE_P(Markers, RecordCardPageTest, ::testing::ValuesIn(kMarkerCases));

// A block is rendered once for each entry, and each pass ends its own line. An empty or unknown
// list still gets one pass, in which Currency is the one key with a value. In the home case two
// names match on one line and the last, Telephone, decides, so there are three passes. In the
// final case LabelName is replaced wherever it occurs, including where it opens on the closing bar
// of RecNum, and RecNum is then left as plain text.
const PageCase kBlockCases[] = {
    {"telephone block over three entries",
     "<ul>\n|~ListStart.Telephone~|<li>|~Field=RecNum|. |~Field=LabelName| |~Field=Default|\n</li>|~ListEnd~|\n</ul>",
     "<ul>\n<li>1. Home Yes\n</li>\n<li>2. Office &nbsp;\n</li>\n<li>3. Mobile &nbsp;\n</li>\n</ul>\n"},
    {"block on one line", "|~ListStart.Telephone~|[|~Field=TelephoneNumber|]|~ListEnd~|",
     "[7946 0000]\n[7946 0000]\n[07700 900]\n"},
    {"empty list gives one pass with only the currency",
     "|~ListStart.EMails~|[|~Field=RecNum|,|~Field=EMailAddress|,|~Field=Currency|]|~ListEnd~|",
     "[&nbsp;,&nbsp;,EUR]\n"},
    {"images block once per image, only the currency",
     "|~listStart.images~|[|~Field=FileName|,|~Field=RecNum|,|~Field=Currency|]|~listend~|",
     "[&nbsp;,&nbsp;,EUR]\n[&nbsp;,&nbsp;,EUR]\n"},
    {"currency in a home block with entries", "|~ListStart.Home~|[|~Field=City|,|~Field=Currency|]|~ListEnd~|",
     "[London,&nbsp;]\n"},
    {"currency in a telephone block", "|~ListStart.Telephone~||~Field=Currency||~ListEnd~|", "EUR\nEUR\nEUR\n"},
    {"record key inside a block gives nothing", "|~ListStart.Home~|[|~Field=Name|]|~ListEnd~|", "[&nbsp;]\n"},
    {"unterminated block drops the rest", "top\n|~ListStart.Telephone~|\n|~Field=RecNum|\nbottom", "top\n"},
    {"stray list end removed, line kept", "a|~ListEnd~|b |~Field=Name|", "ab Ann Lee\n"},
    {"last matching list name wins", "|~ListStart.Home~| .Telephone~|[|~Field=RecNum|]|~ListEnd~|",
     " .Telephone~|[1]\n .Telephone~|[2]\n .Telephone~|[3]\n"},
    {"unknown list: one pass, its marker stays", "|~ListStart.Pets~|[|~Field=Name|,|~Field=Currency|]|~ListEnd~|",
     "|~ListStart.Pets~|[&nbsp;,EUR]\n"},
    {"second list start discards the open block",
     "|~ListStart.Home~|lost\n|~ListStart.ICQs~||~Field=Description|\n|~ListEnd~|", "12345\n\n"},
    {"ages of children", "|~ListStart.Children~||~Field=Gender| |~Field=Name| [|~Field=Age|]|~ListEnd~|",
     "Girl Mia [&nbsp;]\nBoy Leo [1 yr]\nUnknown Kim [&nbsp;]\n"},
    {"relation of relatives", "|~ListStart.Relatives~||~Field=Relation|=|~Field=LabelName| |~Field=Gender||~ListEnd~|",
     "Mother=Mother &nbsp;\n"},
    {"holiday days", "|~ListStart.Holidays~||~Field=LabelName|: |~Field=Days||~ListEnd~|",
     "One day: 1\nReversed: 10\nOpen: &nbsp;\n"},
    {"ownership values", "|~ListStart.Ownerships~||~Field=Value| |~Field=Currency||~ListEnd~|",
     "1.10 EUR\n2.20 EUR\n3.30 EUR\n"},
    {"entry number is not a key", "|~ListStart.Telephone~||~Field=EntryNumber||~ListEnd~|", "&nbsp;\n&nbsp;\n&nbsp;\n"},
    {"a repeat opening on another marker's closing bar, in every pass",
     "|~ListStart.Telephone~||~Field=LabelName||~Field=RecNum|~Field=LabelName||~ListEnd~|",
     "Home|~Field=RecNumHome\nOffice|~Field=RecNumOffice\nMobile|~Field=RecNumMobile\n"},
};
INSTANTIATE_TEST_SUITE_P(Blocks, RecordCardPageTest, ::testing::ValuesIn(kBlockCases));

// The sums follow from the sample contact: income is 1,234.50 + 100 = 1,334.50, and net worth is
// 1,000,000 - 2,500.25 = 997,499.75, without the 6.60 of the ownerships. Money that was not set
// shows 0.00, while a date that was not set shows as blank.
const PageCase kValueCases[] = {
    {"money with separators", "|~Field=Salary| |~Field=Cash| |~Field=Assets|", "1,234.50 -2,500.25 1,000,000.00\n"},
    {"computed money", "|~Field=TotalIncome| |~Field=TotalNetworth| |~Field=TotalOwnerships|",
     "1,334.50 997,499.75 6.60\n"},
    {"zero money", "|~Field=MarketValue|", "0.00\n"},
    {"age of the contact", "|~Field=Age|", "40 yrs\n"},
    {"date in the card's style", "|~Field=DateEntered|", "Tue 7 Jan 03\n"},
    {"no date", "[|~Field=LastSeen|]", "[&nbsp;]\n"},
    {"currency of the contact", "|~Field=Currency|", "EUR\n"},
    {"logo path without a logo", "|~Field=CompanyLogoThumbName|,|~Field=CompanyLogoFileName|",
     "/data/Data/Images/,&nbsp;\n"},
};
INSTANTIATE_TEST_SUITE_P(Values, RecordCardPageTest, ::testing::ValuesIn(kValueCases));

// The same fixture without a parameter, for tests that alter the contact or the settings before
// they render.
class RecordCardEngineTest : public CardFixture, public ::testing::Test {};

// A value is data: it is escaped and never read as a marker, so a value that looks like one neither
// expands nor loops.
TEST_F(RecordCardEngineTest, valuesAreEscapedAndNeverExpanded) {
    record.setText("Name", QStringLiteral("a|~Field=Name|"));
    EXPECT_EQ(render(QStringLiteral("<b>|~Field=Name|</b>")), QStringLiteral("<b>a|~Field=Name|</b>\n"));

    // The inserted text looks just like the second marker of the template. Only the template's own
    // Nickname marker becomes &nbsp;, so values already put in must be kept out of the search for
    // repeats.
    record.setText("Name", QStringLiteral("|~Field=Nickname|"));
    EXPECT_EQ(render(QStringLiteral("|~Field=Name| |~Field=Nickname|")), QStringLiteral("|~Field=Nickname| &nbsp;\n"));

    record.setText("Name", QStringLiteral("<img src=\"x\"> & |~ListEnd~|"));
    EXPECT_EQ(render(QStringLiteral("|~Field=Name|")),
              QStringLiteral("&lt;img src=&quot;x&quot;&gt; &amp; |~ListEnd~|\n"));
}

// A found marker replaces every occurrence of its text on the line at once, so the repeat of Name that
// opens on the bar closing EmployedSince is replaced and EmployedSince is left without its closing bar.
TEST_F(RecordCardEngineTest, foundMarkerReplacesItsRepeatsBeforeTheSearchGoesOn) {
    // Name2 comes first to show that its marker is not mistaken for Name: the closing bar belongs
    // to the text compared. Name2 is no known key and gives &nbsp;.
    record.setText("Name", QStringLiteral("Ann"));
    EXPECT_EQ(render(QStringLiteral("|~Field=Name2||~Field=Name||~field=EmployedSince|~FIELD=NAME|")),
              QStringLiteral("&nbsp;Ann|~field=EmployedSinceAnn\n"));
}

TEST_F(RecordCardEngineTest, valuesInBlocksAreEscaped) {
    ListEntry mail(Layouts::emailEntry);
    mail.setText("EMailAddress", QStringLiteral("x@y.org\"><script>|~ListStart.Home~|"));
    record.appendEntry(ListSlot::EMails, mail);
    // The constructor loaded the details while the e-mail list was still empty, so they are loaded
    // again to take in the new entry.
    details.load(record);
    // The quote in the address becomes &quot;, which keeps the value inside the href attribute,
    // and the list start within it opens no block.
    EXPECT_EQ(render(QStringLiteral("|~ListStart.EMails~|<a href=\"mailto:|~Field=EMailAddress|\">|~ListEnd~|")),
              QStringLiteral("<a href=\"mailto:x@y.org&quot;&gt;&lt;script&gt;|~ListStart.Home~|\">\n"));
}

TEST_F(RecordCardEngineTest, moneyFollowsTheRegionalSeparators) {
    // The German locale swaps the two separators, so 1,234.50 becomes 1.234,50 for the same
    // record.
    settings.locale = QLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(render(QStringLiteral("|~Field=Salary| |~Field=Assets|")), QStringLiteral("1.234,50 1.000.000,00\n"));
}

TEST_F(RecordCardEngineTest, currencyFromTheRegionalSettingsWhenCustomSymbolIsOff) {
    // With the flag off, the contact's EUR gives way to the locale's sign, outside a list and in
    // each pass of a block alike.
    settings.useCustomCurrencySymbol = false;
    EXPECT_EQ(render(QStringLiteral("|~Field=Currency|")), QStringLiteral("$\n"));
    EXPECT_EQ(render(QStringLiteral("|~ListStart.Telephone~||~Field=Currency||~ListEnd~|")),
              QStringLiteral("$\n$\n$\n"));
}

TEST_F(RecordCardEngineTest, logoKeysWithALogo) {
    record.setText("CompanyLogoFileName", QStringLiteral("acme.bmp"));
    settings.imagesFolder = QStringLiteral("/data/Data/Images"); // no trailing separator given
    // Both keys give the full path here, and the separator missing from the folder is added.
    // Without a logo they differ: the thumb key still gives the bare folder and the other is
    // blank.
    EXPECT_EQ(render(QStringLiteral("|~Field=CompanyLogoThumbName| |~Field=CompanyLogoFileName|")),
              QStringLiteral("/data/Data/Images/acme.bmp /data/Data/Images/acme.bmp\n"));
}

struct AgeCase {
    double birth;
    const char* expected;
};

// Whole years are counted from the distance between the two dates, so 400 days gives 1 yr on
// either side of today. Less than a year gives no text, and neither do the day numbers 0 and 1.
TEST_F(RecordCardEngineTest, ageOfTheContact) {
    const AgeCase cases[] = {
        {daysAgo(364), ""},
        {daysAgo(400), "1 yr"},
        {daysAgo(40.5 * 365.25), "40 yrs"},
        {daysAgo(-400), "1 yr"}, // a birth date in the future counts the same
        {1, ""},
        {0, ""},
    };
    for (const AgeCase& c : cases) {
        // The age is read from the record itself, so the details need no new load between the
        // cases.
        record.setDate("DateOfBirth", c.birth);
        EXPECT_EQ(value(false, CardListKind::Home, 0, "Age"), QString::fromLatin1(c.expected)) << c.birth;
    }
}

struct ValueCase {
    bool inList;
    CardListKind kind;
    int index;
    const char* key;
    const char* expected;
};

// Asks for single keys without a template, which reaches places a page does not, such as index 3
// in a list of three telephones. RecNum is blank there, yet Currency still answers. Home has an
// entry but numbers none, and outside a list there is no number either.
TEST_F(RecordCardEngineTest, fieldValueByListAndIndex) {
    const ValueCase cases[] = {
        {true, CardListKind::Telephone, 0, "Default", "Yes"},
        {true, CardListKind::Telephone, 1, "Default", ""}, // same number, other area code
        {true, CardListKind::Telephone, 3, "RecNum", ""},  // past the last entry
        {true, CardListKind::Telephone, 3, "Currency", "EUR"},
        {true, CardListKind::ICQs, 0, "Default", ""},
        {true, CardListKind::ICQs, 0, "Description", "12345"},
        {true, CardListKind::Home, 0, "RecNum", ""},
        {true, CardListKind::Home, 0, "LabelName", "Main"},
        {true, CardListKind::Work, 0, "Currency", "EUR"}, // no work address: the single pass
        {true, CardListKind::Children, 0, "Relation", ""},
        {true, CardListKind::Relatives, 0, "Gender", ""},
        {true, CardListKind::Ownerships, 2, "Value", "3.30"},
        {true, CardListKind::Ownerships, 2, "Default", ""},
        {true, CardListKind::Images, 0, "Currency", "EUR"},
        {true, CardListKind::Images, 0, "FileName", ""},
        {false, CardListKind::Home, 0, "RecNum", ""},
    };
    for (const ValueCase& c : cases)
        EXPECT_EQ(value(c.inList, c.kind, c.index, c.key), QString::fromLatin1(c.expected)) << c.key << " " << c.index;
    // An unknown list behaves like an empty one: it knows the currency, while Name, a key of the
    // record, gives nothing inside it.
    EXPECT_EQ(cardFieldValue(true, CardListKinds::kUnknown, 0, QStringLiteral("Currency"), inputs()),
              QStringLiteral("EUR"));
    EXPECT_EQ(cardFieldValue(true, CardListKinds::kUnknown, 0, QStringLiteral("Name"), inputs()), QString());
}

// Blanks, tabs and one quote before the key are skipped. After a quote the key may hold blanks and
// even a bar, so an unclosed quote takes the closing bar along and gives a|. Without a quote it
// ends at the first character outside the set, so Name&x gives Name and an accented first letter
// leaves the key empty.
TEST(CardLineTest, readsKeys) {
    const struct {
        const char* marker;
        const char* key;
    } cases[] = {
        {"|~Field=Name|", "Name"},
        {"|~FIELD=Name|", "Name"},
        {"|~Field=\t 'Full Name'|", "Full Name"},
        {"|~Field=\"a|", "a|"},
        {"|~Field=|", ""},
        {"|~Field=Def_1-a.b|", "Def_1-a.b"},
        {"|~Field=Name&x|", "Name"},
        {"|~Field=\u00e9t\u00e9|", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardLine::readKey(QString::fromUtf8(c.marker)), QString::fromUtf8(c.key)) << c.marker;
}

} // namespace

TEST(CardContactPicturesShift, NumberedSourcesMovePastTheContactsBefore) {
    // Starting from -1 shows that the call writes the number itself, also when it finds no
    // picture.
    int usedNumbers = -1;
    const QString page = QStringLiteral("<img src=\"contact-picture:1\"><a href=\"Contact-Picture:1\">x</a>\r\n"
                                        "<img src=\"contact-picture:2\">\r\n<img src=\"images/dot.png\">");
    // With 3 contacts before, number 1 becomes 4 and 2 becomes 5. The prefix is found in any
    // letter case and written back in small letters, and an ordinary image source is left alone.
    EXPECT_EQ(CardContactPictures::shifted(page, 3, &usedNumbers),
              QStringLiteral("<img src=\"contact-picture:4\"><a href=\"contact-picture:4\">x</a>\r\n"
                             "<img src=\"contact-picture:5\">\r\n<img src=\"images/dot.png\">"));
    // Three sources were changed but the answer is 2, because number 1 occurs twice.
    EXPECT_EQ(usedNumbers, 2);
    EXPECT_EQ(CardContactPictures::shifted(QStringLiteral("<p>none</p>"), 3, &usedNumbers),
              QStringLiteral("<p>none</p>"));
    EXPECT_EQ(usedNumbers, 0);
}
