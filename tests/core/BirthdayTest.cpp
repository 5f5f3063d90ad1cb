#include "core/editor/Birthday.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const QTime kTeaTime(17, 30);
const QDateTime kNow(QDate(2026, 12, 16), QTime(9, 0));

double day(int year, int month, int dayOfMonth, QTime time = kTeaTime) {
    return DayNumber::fromDateTime(QDateTime(QDate(year, month, dayOfMonth), time));
}

std::string shownDate(double birthday) {
    return DayNumber::toDateTime(birthday).toString(Qt::ISODate).toStdString();
}

constexpr Birthday::Refresh kNothing{};
constexpr Birthday::Refresh kAll{true, true, true, true, true};
constexpr Birthday::Refresh kAfterDay{false, true, false, true, true};
constexpr Birthday::Refresh kAfterYear{false, true, true, true, true};
constexpr Birthday::Refresh kAfterAge{true, true, true, true, false};

struct ChangeCase {
    const char* what;
    Birthday::Change change;
    double expected;
    Birthday::Refresh refresh;
};

TEST(Birthday, eachFieldReplacesItsPartAndRefreshesTheOthers) {
    const double jan31 = day(1990, 1, 31);
    const double feb1988 = day(1988, 2, 29);
    const std::vector<ChangeCase> cases = {
        {"month: the day is reset first", Birthday::monthChosen(jan31, 2), day(1990, 2, 1), kAll},
        {"month: same month", Birthday::monthChosen(jan31, 1), day(1990, 1, 1), kAll},
        {"day", Birthday::dayTyped(jan31, QStringLiteral("15")), day(1990, 1, 15), kAfterDay},
        {"day beyond the month", Birthday::dayTyped(day(1990, 2, 3), QStringLiteral("30")), day(1990, 2, 3), kAfterDay},
        {"day not a number", Birthday::dayTyped(jan31, QStringLiteral("x")), day(1990, 1, 1), kAfterDay},
        {"day emptied", Birthday::dayTyped(jan31, QString()), day(1990, 1, 1), kAfterDay},
        {"year", Birthday::yearTyped(jan31, QStringLiteral("1985")), day(1985, 1, 31), kAfterYear},
        {"year without 29 February", Birthday::yearTyped(feb1988, QStringLiteral("1989")), feb1988, kAfterYear},
        {"year with 29 February", Birthday::yearTyped(feb1988, QStringLiteral("1992")), day(1992, 2, 29), kAfterYear},
        {"year not a number", Birthday::yearTyped(jan31, QStringLiteral("19x")), day(1950, 1, 31), kAfterYear},
        {"year past the calendar", Birthday::yearTyped(jan31, QStringLiteral("10000")), jan31, kAfterYear},
        {"age", Birthday::ageTyped(jan31, 30, 2026), day(1996, 1, 31), kAfterAge},
        {"negative age", Birthday::ageTyped(jan31, -4, 2026), day(2026, 1, 31), kAfterAge},
        {"age 29 February into a common year", Birthday::ageTyped(feb1988, 31, 2026), DayNumber::kNoDate, kNothing},
        {"age past the calendar", Birthday::ageTyped(jan31, 3000, 2026), DayNumber::kNoDate, kNothing},
    };
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(shownDate(c.change.birthday), shownDate(c.expected)) << c.what;
        EXPECT_EQ(c.change.birthday, c.expected) << c.what;
        EXPECT_TRUE(c.change.refresh == c.refresh) << c.what;
    }
}

TEST(Birthday, yearTypedDigitByDigitFollowsEveryStepAndEndsThere) {
    const double start = day(2001, 3, 12);
    double birthday = start;
    const std::vector<std::pair<const char*, bool>> steps = {
        {"1", false}, {"19", false}, {"198", false}, {"1985", true}};
    for (const auto& [typed, shown] : steps) {
        const Birthday::Change change = Birthday::yearTyped(birthday, QString::fromLatin1(typed));
        EXPECT_EQ(DayNumber::toDate(change.birthday).year(), QByteArray(typed).toInt()) << typed;
        // Years before 1900 leave no birthday to show, so the fields are left as typed.
        EXPECT_EQ(change.refresh.year, shown) << typed;
        birthday = change.birthday;
    }
    EXPECT_EQ(birthday, day(1985, 3, 12));
}

TEST(Birthday, defaultIsNowIn1950UnlessThatDayIsMissing) {
    EXPECT_EQ(Birthday::defaultFor(kNow), day(1950, 12, 16, QTime(9, 0)));
    const QDateTime leapDay(QDate(2028, 2, 29), QTime(8, 15));
    EXPECT_EQ(Birthday::defaultFor(leapDay), DayNumber::fromDateTime(leapDay));
}

TEST(Birthday, ageCountsWhole365AndAQuarterDayYearsEitherWay) {
    const double now = DayNumber::fromDateTime(kNow);
    const struct {
        double birthday;
        int age;
    } cases[] = {
        {now - 364, 0}, {now - 366, 1}, {now - 30 * 365.25 + 1, 29}, {now - 30 * 365.25, 30}, {now + 800, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Birthday::age(c.birthday, now), c.age) << c.birthday;

    const Birthday::Shown shown = Birthday::shown(day(1988, 2, 29), now);
    EXPECT_EQ(shown.month, 2);
    EXPECT_EQ(shown.day, 29);
    EXPECT_EQ(shown.year, 1988);
    EXPECT_EQ(shown.age, 38);
    EXPECT_EQ(shown.daysInMonth, 29);
}

} // namespace

// A birthday without its year (or before 1900) is a birthday: its day and month show, its year and
// age only when they are known; typing a year gives it one.
TEST(Birthday, aDayWithoutItsYearShowsDayAndMonthUntilAYearIsTyped) {
    const double yearless = DayNumber::fromDate(QDate(DayNumber::kYearlessYear, 12, 10));
    const std::pair<double, bool> stored[] = {
        {0, false}, {1, false}, {1.5, true}, {yearless, true}, {day(1850, 7, 4), true}, {std::nan(""), false}};
    for (const auto& [value, isOne] : stored)
        EXPECT_EQ(Birthday::isBirthday(value), isOne) << value;
    const Birthday::Shown shown = Birthday::shown(yearless, DayNumber::fromDateTime(kNow));
    EXPECT_EQ(shown.month, 12);
    EXPECT_EQ(shown.day, 10);
    EXPECT_FALSE(shown.knownYear);
    EXPECT_TRUE(Birthday::shown(day(1850, 7, 4), DayNumber::fromDateTime(kNow)).knownYear);
    EXPECT_EQ(DayNumber::toDate(Birthday::yearTyped(yearless, QStringLiteral("1815")).birthday), QDate(1815, 12, 10));
}
