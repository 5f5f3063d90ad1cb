#include "BirthdayFixtures.h"

#include "core/model/SpecialDate.h"
#include "core/reminders/UpcomingDates.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

namespace {

// "DAY YEARS NAME / WHAT" for each date found, to compare as one list.
QStringList lines(const UpcomingDates::Result& result) {
    QStringList out;
    for (const UpcomingDates::Date& d : result.dates)
        out << QStringLiteral("%1 %2 %3 / %4")
                   .arg(d.day.toString(Qt::ISODate), d.years ? QString::number(*d.years) : QStringLiteral("-"), d.name,
                        d.what);
    return out;
}

// In "Friends" (id 102, after the new file's "Folder 1"): Ada (10 Jan 1990, a child Tom on 2 Jan
// 2015, a wedding on 30 Dec 2012 and a name day without a year on 31 Dec), Leap (29 Feb 1996), Bea
// (a date still to come: 1 Jan 2031) and Cy (no birthday).
struct UpcomingRig {
    FolderTree tree;
    UpcomingRig() {
        tree.buildNewFile();
        ContactRecord ada = born(QStringLiteral("Ada"), day(1990, 1, 10));
        ListEntry tom(Layouts::childEntry);
        tom.setText("Name", QStringLiteral("Tom"));
        tom.setDate("DateOfBirth", day(2015, 1, 2));
        ada.appendEntry(ListSlot::Children, tom);
        ada.appendEntry(ListSlot::Dates,
                        SpecialDate::entry(QString::fromLatin1(SpecialDate::kAnniversary), day(2012, 12, 30)));
        ada.appendEntry(ListSlot::Dates,
                        SpecialDate::entry(QStringLiteral("Name day"), day(DayNumber::kYearlessYear, 12, 31)));
        addFolder(tree, tree.first(), QStringLiteral("Friends"), tree.takeNextFolderId(),
                  {ada, born(QStringLiteral("Leap"), day(1996, 2, 29)), born(QStringLiteral("Bea"), day(2031, 1, 1)),
                   makeContact(QStringLiteral("Cy"))});
    }
};

TEST(UpcomingDates, AcrossTheYearsEndSortedByDateThenName) {
    UpcomingRig rig;
    const UpcomingDates::Result found = UpcomingDates::between(rig.tree, QDate(2030, 12, 30), 11);
    EXPECT_EQ(lines(found), QStringList({
                                "2030-12-30 18 Ada / Anniversary",
                                "2030-12-31 - Ada / Name day",
                                "2031-01-01 0 Bea / Birthday",
                                "2031-01-02 16 Ada / Birthday of Tom",
                                "2031-01-10 41 Ada / Birthday",
                            }));
    EXPECT_TRUE(found.damaged.isEmpty());
    EXPECT_EQ(found.dates.front().folderId, 102);
    EXPECT_EQ(found.dates.front().place, 0);
    EXPECT_EQ(found.dates[2].place, 2);
    // Both ends are included; a day later or earlier they fall outside.
    EXPECT_EQ(lines(UpcomingDates::between(rig.tree, QDate(2030, 12, 31), 9)).size(), 3);
    EXPECT_EQ(lines(UpcomingDates::between(rig.tree, QDate(2031, 1, 3), 6)), QStringList());
}

TEST(UpcomingDates, TwentyNinthOfFebruaryFallsOnTheTwentyEighthInOtherYears) {
    UpcomingRig rig;
    EXPECT_EQ(lines(UpcomingDates::between(rig.tree, QDate(2027, 2, 20), 14)),
              QStringList({"2027-02-28 31 Leap / Birthday"}));
    EXPECT_EQ(lines(UpcomingDates::between(rig.tree, QDate(2028, 2, 20), 14)),
              QStringList({"2028-02-29 32 Leap / Birthday"}));
    EXPECT_EQ(UpcomingDates::fallsOn(QDate(1996, 2, 29), 2100), QDate(2100, 2, 28));
    UpcomingDates::Date date;
    date.day = QDate(2030, 1, 1);
    date.years = 1;
    date.name = QStringLiteral("Ada");
    date.what = QStringLiteral("Anniversary");
    EXPECT_EQ(UpcomingDates::describe(date), QStringLiteral("Anniversary, 1 year"));
    date.years.reset();
    EXPECT_EQ(UpcomingDates::describe(date), QStringLiteral("Anniversary")) << "a date without its year";
    // A date still to come is no anniversary yet.
    EXPECT_EQ(lines(UpcomingDates::between(rig.tree, QDate(2029, 12, 30), 5)),
              QStringList({"2029-12-30 17 Ada / Anniversary", "2029-12-31 - Ada / Name day",
                           "2030-01-02 15 Ada / Birthday of Tom"}));
}

} // namespace
