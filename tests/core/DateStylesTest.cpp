#include "core/util/DateStyles.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QLocale kBritish(QLocale::English, QLocale::UnitedKingdom);

// Sunday 7 March 2004, 14:05:09: day and month differ, so their order shows.
const double kSunday = 38053 + (14 * 3600 + 5 * 60 + 9) / 86400.0;
// Noon on Saturday 1 January 2000.
constexpr double kNewYearNoon = 36526.5;

struct DayNumberCase {
    double dayNumber;
    QDate date;
    QTime time;
};

void PrintTo(const DayNumberCase& c, std::ostream* os) {
    *os << c.dayNumber;
}

class DayNumberConversion : public testing::TestWithParam<DayNumberCase> {};

TEST_P(DayNumberConversion, givesTheWallClockDayAndTime) {
    const DayNumberCase& c = GetParam();
    EXPECT_EQ(DayNumber::toDate(c.dayNumber), c.date);
    EXPECT_EQ(DayNumber::toTime(c.dayNumber), c.time);
    EXPECT_EQ(DayNumber::toDateTime(c.dayNumber), QDateTime(c.date, c.time));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayNumberConversion,
    testing::Values(DayNumberCase{0, QDate(1899, 12, 30), QTime(0, 0)},
                    DayNumberCase{1, QDate(1899, 12, 31), QTime(0, 0)},
                    DayNumberCase{2, QDate(1900, 1, 1), QTime(0, 0)},
                    DayNumberCase{kNewYearNoon, QDate(2000, 1, 1), QTime(12, 0)},
                    DayNumberCase{kSunday, QDate(2004, 3, 7), QTime(14, 5, 9)},
                    DayNumberCase{2958465.75, QDate(9999, 12, 31), QTime(18, 0)},
                    // Before day zero the days count down but the time still counts up from midnight.
                    DayNumberCase{-1.25, QDate(1899, 12, 29), QTime(6, 0)},
                    // A time that rounds up to a whole day is the next midnight, never 24:00.
                    DayNumberCase{36526.9999999999, QDate(2000, 1, 2), QTime(0, 0)}));

TEST(DayNumber, roundTripsDatesAndTimesExactly) {
    EXPECT_EQ(DayNumber::fromDate(QDate(2000, 1, 1)), 36526.0);
    EXPECT_EQ(DayNumber::fromDateTime(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), kNewYearNoon);
    EXPECT_EQ(DayNumber::fromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    for (const double value : {kSunday, 2.5, 44561.123, 2958465.999}) {
        const double back = DayNumber::fromDateTime(DayNumber::toDateTime(value));
        EXPECT_NEAR(back, value, 0.5 / 86400000) << value;
        EXPECT_EQ(DayNumber::toDateTime(back), DayNumber::toDateTime(value)) << value;
    }
}

TEST(DayNumber, unreadableValuesGiveNoDate) {
    EXPECT_FALSE(DayNumber::toDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(DayNumber::toDate(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(DayNumber::toDateTime(1e300).isValid());
    EXPECT_EQ(DayNumber::fromDate(QDate()), DayNumber::kNoDate);
    EXPECT_EQ(DayNumber::fromDateTime(QDateTime()), DayNumber::kNoDate);
}

struct StyleCase {
    int style;
    const char* date;
    const char* dateAndTime;
};

void PrintTo(const StyleCase& c, std::ostream* os) {
    *os << "style " << c.style;
}

class DateStylesBritish : public testing::TestWithParam<StyleCase> {};

TEST_P(DateStylesBritish, formatsTheDayInTheStyle) {
    const StyleCase& c = GetParam();
    EXPECT_EQ(DateStyles::formatDate(c.style, kSunday, kBritish).toStdString(), c.date);
    EXPECT_EQ(DateStyles::formatDateTime(c.style, kSunday, kBritish).toStdString(), c.dateAndTime);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DateStylesBritish,
    testing::Values(StyleCase{0, "07/03/2004 14:05:09", "07/03/2004 14:05:09"},
                    StyleCase{1, "Sunday, 7 March 2004", "Sunday, 7 March 2004, 14:05:09"},
                    StyleCase{2, "Sunday, 7 March 2004", "Sunday, 7 March 2004, 14:05:09"},
                    StyleCase{3, "07/03/2004", "07/03/2004, 14:05:09"}, StyleCase{4, "Sunday", "Sunday, 14:05:09"},
                    StyleCase{5, "Sun 7 Mar 04", "Sun 7 Mar 04, 14:05:09"},
                    StyleCase{6, "Mar 7 04", "Mar 7 04, 14:05:09"}, StyleCase{7, "04 Mar 7", "04 Mar 7, 14:05:09"},
                    StyleCase{8, "7 Mar 04", "7 Mar 04, 14:05:09"}, StyleCase{9, "07/03/04", "07/03/04, 14:05:09"},
                    StyleCase{10, "03/07/04", "03/07/04, 14:05:09"}, StyleCase{11, "04/03/07", "04/03/07, 14:05:09"},
                    StyleCase{-1, "", ""}, StyleCase{12, "", ""}));

struct RegionalCase {
    QLocale locale;
    int style;
    double dayNumber;
    const char* text;
};

void PrintTo(const RegionalCase& c, std::ostream* os) {
    *os << c.locale.name().toStdString() << " style " << c.style;
}

class DateStylesRegional : public testing::TestWithParam<RegionalCase> {};

TEST_P(DateStylesRegional, takesSeparatorsAndFormatsFromTheLocale) {
    const RegionalCase& c = GetParam();
    EXPECT_EQ(DateStyles::formatDate(c.style, c.dayNumber, c.locale).toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateStylesRegional,
    testing::Values(RegionalCase{kBritish, 9, kNewYearNoon, "01/01/00"},
                    RegionalCase{QLocale(QLocale::German, QLocale::Germany), 9, kNewYearNoon, "01.01.00"},
                    RegionalCase{QLocale(QLocale::German, QLocale::Germany), 0, kSunday, "07.03.04 14:05:09"},
                    RegionalCase{QLocale(QLocale::German, QLocale::Germany), 1, kSunday, "Sonntag, 7 März 2004"},
                    // The long time format without its time zone: stored times have none.
                    RegionalCase{QLocale(QLocale::English, QLocale::UnitedStates), 0, kSunday, "3/7/04 2:05:09 PM"},
                    // Style 0 leaves the time out at midnight.
                    RegionalCase{kBritish, 0, 36526, "01/01/2000"}));

TEST(DateStyles, dateAndTimeStylesUseTheRegionalTimeSeparator) {
    const QLocale danish(QLocale::Danish, QLocale::Denmark);
    EXPECT_EQ(DateStyles::formatDateTime(11, kSunday, danish), QStringLiteral("04.03.07, 14.05.09"));
}

struct LimitCase {
    double dayNumber;
    const char* text;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.dayNumber;
}

class DateStylesLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(DateStylesLimits, noDateTooLargeOrUnreadable) {
    const LimitCase& c = GetParam();
    for (int style = 0; style < DateStyles::kCount; ++style) {
        EXPECT_EQ(DateStyles::formatDate(style, c.dayNumber, kBritish).toStdString(), c.text) << "style " << style;
        EXPECT_EQ(DateStyles::formatDateTime(style, c.dayNumber, kBritish).toStdString(), c.text) << "style " << style;
    }
}

INSTANTIATE_TEST_SUITE_P(Values, DateStylesLimits,
                         testing::Values(LimitCase{0, ""}, LimitCase{1, ""}, LimitCase{-5000, ""},
                                         LimitCase{-std::numeric_limits<double>::infinity(), ""},
                                         LimitCase{2146790052.5, "??"},
                                         LimitCase{std::numeric_limits<double>::infinity(), "??"},
                                         // After 31 December 9999 there is no date to show.
                                         LimitCase{2146790052, "?"}, LimitCase{2958466, "?"},
                                         LimitCase{std::numeric_limits<double>::quiet_NaN(), "?"}));

// A birthday without its year shows its day and month in every style, never the stand-in year.
TEST(DateStyles, aDayWithoutItsYearShowsDayAndMonth) {
    const double day = DayNumber::fromDate(QDate(DayNumber::kYearlessYear, 12, 10));
    for (int style = 0; style < DateStyles::kCount; ++style)
        EXPECT_EQ(DateStyles::formatDate(style, day, kBritish), QStringLiteral("10 December")) << style;
    EXPECT_EQ(DateStyles::formatDate(3, DayNumber::fromDate(QDate(1605, 12, 10)), kBritish), QString());
}

TEST(DateStyles, theDayAfterNoDateIsShown) {
    EXPECT_EQ(DateStyles::formatDate(9, 1.5, kBritish), QStringLiteral("31/12/99"));
    EXPECT_EQ(DateStyles::formatDate(3, 2958465, kBritish), QStringLiteral("31/12/9999"));
}

} // namespace
