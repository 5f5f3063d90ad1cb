/*
 * Checks how dates that fall on today become notices: the wording of one sentence, the grouping of
 * many dates, the rule of notifying once a day, and finding the contact again from a notice. The
 * DateNotices tests mostly pass in hand-built dates, while the DateReminders tests run a small
 * folder tree, settings and a movable day through take(). Taking the notices stores the day in the
 * settings, so the order of isDue(), take() and changes of the day decides each result.
 */
#include "BirthdayFixtures.h"
#include "TestSupport.h"

#include "core/model/SpecialDate.h"
#include "core/reminders/DateReminders.h"
#include "core/settings/SettingsStore.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

namespace {

// Keeps the order of the notices, so comparing with a list checks their sequence as well as their
// words.
QStringList summaries(const std::vector<DateNotices::Notice>& notices) {
    QStringList out;
    for (const DateNotices::Notice& notice : notices)
        out << notice.summary;
    return out;
}

// The words of one date notified today.
struct SentenceCase {
    // Becomes part of the generated test's name, so it must be unique and hold only characters
    // that GoogleTest allows there.
    const char* name;
    UpcomingDates::Kind kind;
    QString contact;
    // The child's name for a child's birthday, the title for a special date, and empty for a
    // contact's own birthday.
    QString label;
    // No value means the year is unknown, which is not the same as 0, the very day of the birth or
    // event.
    std::optional<int> years;
    QString expected;
};

class DateNoticeSentence : public testing::TestWithParam<SentenceCase> {};

// The day is fixed in 2030, yet each expected text says "today": the wording must not depend on
// when the tests run.
TEST_P(DateNoticeSentence, SaysWhoAndWhat) {
    const SentenceCase& c = GetParam();
    UpcomingDates::Date date;
    date.day = QDate(2030, 5, 1);
    date.kind = c.kind;
    date.name = c.contact;
    date.label = c.label;
    date.years = c.years;
    EXPECT_EQ(DateNotices::sentence(date), c.expected);
}

using Kind = UpcomingDates::Kind;
// The expected sentences spell these names out, so a change here needs the same change there.
const QString kAda = QStringLiteral("Ada Lindqvist");
const QString kTom = QStringLiteral("Tom");
const QString kWedding = QStringLiteral("Wedding anniversary");

// The edge cases are in the years and the names. Zero years gives "was born" for a birthday but
// drops the count for a special date, and 1 takes the singular "year". An absent child name or
// label gets a general phrase, and a contact name of blanks alone counts as absent.
INSTANTIATE_TEST_SUITE_P(
    Notices, DateNoticeSentence,
    testing::Values(
        SentenceCase{"BirthdayWithYear", Kind::Birthday, kAda, {}, 36, "Ada Lindqvist turns 36 today"},
        SentenceCase{"BirthdayOneYear", Kind::Birthday, kAda, {}, 1, "Ada Lindqvist turns 1 today"},
        SentenceCase{"BornToday", Kind::Birthday, kAda, {}, 0, "Ada Lindqvist was born today"},
        SentenceCase{
            "BirthdayWithoutYear", Kind::Birthday, kAda, {}, std::nullopt, "Ada Lindqvist's birthday is today"},
        SentenceCase{"ChildWithYear", Kind::ChildBirthday, kAda, kTom, 5, "Tom (Ada Lindqvist's child) turns 5 today"},
        SentenceCase{"ChildWithoutYear", Kind::ChildBirthday, kAda, kTom, std::nullopt,
                     "Tom (Ada Lindqvist's child) has a birthday today"},
        SentenceCase{
            "ChildWithoutName", Kind::ChildBirthday, kAda, {}, 5, "A child (Ada Lindqvist's child) turns 5 today"},
        SentenceCase{"SpecialWithYears", Kind::SpecialDate, kAda, kWedding, 10,
                     "Wedding anniversary of Ada Lindqvist today, 10 years"},
        SentenceCase{"SpecialOneYear", Kind::SpecialDate, kAda, kWedding, 1,
                     "Wedding anniversary of Ada Lindqvist today, 1 year"},
        SentenceCase{"SpecialSetToday", Kind::SpecialDate, kAda, kWedding, 0,
                     "Wedding anniversary of Ada Lindqvist today"},
        SentenceCase{"SpecialWithoutYear", Kind::SpecialDate, kAda, kWedding, std::nullopt,
                     "Wedding anniversary of Ada Lindqvist today"},
        SentenceCase{
            "SpecialWithoutLabel", Kind::SpecialDate, kAda, {}, 3, "A special date of Ada Lindqvist today, 3 years"},
        SentenceCase{"ContactWithoutName",
                     Kind::Birthday,
                     QStringLiteral("  "),
                     {},
                     40,
                     "A contact without a name turns 40 today"}),
    [](const testing::TestParamInfo<SentenceCase>& info) { return std::string(info.param.name); });

// Person, age and place all follow the index: i = 3 gives "Person 4", 33 years, place 3. The kind
// is left at its default, and the expected "turns" wording relies on that being a birthday.
std::vector<UpcomingDates::Date> birthdaysToday(int count) {
    std::vector<UpcomingDates::Date> dates;
    for (int i = 0; i < count; ++i) {
        UpcomingDates::Date date;
        date.name = QStringLiteral("Person %1").arg(i + 1);
        date.what = QStringLiteral("Birthday");
        date.years = 30 + i;
        date.folderId = 101;
        date.place = i;
        dates.push_back(date);
    }
    return dates;
}

TEST(DateNotices, OneNoticePerDateUpToFourThenTheRestInOne) {
    const std::vector<DateNotices::Notice> four = DateNotices::forDates(birthdaysToday(4));
    // Must stop the test on failure, because the lines below index the fourth element.
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[3].summary, QStringLiteral("Person 4 turns 33 today"));
    EXPECT_EQ(four[3].body, QStringLiteral("Birthday, 33 years"));
    ASSERT_TRUE(four[3].contact);
    EXPECT_EQ(four[3].contact->folderId, 101);
    EXPECT_EQ(four[3].contact->place, 3);
    EXPECT_EQ(four[3].contact->name, QStringLiteral("Person 4"));

    // Seven dates still make four notices: the first three stand alone and the last gathers the
    // other 7 - 3 = 4.
    const std::vector<DateNotices::Notice> seven = DateNotices::forDates(birthdaysToday(7));
    EXPECT_EQ(summaries(seven), QStringList({"Person 1 turns 30 today", "Person 2 turns 31 today",
                                             "Person 3 turns 32 today", "And 4 more birthdays and dates today"}));
    EXPECT_FALSE(seven.back().contact) << "the rest's notice shows no one contact";
    // The gathered notice lists full sentences, one per line, in the order of the dates.
    EXPECT_EQ(seven.back().body, QStringLiteral("Person 4 turns 33 today\nPerson 5 turns 34 today\n"
                                                "Person 6 turns 35 today\nPerson 7 turns 36 today"));
    EXPECT_TRUE(DateNotices::forDates({}).empty());
}

// In "Friends" (id 102): Ada Lindqvist (born 1 January 1990, a child Tom born 31 December 2024, a
// wedding on 31 December 2019), Leap (29 February 1996) and Cy (no birthday).
struct ReminderRig {
    // Members are built in this order and destroyed in reverse, so home is in place before
    // settings exists, and reminders goes before the settings it was given.
    TestHome home;
    FolderTree tree;
    SettingsStore settings;
    QDate today{2030, 12, 31};
    // The lambda reads today at each call, so assigning rig.today moves the clock. It holds this,
    // so a rig must not be copied or moved.
    DateReminders reminders{settings, [this] { return today; }};

    ReminderRig() {
        tree.buildNewFile();
        ContactRecord ada = born(kAda, day(1990, 1, 1));
        ListEntry tom(Layouts::childEntry);
        tom.setText("Name", kTom);
        tom.setDate("DateOfBirth", day(2024, 12, 31));
        ada.appendEntry(ListSlot::Children, tom);
        ada.appendEntry(ListSlot::Dates, SpecialDate::entry(kWedding, day(2019, 12, 31)));
        // Ada goes in first, at place 0, and the new folder gets id 102; the locate test relies on
        // both.
        addFolder(tree, tree.first(), QStringLiteral("Friends"), tree.takeNextFolderId(),
                  {ada, born(QStringLiteral("Leap"), day(1996, 2, 29)), born(QStringLiteral("Cy"), 0)});
    }
};

// The ages come from the year differences: Tom 2030 - 2024 = 6, the wedding 2030 - 2019 = 11, and
// a day later Ada 2031 - 1990 = 41.
TEST(DateReminders, TodaysDatesOnceADayAndAgainWhenTheDayChanges) {
    ReminderRig rig;
    ASSERT_TRUE(rig.reminders.isDue());
    EXPECT_EQ(summaries(rig.reminders.take(rig.tree)),
              QStringList({"Tom (Ada Lindqvist's child) turns 6 today",
                           "Wedding anniversary of Ada Lindqvist today, 11 years"}));
    EXPECT_FALSE(rig.reminders.isDue());
    EXPECT_TRUE(rig.reminders.take(rig.tree).empty()) << "not twice the same day";

    rig.today = QDate(2031, 1, 1); // midnight passes at the year's end
    ASSERT_TRUE(rig.reminders.isDue());
    EXPECT_EQ(summaries(rig.reminders.take(rig.tree)), QStringList({"Ada Lindqvist turns 41 today"}));
    rig.today = QDate(2031, 1, 2);
    EXPECT_TRUE(rig.reminders.take(rig.tree).empty()) << "nothing falls on 2 January";
    EXPECT_FALSE(rig.reminders.isDue()) << "a day without dates is marked as well";
}

TEST(DateReminders, ARestartTheSameDayStaysQuietTheNextDayNotifies) {
    ReminderRig rig;
    ASSERT_EQ(rig.reminders.take(rig.tree).size(), 2u);

    // The rig is still alive here, so what this second store reads cannot have been written by the
    // first one's destruction.
    SettingsStore restarted;
    ASSERT_TRUE(restarted.read());
    EXPECT_EQ(restarted.upcomingNotifiedOn, QStringLiteral("2030-12-31")) << "written at once, not only at exit";
    // A separate clock for the second instance, captured by reference and declared before it so
    // that it outlives it.
    QDate today = rig.today;
    DateReminders again(restarted, [&today] { return today; });
    EXPECT_FALSE(again.isDue());
    EXPECT_TRUE(again.take(rig.tree).empty());
    today = today.addDays(1);
    // The one notice is Ada's birthday on 1 January 2031.
    EXPECT_EQ(again.take(rig.tree).size(), 1u);
}

TEST(DateReminders, OffBySettingAndOnAgainTheSameDay) {
    ReminderRig rig;
    rig.settings.upcomingNotifications = false;
    EXPECT_FALSE(rig.reminders.isDue());
    // An empty result here must not mark the day as notified, or the last take() would return
    // nothing.
    EXPECT_TRUE(rig.reminders.take(rig.tree).empty());
    // Turned on again later that day: today's dates were never shown, so they are now.
    rig.settings.upcomingNotifications = true;
    EXPECT_EQ(rig.reminders.take(rig.tree).size(), 2u);
}

TEST(DateReminders, AStoredDayThatIsNoDateCountsAsNoneNotified) {
    ReminderRig rig;
    // Names the rig's own day, but not in the year-month-day form that take() stores. If it were
    // understood, the reminders would not be due.
    rig.settings.upcomingNotifiedOn = QStringLiteral("31.12.2030");
    EXPECT_TRUE(rig.reminders.isDue());
    EXPECT_EQ(rig.reminders.take(rig.tree).size(), 2u);
}

TEST(DateReminders, TwentyNinthOfFebruaryOnTheTwentyEighthInACommonYear) {
    ReminderRig rig;
    rig.today = QDate(2027, 2, 28);
    // 2027 has no 29 February, so the birthday counts on the 28th: 2027 - 1996 = 31.
    EXPECT_EQ(summaries(rig.reminders.take(rig.tree)), QStringList({"Leap turns 31 today"}));
    rig.today = QDate(2028, 2, 28); // a leap year: the day itself comes tomorrow
    EXPECT_TRUE(rig.reminders.take(rig.tree).empty());
    rig.today = QDate(2028, 2, 29);
    EXPECT_EQ(summaries(rig.reminders.take(rig.tree)), QStringList({"Leap turns 32 today"}));
}

TEST(DateNotices, LocateFindsTheContactWhereItIsNow) {
    ReminderRig rig;
    const std::vector<DateNotices::Notice> notices = rig.reminders.take(rig.tree);
    ASSERT_FALSE(notices.empty());
    // The first notice is about Tom, but its contact is Ada, whose record holds him.
    const DateNotices::ContactPlace ada = *notices.front().contact;
    std::optional<DateNotices::Found> found = DateNotices::locate(rig.tree, ada);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder->record.folderId(), 102);
    EXPECT_EQ(found->place, 0);

    // The file changed meanwhile: Ada is now second in another folder.
    FolderTree changed;
    changed.buildNewFile();
    addFolder(changed, changed.first(), QStringLiteral("Family"), 120,
              {makeContact(QStringLiteral("Bo")), makeContact(kAda)});
    // The remembered folder 102 and place 0 no longer lead to Ada, so the name has to find her
    // behind Bo, at place 1.
    found = DateNotices::locate(changed, ada);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder->record.folderId(), 120);
    EXPECT_EQ(found->place, 1);

    // Someone else at Ada's place, and no Ada anywhere: nothing to show.
    FolderTree other;
    other.buildNewFile();
    // Bo sits at exactly the remembered folder and place, so a match on position alone would
    // return the wrong contact.
    addFolder(other, other.first(), QStringLiteral("Friends"), 102, {makeContact(QStringLiteral("Bo"))});
    EXPECT_FALSE(DateNotices::locate(other, ada));
}

} // namespace
