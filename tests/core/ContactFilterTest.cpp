/*
 * Checks which contacts a typed text lets through, where its words are marked in shown text, and
 * how a block's index is kept or abandoned. The filter cases run against one shared list of five
 * people, packed into a block and indexed, and each person is also matched directly so that the
 * two routes must agree. The index test uses version numbers of its own, apart from the 0 that the
 * filter cases pass.
 */
#include "ContactFixtures.h"

#include "core/search/ContactFilter.h"
#include "core/search/ContactFilterIndex.h"

#include <gtest/gtest.h>

namespace {

ContactRecord person(const char* name, const char* nickname = "", const char* company = "", const char* city = "",
                     const char* phone = "", const char* extraMail = "") {
    ContactRecord r;
    r.setText("Name", QString::fromUtf8(name));
    r.setText("Nickname", QString::fromUtf8(nickname));
    r.setText("CompanyName", QString::fromUtf8(company));
    ListEntry home(Layouts::addressEntry);
    home.setText("City", QString::fromUtf8(city));
    r.appendEntry(ListSlot::Home, home);
    ListEntry tel(Layouts::phoneEntry);
    // These codes are the same for everyone, so a typed number must include part of the last field
    // to single out one person.
    tel.setText("CountryCode", QStringLiteral("+44"));
    tel.setText("AreaCode", QStringLiteral("20"));
    tel.setText("TelephoneNumber", QString::fromUtf8(phone));
    r.appendEntry(ListSlot::Telephone, tel);
    ListEntry mail(Layouts::emailEntry);
    mail.setText("EMailAddress", QString::fromUtf8(extraMail));
    r.appendEntry(ListSlot::EMails, mail);
    // Everyone gets this text, so if the filter looked at it, typing "hidden" would let all five
    // through instead of none.
    r.setText("Description", QStringLiteral("hidden words"));
    return r;
}

// Built once and returned by reference. The order matters: position i here is also position i in
// the packed block, and expected names are listed in this order.
const std::vector<ContactRecord>& people() {
    static const std::vector<ContactRecord> all = {
        person("Ada Lindqvist", "Addie", "Analytical Engines Ltd", "London", "7946 0000", "ada@example.org"),
        person("Søren Ærø", "", "Ørsted", "Århus", "5555 1234", "soren@example.dk"),
        person("Дмитрий Волков", "Дима", "", "Москва", "", "dmitri@example.ru"),
        person("José García", "Pepe", "", "Sevilla", "123 4567", ""),
        person("Linda Ada", "", "", "Paris", "", ""),
    };
    return all;
}

// The names the filter lets through, once through the block's index and once contact by contact.
QStringList through(const char* typed) {
    const ContactFilter filter(QString::fromUtf8(typed));
    const auto index = ContactFilterIndex::ofBlock(blockOf(people()), 0);
    // One flag for each contact, in block order, so the loop can use one position for both the
    // flag and the person.
    const std::vector<char> hits = filter.matching(*index);
    QStringList names;
    for (size_t i = 0; i < people().size(); ++i) {
        EXPECT_EQ(hits[i] != 0, filter.matches(people()[i])) << people()[i].text("Name").toStdString();
        if (hits[i])
            names << people()[i].text("Name");
    }
    return names;
}

TEST(ContactFilter, FindsWhatTheListShowsByEveryTypedWord) {
    // Typed words may match in different fields: "garcia sevilla" takes one from the name and one
    // from the city. "ada paris zz" finds two of its words in Linda Ada but fails on the third.
    const struct {
        const char* typed;
        QStringList names;
    } cases[] = {
        {"ada", {QStringLiteral("Ada Lindqvist"), QStringLiteral("Linda Ada")}},      // name, any case
        {"ADA lind", {QStringLiteral("Ada Lindqvist"), QStringLiteral("Linda Ada")}}, // every word, any order
        {"addie", {QStringLiteral("Ada Lindqvist")}},                                 // nickname
        {"soren aero", {QString::fromUtf8("Søren Ærø")}},                             // letters spelled out
        {"orsted", {QString::fromUtf8("Søren Ærø")}},                                 // company
        {"arhus", {QString::fromUtf8("Søren Ærø")}},                                  // city, accents dropped
        {"дима", {QString::fromUtf8("Дмитрий Волков")}},                              // another script's case
        {"москва", {QString::fromUtf8("Дмитрий Волков")}},
        {"example.ru", {QString::fromUtf8("Дмитрий Волков")}},   // e-mail address
        {"7946", {QStringLiteral("Ada Lindqvist")}},             // telephone digits
        {"+44 20 7946 0000", {QStringLiteral("Ada Lindqvist")}}, // spaced as written
        {"4567", {QString::fromUtf8("José García")}},
        {"garcia sevilla", {QString::fromUtf8("José García")}},
        {"hidden", {}},       // the description is not looked at
        {"ada paris zz", {}}, // one word found nowhere
        {"0000 1234", {}},    // digits of two numbers do not join
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(through(c.typed), c.names);
    }
    EXPECT_TRUE(ContactFilter(QStringLiteral("  ")).isEmpty());
}

TEST(ContactFilter, MarksTheWordsWhereTheyStandInShownText) {
    using Range = ContactFilter::Range;
    // A range is a start and a length in the shown text: "Ada" starts at 6 in "Linda Ada" and is 3
    // long.
    EXPECT_EQ(ContactFilter(QStringLiteral("ada")).marksIn(QStringLiteral("Linda Ada")), (std::vector<Range>{{6, 3}}));
    // A letter folded to two letters is marked whole.
    EXPECT_EQ(ContactFilter(QStringLiteral("aer")).marksIn(QString::fromUtf8("Søren Ærø")),
              (std::vector<Range>{{6, 2}}));
    // Digits are marked where they stand, whatever lies between them.
    EXPECT_EQ(ContactFilter(QStringLiteral("4420")).marksIn(QStringLiteral("+44 20 7946")),
              (std::vector<Range>{{1, 5}}));
    // Overlapping words make one mark.
    EXPECT_EQ(ContactFilter(QStringLiteral("lind nda")).marksIn(QStringLiteral("Linda")), (std::vector<Range>{{0, 5}}));
    EXPECT_TRUE(ContactFilter(QStringLiteral("zz")).marksIn(QStringLiteral("Linda")).empty());
}

TEST(ContactFilter, IndexKeepsItsBlockVersionAndStopsWhenAsked) {
    const QByteArray block = blockOf(people());
    std::stop_source stop;
    stop.request_stop();
    // The stop is requested before the call, so no index comes back and none is kept under this
    // version.
    EXPECT_EQ(ContactFilterIndex::ofBlock(block, 424242, stop.get_token()), nullptr);
    EXPECT_EQ(ContactFilterIndex::kept(424242), nullptr);
    const auto made = ContactFilterIndex::ofBlock(block, 424243);
    EXPECT_EQ(ContactFilterIndex::kept(424243), made);
    EXPECT_EQ(made->count(), 5);
    // A damaged block indexes its complete contacts.
    const auto cut = ContactFilterIndex::ofBlock(block.left(block.size() - 10), 424244);
    // With ten bytes gone from the end, the fifth contact is incomplete and the four before it
    // still count.
    EXPECT_EQ(cut->count(), 4);
}

} // namespace
