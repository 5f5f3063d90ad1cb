#include "core/import/CsvDate.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// What a value must read as: a calendar day, no date at all (a blank), or text that is no date.
struct DateCase {
    const char* name;
    const char* text;
    std::optional<QDate> day; // nullopt: no date; an invalid QDate: blank, DayNumber::kNoDate
};

const QDate kNone;

std::optional<QDate> dayRead(QByteArrayView text) {
    const std::optional<double> day = CsvDate::read(text);
    if (!day)
        return std::nullopt;
    return *day == DayNumber::kNoDate ? kNone : DayNumber::toDate(*day);
}

class CsvDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(CsvDateTest, ReadsTheDaysExportsWriteAndNothingElse) {
    EXPECT_EQ(dayRead(GetParam().text), GetParam().day) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Values, CsvDateTest,
    ::testing::Values(
        DateCase{"iso", "1985-03-07", QDate(1985, 3, 7)}, DateCase{"isoBasic", "19850307", QDate(1985, 3, 7)},
        DateCase{"isoWithTime", "1985-03-07T00:00:00", QDate(1985, 3, 7)},
        DateCase{"blanksAround", "  1985-03-07 ", QDate(1985, 3, 7)},
        DateCase{"noYear", "--03-07", QDate(DayNumber::kYearlessYear, 3, 7)},
        DateCase{"noYearBasic", "--0307", QDate(DayNumber::kYearlessYear, 3, 7)},
        // The year a new birthday starts in has no 29 February; the leap year before it has.
        DateCase{"noYearLeapDay", "--02-29", QDate(DayNumber::kYearlessYear, 2, 29)},
        DateCase{"dottedDayFirst", "07.03.1985", QDate(1985, 3, 7)},
        DateCase{"dottedShort", "7.3.1985", QDate(1985, 3, 7)},
        DateCase{"slashMonthFirst", "3/7/1985", QDate(1985, 3, 7)},
        DateCase{"slashOnlyDayFirstFits", "25/12/1985", QDate(1985, 12, 25)},
        DateCase{"slashTwelfth", "12/11/1985", QDate(1985, 12, 11)},
        DateCase{"slashYearFirst", "1985/3/7", QDate(1985, 3, 7)},
        DateCase{"slashYearFirstPadded", "1985/03/07", QDate(1985, 3, 7)},
        DateCase{"beforeDayZero", "1850-06-01", QDate(1850, 6, 1)},
        // Outlook writes these for a contact without the date.
        DateCase{"outlookNoneSlash", "0/0/00", kNone}, DateCase{"outlookNoneDotted", "0.0.00", kNone},
        DateCase{"outlookNoneYearFirst", "00/0/0", kNone}, DateCase{"blank", "   ", kNone},
        DateCase{"empty", "", kNone},
        // Each of these is no date: reading one would be a guess.
        DateCase{"twoDigitYear", "3/7/85", std::nullopt}, DateCase{"noSuchDay", "31.02.1985", std::nullopt},
        DateCase{"noSuchMonth", "1985-13-01", std::nullopt}, DateCase{"neitherOrderFits", "13/13/1985", std::nullopt},
        DateCase{"words", "next Tuesday", std::nullopt}, DateCase{"monthName", "7 March 1985", std::nullopt},
        DateCase{"dashesDayFirst", "07-03-1985", std::nullopt}, DateCase{"number", "1985", std::nullopt},
        DateCase{"noYearOutOfRange", "--13-01", std::nullopt}, DateCase{"yearZeroWithDay", "3/7/00", std::nullopt},
        DateCase{"tooManyParts", "1.2.3.1985", std::nullopt}, DateCase{"signs", "-3/7/1985", std::nullopt},
        DateCase{"yearFirstNoSuchDay", "1985/2/30", std::nullopt},
        DateCase{"yearAtBothEnds", "1985/3/1985", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvDate, ThreeColumnsMakeOneDate) {
    const auto parts = [](const char* year, const char* month, const char* day) -> std::optional<QDate> {
        const std::optional<double> read = CsvDate::fromParts(year, month, day);
        if (!read)
            return std::nullopt;
        return *read == DayNumber::kNoDate ? kNone : DayNumber::toDate(*read);
    };
    EXPECT_EQ(parts("1985", "3", "7"), QDate(1985, 3, 7));
    EXPECT_EQ(parts(" 1985", "03 ", "07"), QDate(1985, 3, 7));
    EXPECT_EQ(parts("", "3", "7"), QDate(DayNumber::kYearlessYear, 3, 7)) << "no year";
    EXPECT_EQ(parts("", "", ""), kNone);
    EXPECT_EQ(parts("1985", "", "7"), std::nullopt);
    EXPECT_EQ(parts("1985", "2", "30"), std::nullopt);
    EXPECT_EQ(parts("85", "3", "7"), std::nullopt);
    EXPECT_EQ(parts("1985", "March", "7"), std::nullopt);
}

TEST(CsvDate, DaysAreWrittenAsIsoDatesThatReadBack) {
    const double day = DayNumber::fromDate(QDate(1985, 3, 7));
    EXPECT_EQ(CsvDate::text(day), QStringLiteral("1985-03-07"));
    EXPECT_EQ(CsvDate::text(day + 0.75), QStringLiteral("1985-03-07")) << "the time of day is no part of it";
    EXPECT_EQ(CsvDate::read(CsvDate::text(day).toLatin1()), day);
    EXPECT_EQ(CsvDate::text(DayNumber::kNoDate), QString());
    EXPECT_EQ(CsvDate::text(1.0), QString());
    const double noYear = *CsvDate::read("--02-29");
    EXPECT_EQ(CsvDate::text(noYear), QStringLiteral("--02-29")) << "a day without its year goes out as one";
    EXPECT_EQ(CsvDate::read(CsvDate::text(noYear).toLatin1()), noYear);
}

} // namespace
