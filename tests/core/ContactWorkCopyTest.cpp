#include "FullContact.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const QDateTime kNow(QDate(2026, 12, 16), QTime(19, 30, 15, 250));

ListEntry address(const char* field, const QString& value) {
    ListEntry entry(Layouts::addressEntry);
    entry.setText(field, value);
    return entry;
}

} // namespace

class ContactWorkCopyRoundTrip : public testing::TestWithParam<int> {};

TEST_P(ContactWorkCopyRoundTrip, EditWithoutChangesRewritesOnlyTheEditDateAndThumbnail) {
    const ContactRecord before = fullContact(GetParam());
    ContactRecord after = before;
    ContactWorkCopy::load(before).storeInto(after, StoreMode::Edit, kNow);

    ContactRecord expected = before;
    expected.setDate("DateModified", DayNumber::fromDateTime(kNow));
    expected.setInteger("DefThumbnailId", 0);
    EXPECT_EQ(differingFields(after, expected), QStringList());
    for (const ListSlotInfo& info : allListSlots())
        EXPECT_EQ(after.list(info.slot), before.list(info.slot)) << info.name;
}

// The same record could pass the test above untouched; a new one shows every value travelled.
TEST_P(ContactWorkCopyRoundTrip, AddOfALoadedContactCarriesEveryFieldAndList) {
    const ContactRecord loaded = fullContact(GetParam());
    ContactRecord added;
    ContactWorkCopy::load(loaded).storeInto(added, StoreMode::Add, kNow, loaded.integer("FolderId"));

    EXPECT_EQ(differingFields(added, loaded, false),
              (QStringList{QStringLiteral("DefThumbnailId"), QStringLiteral("DateModified"), QStringLiteral("Uid"),
                           QStringLiteral("NumOfImages")})); // a new contact is a new identity
    for (const ListSlotInfo& info : allListSlots()) {
        if (info.slot == ListSlot::Images)
            continue;
        EXPECT_EQ(added.list(info.slot), loaded.list(info.slot)) << info.name;
    }
}

INSTANTIATE_TEST_SUITE_P(AddressCounts, ContactWorkCopyRoundTrip, testing::Values(1, 12));

TEST(ContactWorkCopy, LongTextsAreCutToTheRecordsCapacities) {
    const QString longText = QStringLiteral("0123456789").repeated(30);
    ContactWorkCopy copy;
    copy.setFullName(longText.left(120));
    copy.setNickname(longText);
    copy.setDescription(longText);
    copy.setCurrency(longText);
    for (const FieldDef& f : Layouts::contactRecord.fields)
        if (f.kind == FieldKind::Text && ContactWorkCopy::carries(f))
            copy.setText(f.name, longText);
    ContactRecord record;
    copy.storeInto(record, StoreMode::Add, kNow, 7);

    const struct {
        const char* field;
        int kept;
    } cuts[] = {
        {"Name", 100},
        {"Nickname", 60},
        {"Description", 60},
        {"Currency", 20},
        {"DefCountryCode", 20},
        {"DefAreaCode", 20},
        {"DefTelephoneNumber", 60},
        {"DefEMailAddress", 128},
        {"DefURLAddress", 128},
        {"DefICQNumber", 128},
        {"JobTitle", 60},
        {"BreakTimes", 60},
        {"CompanyName", 100},
        {"ChiefExecutive", 60},
        {"ThisYearHolidayDest", 60},
        {"Likes", 255},
        {"Weaknesses", 255},
        {"HolidayContactAddress", 255},
        {"CompanyLogoFileName", 128},
    };
    for (const auto& cut : cuts)
        EXPECT_EQ(record.text(cut.field), longText.left(cut.kept)) << cut.field;
}

TEST(ContactWorkCopy, AddStartsAfreshAndLeavesOutBlankAddresses) {
    ContactWorkCopy copy;
    copy.setFullName(QStringLiteral("Ann"));
    copy.setDateAdded(kNow.date());
    ListEntry blank = address("Street2", QStringLiteral(" \t\x01 "));
    blank.setText("LabelName", QStringLiteral("Home"));
    blank.setText("Country", QStringLiteral("France"));
    const ListEntry filled = address("ZipCode", QStringLiteral("75001"));
    copy.entries(ListSlot::Home) = {blank, filled};
    copy.entries(ListSlot::Work) = {blank};
    copy.notes() = QByteArray("ab\0cd", 5);

    ContactRecord record = fullContact(3); // a reused row: nothing of it may survive
    copy.storeInto(record, StoreMode::Add, kNow, 42);

    EXPECT_TRUE(record.entries(ListSlot::Home) == std::vector<ListEntry>{filled});
    EXPECT_EQ(record.integer("NumOfHomeAddresses"), 1);
    EXPECT_TRUE(record.list(ListSlot::Work).isEmpty());
    EXPECT_EQ(record.integer("NumOfWorkAddresses"), 0);
    EXPECT_TRUE(record.selected());
    EXPECT_EQ(record.integer("FolderId"), 42);
    EXPECT_EQ(record.date("DateEntered"), DayNumber::fromDate(kNow.date()));
    EXPECT_EQ(record.date("DateModified"), 0.0);
    EXPECT_EQ(record.integer("HeightMeasure"), 0);
    EXPECT_EQ(record.list(ListSlot::Notes), copy.notes());
    EXPECT_EQ(record.integer("NumOfNotes"), 5);
    EXPECT_TRUE(record.list(ListSlot::Images).isEmpty());
    EXPECT_EQ(QByteArray(record.image() + 1, 7), QByteArray(7, '\0'));
    EXPECT_TRUE(record.uid().startsWith(QLatin1String("urn:uuid:"))) << record.uid().toStdString();

    copy.setDateAdded(QDate());
    copy.storeInto(record, StoreMode::Add, kNow, 42);
    EXPECT_EQ(record.date("DateEntered"), 0.0);
}

TEST(ContactWorkCopy, EditKeepsBlankAddressesAndStampsTheMomentOfSaving) {
    ContactRecord record = fullContact(1);
    const ContactRecord before = record;
    ContactWorkCopy copy = ContactWorkCopy::load(record);
    const ListEntry blank(Layouts::addressEntry);
    copy.entries(ListSlot::Home).push_back(blank);
    copy.storeInto(record, StoreMode::Edit, kNow, 99);

    EXPECT_EQ(record.integer("NumOfHomeAddresses"), 2);
    EXPECT_TRUE(record.entries(ListSlot::Home).back() == blank);
    EXPECT_EQ(record.date("DateModified"), DayNumber::fromDateTime(kNow));
    EXPECT_EQ(record.date("DateEntered"), before.date("DateEntered"));
    EXPECT_EQ(record.integer("FolderId"), before.integer("FolderId"));
    EXPECT_TRUE(record.selected());
    EXPECT_EQ(ContactWorkCopy::load(record).dateEdited(), kNow);
}

TEST(ContactWorkCopy, HeightAndWeightUnitsAreKeptBothWays) {
    ContactRecord record;
    record.setInteger("HeightMeasure", 2);
    ContactWorkCopy copy = ContactWorkCopy::load(record);
    EXPECT_EQ(copy.integer("HeightMeasure"), 2);
    copy.setInteger("WeightMeasure", 3);
    copy.storeInto(record, StoreMode::Edit, kNow);
    EXPECT_EQ(record.integer("HeightMeasure"), 2);
    EXPECT_EQ(record.integer("WeightMeasure"), 3);
}
