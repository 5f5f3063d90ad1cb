/*
 * Checks how the contact list sorts its rows, reacts to header clicks, picks the focused row after
 * a deletion, places a dropped row and fills its cells. The sorting tests build small records,
 * pass their images to the sort and turn the row numbers it returns back into names. Text
 * comparison is run twice, by character codes and by language rules, with a separate table of
 * pairs for each because accented letters sort differently in the two.
 */
#include "core/contacts/ContactListOrder.h"
#include "core/contacts/ContactListColumns.h"

#include <QStringList>

#include <gtest/gtest.h>

using ContactListOrder::SortState;

namespace {

ContactRecord contact(const QString& name, const QString& countryCode = {}, const QString& areaCode = {}) {
    ContactRecord r;
    r.setText("Name", name);
    r.setText("DefCountryCode", countryCode);
    r.setText("DefAreaCode", areaCode);
    return r;
}

// The names in the order the sort gives.
QStringList sortedNames(const std::vector<ContactRecord>& rows, SortState sort) {
    // These point into the records of rows, so rows has to stay alive and unchanged until the sort
    // is done.
    std::vector<const char*> pointers;
    for (const ContactRecord& r : rows)
        pointers.push_back(r.image());
    QStringList names;
    // The sort returns row numbers, not records: for c, a, b sorted by name ascending that would
    // be 1, 2, 0.
    for (int i : ContactListOrder::sortedOrder(pointers, sort))
        names << rows[i].text("Name");
    return names;
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list)
        out << QString::fromUtf8(n);
    return out;
}

} // namespace

// The three spellings of bob stand in rows 0, 3 and 4 and keep that order in both directions.
// Sorting descending is therefore not the ascending result read backwards, which would give Bob,
// BOB, bob.
TEST(ContactListOrder, NameSortsAscendingThenDescendingKeepingNamesEqualButForCase) {
    const std::vector<ContactRecord> rows = {contact(QStringLiteral("bob")), contact(QStringLiteral("Carl")),
                                             contact(QStringLiteral("alice")), contact(QStringLiteral("BOB")),
                                             contact(QStringLiteral("Bob"))};
    SortState sort;
    ASSERT_TRUE(sort.clickHeader(ContactListColumns::kName));
    EXPECT_EQ(sort.order, Qt::AscendingOrder);
    EXPECT_EQ(sortedNames(rows, sort), names({"alice", "bob", "BOB", "Bob", "Carl"}));
    ASSERT_TRUE(sort.clickHeader(ContactListColumns::kName));
    EXPECT_EQ(sort.order, Qt::DescendingOrder);
    EXPECT_EQ(sortedNames(rows, sort), names({"Carl", "bob", "BOB", "Bob", "alice"}));
}

// Descending must not reverse the rows here either, so both directions are tried for each column.
TEST(ContactListOrder, ColumnsWithoutTextAndNoColumnKeepTheManualOrder) {
    const std::vector<ContactRecord> rows = {contact(QStringLiteral("c")), contact(QStringLiteral("a")),
                                             contact(QStringLiteral("b"))};
    for (int column : {ContactListOrder::kNoSortColumn, ContactListColumns::kNum, ContactListColumns::kNotes})
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
            EXPECT_EQ(sortedNames(rows, {column, order}), names({"c", "a", "b"})) << column << order;
}

// The two contacts with 44 have area codes 999 and 111 in that row order. If the area code
// counted, "second 44" would come first; as it does not, they tie and stay as they were.
TEST(ContactListOrder, TelephoneColumnSortsByCountryCodeOnly) {
    const std::vector<ContactRecord> rows = {
        contact(QStringLiteral("first 44"), QStringLiteral("44"), QStringLiteral("999")),
        contact(QStringLiteral("only 1"), QStringLiteral("1"), QStringLiteral("500")),
        contact(QStringLiteral("second 44"), QStringLiteral("44"), QStringLiteral("111"))};
    EXPECT_EQ(sortedNames(rows, {ContactListColumns::kTelephone, Qt::AscendingOrder}),
              names({"only 1", "first 44", "second 44"}));
}

struct TextOrderCase {
    const char* a;
    const char* b;
    int sign; // of compare(a, b)
};

int signOfCompare(const TextOrderCase& c, TextOrder text) {
    const int result = ContactListOrder::compare(contact(QString::fromUtf8(c.a)), contact(QString::fromUtf8(c.b)),
                                                 ContactListColumns::kName, text);
    // Reduces the result to -1, 0 or 1, so the tables depend on its sign and not its size: 32
    // gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
    return (result > 0) - (result < 0);
}

class ContactListCharacterCodes : public testing::TestWithParam<TextOrderCase> {};

TEST_P(ContactListCharacterCodes, FoldOnlyAsciiLettersAndCompareBytes) {
    const TextOrderCase& c = GetParam();
    EXPECT_EQ(signOfCompare(c, TextOrder::CharacterCodes), c.sign) << c.a << " vs " << c.b;
}

// Accented letters sort with their base letters and case does not count.
class ContactListLanguageOrder : public testing::TestWithParam<TextOrderCase> {};

TEST_P(ContactListLanguageOrder, FollowsTheLanguagesRules) {
    const TextOrderCase& c = GetParam();
    EXPECT_EQ(signOfCompare(c, TextOrder::Language), c.sign) << c.a << " vs " << c.b;
}

// "Ñico" is tried against both neighbours, after "Nadia" and before "Olga", which pins it among
// the names with N. By character codes Ç would come after Z, so "Çelik" before "Zoë" holds only
// under language rules.
INSTANTIATE_TEST_SUITE_P(Texts, ContactListLanguageOrder,
                         testing::Values(TextOrderCase{"Smith", "SMITH", 0}, TextOrderCase{"Çelik", "Zoë", -1},
                                         TextOrderCase{"Ñico", "Olga", -1}, TextOrderCase{"Ñico", "Nadia", 1},
                                         TextOrderCase{"émile", "Eva", -1}, TextOrderCase{"Ann", "Anna", -1},
                                         TextOrderCase{"", "a", -1}));

// "abc" against "ABD" needs folding, since an unfolded "a" (0x61) comes after "A" (0x41). "_x"
// against "zed" shows that folding goes to capitals: with small letters "z" is 0x7A and the
// underscore would come first.
INSTANTIATE_TEST_SUITE_P(Texts, ContactListCharacterCodes,
                         testing::Values(TextOrderCase{"Smith", "SMITH", 0}, TextOrderCase{"abc", "ABD", -1},
                                         TextOrderCase{"é", "É", 1}, // accented letters are not folded: 0xE9 after 0xC9
                                         TextOrderCase{"_x", "zed", 1}, // "_" (0x5F) comes after the folded "Z" (0x5A)
                                         TextOrderCase{"Ann", "Anna", -1}, TextOrderCase{"", "a", -1},
                                         TextOrderCase{"ÿ", "z", 1}));

TEST(ContactListOrder, HeaderClicksChooseOnlyColumnsZeroToSix) {
    SortState sort{ContactListColumns::kName, Qt::DescendingOrder};
    // A refused click returns false and must leave both the column and the direction as they were.
    // Column 1 is refused as well, not just those outside 0 to 6.
    for (int column : {1, 7, 8, 9, -1}) {
        EXPECT_FALSE(sort.clickHeader(column)) << column;
        EXPECT_EQ(sort, (SortState{ContactListColumns::kName, Qt::DescendingOrder})) << column;
    }
    // Another column keeps the direction; the same column again flips it.
    EXPECT_TRUE(sort.clickHeader(ContactListColumns::kNum));
    // The number column can be chosen although sorting by it leaves the rows in manual order.
    EXPECT_EQ(sort, (SortState{ContactListColumns::kNum, Qt::DescendingOrder}));
    EXPECT_TRUE(sort.clickHeader(ContactListColumns::kNum));
    EXPECT_EQ(sort, (SortState{ContactListColumns::kNum, Qt::AscendingOrder}));
}

// One flag for each row before the deletion. The focus is a zero-based row in the list that
// remains, or -1 for none.
struct DeleteFocusCase {
    std::vector<bool> selected;
    int focus;
};

class ContactListDeleteFocus : public testing::TestWithParam<DeleteFocusCase> {};

// The search starts from the first selected row, not the last. With rows 0 and 2 of four selected,
// row 1 is the next unselected one and becomes row 0 once they are gone. The focus is -1 when no
// row remains and also when nothing was selected.
TEST_P(ContactListDeleteFocus, FocusesTheNextUnselectedRowOrTheLastRemaining) {
    EXPECT_EQ(ContactListOrder::focusAfterDelete(GetParam().selected), GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ContactListDeleteFocus,
    testing::Values(DeleteFocusCase{{false, true, true, false, false}, 1}, // rows 2 and 3 of five: the former 4th
                    DeleteFocusCase{{true, false, true, false}, 0},
                    DeleteFocusCase{{false, false, false, true, true}, 2}, // none follows: the last remaining
                    DeleteFocusCase{{true, true}, -1}, DeleteFocusCase{{false, false}, -1}, DeleteFocusCase{{}, -1}));

TEST(ContactListOrder, DroppedRowLandsBeforeOrAfterTheTarget) {
    using ContactListOrder::DropPlace;
    // The arguments are the dragged row, the target row and the place; the result is the dragged
    // row's final position. Taking row 0 out moves target 3 up to 2, so landing above it gives 2
    // and below it 3. Dragging row 4 to target 1 shifts nothing before the target, hence 1 and 2.
    EXPECT_EQ(ContactListOrder::dropDestination(0, 3, DropPlace::Above), 2);
    EXPECT_EQ(ContactListOrder::dropDestination(0, 3, DropPlace::OnTo), 2);
    EXPECT_EQ(ContactListOrder::dropDestination(0, 3, DropPlace::Below), 3);
    EXPECT_EQ(ContactListOrder::dropDestination(4, 1, DropPlace::Above), 1);
    EXPECT_EQ(ContactListOrder::dropDestination(4, 1, DropPlace::Below), 2);
}

TEST(ContactListColumns, CellTextsFollowTheColumns) {
    ContactRecord r = contact(QStringLiteral("Ann"), QStringLiteral("44"), QStringLiteral("113"));
    r.setText("DefTelephoneNumber", QStringLiteral("4960000"));
    r.setText("DefEMailAddress", QStringLiteral("ann@example.org"));
    // Positions count from 0 and are shown from 1. The number column's own cell text is empty, as
    // the next check shows.
    EXPECT_EQ(ContactListColumns::positionText(4), QStringLiteral("5"));
    EXPECT_EQ(ContactListColumns::cellText(r.image(), ContactListColumns::kNum), QString());
    EXPECT_EQ(ContactListColumns::cellText(r.image(), ContactListColumns::kName), QStringLiteral("Ann"));
    EXPECT_EQ(ContactListColumns::cellText(r.image(), 4), QStringLiteral("ann@example.org"));
    EXPECT_EQ(ContactListColumns::cellText(r.image(), ContactListColumns::kTelephone),
              QStringLiteral("44 113 4960000"));
    // The three telephone parts are joined with single spaces even when they are empty, so a blank
    // record gives two spaces and not an empty text.
    EXPECT_EQ(ContactListColumns::cellText(ContactRecord().image(), ContactListColumns::kTelephone),
              QStringLiteral("  "));
    EXPECT_FALSE(ContactListColumns::hasNotes(r.image()));
    // Setting the count is enough to turn the answer; no notes are added to the record.
    r.setInteger("NumOfNotes", 1);
    EXPECT_TRUE(ContactListColumns::hasNotes(r.image()));
}
