#include "core/editor/AddressPageState.h"
#include "core/editor/EditorChoices.h"

#include <gtest/gtest.h>

namespace {

const QStringList kFixed{QStringLiteral("Main"), QStringLiteral("Flat")};

ListEntry address(const QString& label, const QString& street = {}) {
    ListEntry entry(Layouts::addressEntry);
    entry.setText("LabelName", label);
    entry.setText("Street1", street);
    return entry;
}

// Addresses labelled "A1", "A2", ... with the street "street N".
std::vector<ListEntry> addresses(int n) {
    std::vector<ListEntry> list;
    for (int i = 1; i <= n; ++i)
        list.push_back(address(QStringLiteral("A%1").arg(i), QStringLiteral("street %1").arg(i)));
    return list;
}

// An entry as another program may have left it: bytes after each text that are not zero, and a
// length byte above the capacity.
ListEntry untidyAddress() {
    QByteArray image(Layouts::addressEntry.size, 'x');
    for (const FieldDef& f : Layouts::addressEntry.fields)
        image[f.offset] = char(3);
    image[Layouts::addressEntry.field("Country").offset] = char(200);
    return ListEntry(Layouts::addressEntry, image.constData(), image.size());
}

QString shownStreet(const AddressPageState& page) {
    return page.currentTexts()[1];
}

struct Commands {
    bool add, del, previous, next;
    bool operator==(const Commands&) const = default;
};
Commands commandsOf(const AddressPageState& page) {
    return {page.canAdd(), page.canDelete(), page.canGoPrevious(), page.canGoNext()};
}

} // namespace

TEST(AddressPageState, emptyContactOffersOnlyAddUntilAnAddressIsAdded) {
    AddressPageState page({}, kFixed);
    EXPECT_EQ(page.count(), 0);
    EXPECT_FALSE(page.hasCurrent());
    EXPECT_EQ(commandsOf(page), (Commands{true, false, false, false}));
    EXPECT_EQ(page.currentTexts(), AddressPageState::Texts{});
    page.setCurrentTexts({QStringLiteral("typed")}); // no address to take it
    EXPECT_TRUE(page.result().empty());

    page.add();
    EXPECT_TRUE(page.hasCurrent());
    EXPECT_EQ(page.currentTexts()[0], QStringLiteral("Address 1"));
    EXPECT_EQ(commandsOf(page), (Commands{true, false, false, false}));
    EXPECT_EQ(page.labelChoices(), kFixed + QStringList{QStringLiteral("Address 1")});
}

struct StepCase {
    int addresses;
    int previousSteps; // from the first address, steps with next
    Commands expected;
};

class AddressPageStateCommands : public testing::TestWithParam<StepCase> {};

TEST_P(AddressPageStateCommands, followCountAndPosition) {
    const StepCase c = GetParam();
    AddressPageState page(addresses(c.addresses), kFixed);
    for (int i = 0; i < c.previousSteps; ++i)
        page.next();
    EXPECT_EQ(commandsOf(page), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressPageStateCommands,
                         testing::Values(StepCase{1, 0, {true, false, false, false}},
                                         StepCase{3, 0, {true, true, false, true}},
                                         StepCase{3, 1, {true, true, true, true}},
                                         StepCase{3, 2, {true, true, true, false}},
                                         StepCase{3, 5, {true, true, true, false}}, // next stops at the last
                                         StepCase{10, 0, {false, true, false, true}}));

TEST(AddressPageState, addNumbersByTheCountAndShowsTheNewAddress) {
    AddressPageState page(addresses(3), kFixed);
    page.add();
    EXPECT_EQ(page.currentIndex(), 3);
    EXPECT_EQ(page.currentTexts(), (AddressPageState::Texts{QStringLiteral("Address 4")}));
    EXPECT_EQ(page.labelChoices().last(), QStringLiteral("Address 4"));
}

TEST(AddressPageState, tenAddressesStopAddAndAfterADeleteTheNextOneIsNumberedTenAgain) {
    AddressPageState page(addresses(10), kFixed);
    page.add();
    EXPECT_EQ(page.count(), 10);
    page.deleteCurrent();
    EXPECT_TRUE(page.canAdd());
    page.add();
    EXPECT_EQ(page.currentTexts()[0], QStringLiteral("Address 10"));
    EXPECT_FALSE(page.canAdd());
    EXPECT_EQ(page.labelChoices().count(QStringLiteral("Address 10")), 1);
}

struct DeleteCase {
    int current;
    int shownAfter;
    QString streetAfter;
};

class AddressPageStateDelete : public testing::TestWithParam<DeleteCase> {};

TEST_P(AddressPageStateDelete, showsTheFollowingOrTheNewLastAddress) {
    AddressPageState page(addresses(3), kFixed);
    for (int i = 0; i < GetParam().current; ++i)
        page.next();
    page.deleteCurrent();
    EXPECT_EQ(page.count(), 2);
    EXPECT_EQ(page.currentIndex(), GetParam().shownAfter);
    EXPECT_EQ(shownStreet(page), GetParam().streetAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddressPageStateDelete,
                         testing::Values(DeleteCase{0, 0, QStringLiteral("street 2")},
                                         DeleteCase{1, 1, QStringLiteral("street 3")},
                                         DeleteCase{2, 1, QStringLiteral("street 2")}));

TEST(AddressPageState, theLastAddressCannotBeDeleted) {
    AddressPageState page(addresses(1), kFixed);
    page.deleteCurrent();
    EXPECT_EQ(page.count(), 1);
}

TEST(AddressPageState, typedTextSurvivesNextAndPreviousAndIsCutToSixty) {
    AddressPageState page(addresses(3), kFixed);
    page.next();
    AddressPageState::Texts texts = page.currentTexts();
    texts[1] = QStringLiteral("Long Road ").repeated(7);
    page.setCurrentTexts(texts);
    page.next();
    page.previous();
    EXPECT_EQ(shownStreet(page), texts[1].left(60));
    EXPECT_EQ(page.result()[1].text("Street1"), texts[1].left(60));
}

TEST(AddressPageState, labelsOfTheContactFollowTheFixedChoicesOnce) {
    std::vector<ListEntry> list{address(QStringLiteral("Beach")), address(QStringLiteral("Flat")),
                                address(QStringLiteral("Beach"))};
    AddressPageState page(list, EditorChoices::homeAddressLabels());
    EXPECT_EQ(page.labelChoices(), EditorChoices::homeAddressLabels() + QStringList{QStringLiteral("Beach")});
}

TEST(AddressPageState, addressesBeyondTheTenthAreKeptUnchangedAfterTheShownOnes) {
    std::vector<ListEntry> list = addresses(10);
    list.push_back(untidyAddress());
    list.push_back(address(QStringLiteral("A12")));
    AddressPageState page(list, kFixed);
    EXPECT_EQ(page.count(), 10);
    EXPECT_FALSE(page.labelChoices().contains(QStringLiteral("A12")));

    page.deleteCurrent();
    page.add();
    const std::vector<ListEntry> back = page.result();
    ASSERT_EQ(back.size(), 12u);
    EXPECT_EQ(back[9].text("LabelName"), QStringLiteral("Address 10"));
    EXPECT_EQ(back[10], list[10]);
    EXPECT_EQ(back[11], list[11]);
}

TEST(AddressPageState, untouchedAddressesKeepTheirBytesAndAnEditRewritesOnlyItsField) {
    const std::vector<ListEntry> list{untidyAddress(), untidyAddress()};
    AddressPageState page(list, kFixed);
    page.setCurrentTexts(page.currentTexts()); // a field change that leaves every text as it was
    page.next();
    page.previous();
    EXPECT_EQ(page.result(), list);

    AddressPageState::Texts texts = page.currentTexts();
    texts[4] = QStringLiteral("Oslo");
    page.setCurrentTexts(texts);
    const std::vector<ListEntry> back = page.result();
    EXPECT_EQ(back[1], list[1]);
    EXPECT_EQ(back[0].text("City"), QStringLiteral("Oslo"));
    ListEntry expected = list[0];
    expected.setText("City", QStringLiteral("Oslo"));
    EXPECT_EQ(back[0], expected);
}

TEST(EditorChoices, countryListRunsFromAfghanistanToZimbabwe) {
    const QStringList& countries = EditorChoices::countries();
    EXPECT_EQ(countries.size(), 249);
    EXPECT_EQ(countries.first(), QStringLiteral("Afghanistan"));
    EXPECT_EQ(countries[52], QStringLiteral("Cote D'ivoire"));
    EXPECT_EQ(countries.last(), QStringLiteral("Zimbabwe"));
    QStringList distinct = countries;
    EXPECT_EQ(distinct.removeDuplicates(), 0);
}
