/*
 * Tests the search from a single contact up to the whole find commands. ContactMatch compares one
 * contact with the typed text, FolderFinder walks the folder tree for a folder that holds it, and
 * SearchRun joins the two through a site that knows the focused folder and its rows. The
 * SearchTree fixture supplies a small tree, and FakeSite plays the window around it. The history
 * tests cover what is remembered, in which order, and what reaches the file.
 */
#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/search/ContactMatch.h"
#include "core/search/FolderFinder.h"
#include "core/search/SearchHistory.h"
#include "core/search/SearchRun.h"

namespace {

// The field is set after the name, so a case for Name replaces Someone, and in the other cases
// that name matches none of the typed texts.
ContactRecord contactWith(const char* field, const QString& value) {
    ContactRecord r = makeContact(QStringLiteral("Someone"));
    r.setText(field, value);
    return r;
}

// The text sits in an address entry, where the folder search finds it but the match on a contact's
// row does not.
ContactRecord contactInStreet(const QString& name, const QString& street) {
    return makeContactWith(name, ListSlot::Home, Layouts::addressEntry, "Street1", street);
}

// The typed text is given raw, blanks included, because trimming it is part of what is tested.
struct MatchCase {
    const char* field;
    const char* value;
    const char* typed;
    bool matches;
};

// Test names show the case, never addresses, so they stay the same from build to build.
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.field << ": " << c.value << " ~ " << c.typed;
}

class ContactMatchCases : public testing::TestWithParam<MatchCase> {};

TEST_P(ContactMatchCases, comparesTheFourFieldsWithoutRegardToCase) {
    const MatchCase& c = GetParam();
    const ContactRecord r = contactWith(c.field, QString::fromUtf8(c.value));
    EXPECT_EQ(ContactMatch::matches(r, SearchText::fromTyped(QString::fromUtf8(c.typed))), c.matches);
}

// CompanyName is not among the fields compared, so Smith Ltd does not match. The accented case
// shows that ignoring letter case goes beyond plain ASCII.
INSTANTIATE_TEST_SUITE_P(Fields, ContactMatchCases,
                         testing::Values(MatchCase{"Name", "John Smith", "  smi ", true},
                                         MatchCase{"Nickname", "Smitty", "SMITT", true},
                                         MatchCase{"DefEMailAddress", "js@example.org", "@EXAMPLE", true},
                                         MatchCase{"Description", "Plumber from Leeds", "leeds", true},
                                         MatchCase{"Name", "Émile Zola", "émile", true},
                                         MatchCase{"CompanyName", "Smith Ltd", "smith", false},
                                         MatchCase{"Name", "John Smith", "smithy", false}));

TEST(ContactMatch, firstMatchingRowStartsAtTheGivenRow) {
    const std::vector<ContactRecord> rows = {makeContact(QStringLiteral("Ann Smith")),
                                             makeContact(QStringLiteral("Bob")),
                                             makeContact(QStringLiteral("Cy Smith"))};
    // Hands out pointers into rows, which therefore has to outlive each call that uses this.
    const auto at = [&rows](int r) { return &rows[r]; };
    const SearchText smith = SearchText::fromTyped(QStringLiteral("smith"));
    EXPECT_EQ(ContactMatch::firstMatchingRow(at, 3, 0, smith), 0);
    EXPECT_EQ(ContactMatch::firstMatchingRow(at, 3, 1, smith), 2);
    // A start equal to the row count is allowed and simply finds nothing, so a caller may go on
    // from the row after the last.
    EXPECT_EQ(ContactMatch::firstMatchingRow(at, 3, 3, smith), -1);
}

// Home "Quorvin" [A [A1], B, C]; "street" only in A1's block, "Smith"s in A, A1 and C.
class SearchTree : public testing::Test {
protected:
    // Added in this order, the folders are walked as home, a, a1, b, c. Home holds no contacts and
    // is found by its name alone.
    SearchTree() {
        home = tree.addChild(nullptr);
        home->record.setName(QStringLiteral("Quorvin"));
        a = addFolder(tree, home, QStringLiteral("Alpha"), 101, {makeContact(QStringLiteral("Ann Smith"))});
        a1 = addFolder(tree, a, QStringLiteral("Alpha one"), 102,
                       {makeContact(QStringLiteral("Dora")),
                        contactInStreet(QStringLiteral("Eli Smith"), QStringLiteral("Elm Street"))});
        b = addFolder(tree, home, QStringLiteral("Beta"), 103, {makeContact(QStringLiteral("Bob"))});
        c = addFolder(tree, home, QStringLiteral("Gamma"), 104,
                      {makeContact(QStringLiteral("Cy Smith")), makeContact(QStringLiteral("Di Smith"))});
    }
    // Each call gives a new finder without a branch limit or live contacts, so the tests do not
    // affect one another.
    FolderFinder finder(const char* text) const {
        return FolderFinder(tree, SearchText::fromTyped(QString::fromUtf8(text)));
    }

    FolderTree tree;
    // Plain pointers to folders of the tree above, for use while the fixture lives.
    Folder *home, *a, *a1, *b, *c;
};

// The starting folder is tested as well, so a search from a1 may return a1, and none means from
// the top. From c nothing goes back to b for Bob, so wrapping is left to the caller. An empty text
// finds no folder, although it is contained in every name.
TEST_F(SearchTree, findFolderFromWalksInNavigatorOrderWithoutWrapping) {
    EXPECT_EQ(finder("smith").findFrom(nullptr), a);
    EXPECT_EQ(finder("smith").findFrom(a1), a1);
    EXPECT_EQ(finder("smith").findFrom(b), c);
    EXPECT_EQ(finder("alpha").findFrom(a1), a1); // by its name
    EXPECT_EQ(finder("quorvin").findFrom(nullptr), home);
    EXPECT_EQ(finder("elm street").findFrom(nullptr), a1);
    EXPECT_EQ(finder("bob").findFrom(c), nullptr);
    EXPECT_EQ(finder("").findFrom(nullptr), nullptr);
}

TEST_F(SearchTree, aBranchKeepsTheWalkInsideIt) {
    FolderFinder f = finder("smith");
    f.limitTo(a);
    EXPECT_EQ(f.first(), a);
    EXPECT_EQ(f.after(a), a1);
    EXPECT_EQ(f.after(a1), nullptr);
    // After the last folder of the branch comes none, and a search from none starts at the
    // branch's first folder. Together these two steps give a wrap that stays inside the branch.
    EXPECT_EQ(f.findFrom(f.after(a1)), a); // from none: the branch's first
    f.limitTo(b);
    EXPECT_EQ(f.findFrom(nullptr), nullptr);
}

// Contacts given for a folder replace its stored block in the search: Zed is found though no block
// has him, and Ann is missed though the block of Alpha still holds her. The list has pointers, so
// the contact has to stay alive while the finder is used.
TEST_F(SearchTree, liveContactsStandForTheFolderBlock) {
    FolderFinder f = finder("zed");
    const ContactRecord added = makeContact(QStringLiteral("Zed New"));
    f.setLiveContacts(b, {&added});
    EXPECT_EQ(f.findFrom(nullptr), b);
    FolderFinder ann = finder("ann"); // the list no longer holds Ann
    ann.setLiveContacts(a, {});
    EXPECT_EQ(ann.findFrom(nullptr), nullptr);
}

// The navigator and the list as the commands see them: focusing a folder unpacks it in stored order.
class FakeSite final : public SearchRun::SearchSite {
public:
    explicit FakeSite(FolderTree& t) : tree(t) {}
    const Folder* focusedFolder() const override { return tree.focused(); }
    void focusFolder(const Folder* folder) override {
        // The search hands out const folders while the tree wants one it can change, hence the
        // cast.
        tree.setFocused(const_cast<Folder*>(folder));
        rows = FolderContactBlock::unpackFolder(*folder).contacts;
        // A row number means nothing once the rows are those of another folder, so the hit is
        // dropped.
        hit = -1;
    }
    int rowCount() const override { return static_cast<int>(rows.size()); }
    // The pointer leads into rows and is good until the next folder is focused.
    const ContactRecord* contactAt(int row) const override { return &rows[row]; }
    int focusedRow() const override { return hit; }
    void selectHit(int row) override { hit = row; }
    QString hitName() const { return hit < 0 ? QString() : rows[hit].text("Name"); }

    FolderTree& tree;
    std::vector<ContactRecord> rows;
    int hit = -1;
};

TEST_F(SearchTree, findFirstSelectsTheFirstHitOfTheFirstFolder) {
    FakeSite site(tree);
    EXPECT_EQ(SearchRun::findFirstMatch(site, finder("  smi ")), SearchRun::Outcome::Hit);
    EXPECT_EQ(site.focusedFolder(), a);
    EXPECT_EQ(site.hitName(), QStringLiteral("Ann Smith"));
}

// The folder search sees the street in the stored block, but no row matches because the street is
// not among the fields compared. The first search then moves the focus to a1 without selecting a
// row. Find next, started from home, moves there too but answers NotFound.
TEST_F(SearchTree, aTextOnlyInAStreetFocusesTheFolderQuietlyOrSaysNotFoundOnFindNext) {
    FakeSite site(tree);
    EXPECT_EQ(SearchRun::findFirstMatch(site, finder("elm street")), SearchRun::Outcome::FolderOnly);
    EXPECT_EQ(site.focusedFolder(), a1);
    EXPECT_EQ(site.hit, -1);
    site.focusFolder(home);
    EXPECT_EQ(SearchRun::findNextMatch(site, finder("elm street")), SearchRun::Outcome::NotFound);
    EXPECT_EQ(site.focusedFolder(), a1);
}

// The first search gives Ann, and four more steps give Eli in a1, Cy and Di in c, and Ann again
// after the wrap. Beta has no Smith and is passed over.
TEST_F(SearchTree, findNextGoesThroughEveryHitAndWrapsToTheFirstMatchingFolder) {
    FakeSite site(tree);
    const FolderFinder smith = finder("smith");
    SearchRun::findFirstMatch(site, smith);
    QStringList seen{site.hitName()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SearchRun::findNextMatch(site, smith), SearchRun::Outcome::Hit);
        seen << site.hitName();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Ann Smith"), QStringLiteral("Eli Smith"), QStringLiteral("Cy Smith"),
                                 QStringLiteral("Di Smith"), QStringLiteral("Ann Smith")}));
}

TEST_F(SearchTree, aBranchSearchNeverLeavesTheBranch) {
    FakeSite site(tree);
    FolderFinder smith = finder("smith");
    smith.limitTo(a);
    site.focusFolder(a);
    // The branch holds two hits, so five steps go round more than once and would show any wrap
    // that leaves it.
    for (int i = 0; i < 5; ++i) {
        SearchRun::findNextMatch(site, smith);
        EXPECT_TRUE(site.focusedFolder()->isInside(a)) << i;
    }
    // A second limit replaces the first. Beta holds just Bob, so the search fails and the focus
    // stays where it was.
    smith.limitTo(b);
    site.focusFolder(b);
    EXPECT_EQ(SearchRun::findNextMatch(site, smith), SearchRun::Outcome::NotFound);
    EXPECT_EQ(site.focusedFolder(), b);
}

TEST(SearchRun, notFoundTextQuotesTheText) {
    EXPECT_EQ(SearchRun::notFoundText(QStringLiteral("smi")), QStringLiteral("\"smi\" was not found."));
}

TEST(SearchHistory, recordsTheTextAsTypedOnceInAnyCase) {
    SearchHistory history;
    EXPECT_TRUE(history.record(QStringLiteral("  smi ")));
    EXPECT_TRUE(history.record(QStringLiteral("smith")));
    EXPECT_TRUE(history.record(QStringLiteral("SMITH")));
    EXPECT_TRUE(history.record(QStringLiteral("élan")));
    EXPECT_TRUE(history.record(QStringLiteral("ÉLAN")));
    EXPECT_FALSE(history.record(QStringLiteral(" \t ")));
    EXPECT_FALSE(history.record(QString()));
    // The newest text comes first. A repeat in other letter case keeps the spelling recorded
    // first, blanks around a text are kept, and a text of nothing but blanks is refused.
    EXPECT_EQ(history.items(),
              (QStringList{QStringLiteral("élan"), QStringLiteral("smith"), QStringLiteral("  smi ")}));
}

TEST(SearchHistory, readsAnyLineEnd) {
    // A lone CR ends a line too. The line end after the last line adds no item, but an empty line
    // between others is kept.
    EXPECT_EQ(SearchHistory::parse("a\r\nb\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SearchHistory::parse("a\r\n\r\nb\r\n"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(SearchHistory::parse(""), QStringList());
    // These bytes are not valid UTF-8 and are read as one character each.
    EXPECT_EQ(SearchHistory::parse("\xe9t\xe9"), QStringList{QStringLiteral("été")});
}

TEST(SearchHistory, writesUtf8LinesEndedByCrLfAndReadsThemBack) {
    TestHome home;
    const QString path = home.path(QStringLiteral("history.db"));
    SearchHistory missing;
    // A file that does not exist yet counts as an empty history, not as a failure.
    EXPECT_TRUE(missing.read(path));
    EXPECT_TRUE(missing.isEmpty());
    SearchHistory history;
    history.record(QStringLiteral("smith"));
    history.record(QStringLiteral(" été "));
    history.record(QStringLiteral("Дмитрий"));
    ASSERT_TRUE(history.write(path));
    // The three bytes in front are the UTF-8 byte order mark. The second read gives equal items,
    // so the mark does not end up in the first of them.
    EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Дмитрий\r\n été \r\nsmith\r\n").toUtf8());
    SearchHistory again;
    ASSERT_TRUE(again.read(path));
    EXPECT_EQ(again.items(), history.items());
}

// What is searched in a protected file stays out of the history file, which nothing protects;
// searched again in another file, it is written like any other text.
TEST(SearchHistory, textsSearchedInAProtectedFileAreOfferedButNeverWritten) {
    TestHome home;
    const QString path = home.path(QStringLiteral("history.db"));
    SearchHistory history;
    history.record(QStringLiteral("smith"));
    history.record(QStringLiteral("Zebulon"), true);
    // The repeat also leaves smith in its old place: it stays last instead of moving to the top.
    history.record(QStringLiteral("smith"), true); // known already: still written
    history.record(QStringLiteral("Quux"), true);
    EXPECT_EQ(history.items(),
              (QStringList{QStringLiteral("Quux"), QStringLiteral("Zebulon"), QStringLiteral("smith")}));
    ASSERT_TRUE(history.write(path));
    EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBFsmith\r\n"));
    // Recorded once more without protection, the text is now written, in the spelling it had
    // first. Zebulon was not searched again and stays out.
    history.record(QStringLiteral("QUUX"));
    ASSERT_TRUE(history.write(path));
    EXPECT_EQ(readFile(path), QByteArray("\xEF\xBB\xBFQuux\r\nsmith\r\n"));
}

} // namespace

namespace {

TEST(SearchRun, buttonsFollowTheTrimmedTextAndTheHistory) {
    struct Case {
        const char* typed;
        bool historyEmpty, find, clear;
    };
    // Find needs text left after trimming, while clear needs either such text or a history. So two
    // blanks enable clear when there is a history and nothing when there is none.
    for (const Case& c : {Case{"", true, false, false}, Case{"  ", true, false, false}, Case{"  ", false, false, true},
                          Case{" a ", true, true, true}})
        EXPECT_EQ((std::pair{SearchRun::buttonState(QString::fromUtf8(c.typed), c.historyEmpty).find,
                             SearchRun::buttonState(QString::fromUtf8(c.typed), c.historyEmpty).clear}),
                  (std::pair{c.find, c.clear}))
            << "\"" << c.typed << "\" " << c.historyEmpty;
}

} // namespace
