/*
 * Checks the arithmetic and wording behind family ages, holiday periods, financial totals and
 * currency captions. Small builders make a list entry of the matching layout that holds just the
 * fields under test, and tables of cases pass these entries to the calculating functions. Dates
 * travel as day numbers in doubles, where a fraction stands for the time of day. "Today" and the
 * locale are fixed constants, so no result depends on when or where the tests run.
 */
#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/ContactCurrency.h"
#include "core/editor/EntryListState.h"
#include "core/editor/FamilyAge.h"
#include "core/editor/FinancialAmounts.h"
#include "core/editor/HolidayPeriod.h"
#include "core/util/DayNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const QDate kToday(2026, 12, 16);
const QLocale kAmerican(QLocale::English, QLocale::UnitedStates);

std::string str(const QString& text) {
    return text.toStdString();
}

double day(int year, int month, int dayOfMonth) {
    return DayNumber::fromDate(QDate(year, month, dayOfMonth));
}

ListEntry member(double dateOfBirth) {
    ListEntry entry(Layouts::childEntry);
    entry.setDate("DateOfBirth", dateOfBirth);
    return entry;
}

ListEntry holiday(double from, double to) {
    ListEntry entry(Layouts::holidayEntry);
    entry.setDate("DateFrom", from);
    entry.setDate("DateTo", to);
    return entry;
}

ListEntry ownership(long double value) {
    ListEntry entry(Layouts::ownershipEntry);
    entry.setMoney("Value", value);
    return entry;
}

TEST(FamilyAge, countsWholeYearsEitherWayRound) {
    const double today = DayNumber::fromDate(kToday);
    // A year counts as 365.25 days and only whole years show. From 15 December 2025 to the fixed
    // today is 366 days, just over one year, while 365 days fall short and give an empty text. The
    // distance counts in both directions: 732 days ahead gives "2 yrs". Day numbers 0 and 1 both
    // stand for no date.
    const std::vector<std::pair<double, std::string>> cases = {
        {day(2025, 12, 15), "1 yr"},  // a year and a day ago
        {today - 400, "1 yr"},        //
        {today, ""},                  // born today
        {today - 365, ""},            // a year of 365.25 days is not yet over
        {day(2028, 12, 17), "2 yrs"}, // two years and a day in the future
        {day(1976, 5, 3), "50 yrs"},  //
        {0, ""},                      // no date of birth
        {1, ""},                      //
        {today - 400 + 0.75, "1 yr"}, // a time of day does not count
    };
    for (const auto& [birth, expected] : cases)
        EXPECT_EQ(str(FamilyAge::text(member(birth), kToday)), expected) << birth;
}

TEST(HolidayPeriod, countsDaysWithBothEnds) {
    struct Case {
        double from, to;
        std::string days;
    };
    // Both ends count, so 10 to 12 July is 12 - 10 + 1 = 3 days, and swapped ends give the same.
    // Unlike in the ages above, a time of day matters here: from 10.9 to 12 is 1.1 days, which
    // ends up as 2 and not 3. A 0 or 1 at either end gives an empty text.
    const std::vector<Case> cases = {
        {day(2026, 7, 10), day(2026, 7, 12), "3"},
        {day(2026, 7, 10), day(2026, 7, 10), "1"},
        {day(2026, 7, 12), day(2026, 7, 10), "3"}, // stored the wrong way round
        {day(2026, 7, 10) + 0.9, day(2026, 7, 12), "2"},
        {0, day(2026, 7, 12), ""},
        {day(2026, 7, 10), 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(HolidayPeriod::daysText(holiday(c.from, c.to))), c.days) << c.from << " " << c.to;
}

TEST(HolidayPeriod, oneEndDragsTheOtherAlong) {
    enum class End { From, To };
    struct Case {
        End end;
        double chosen;
        double from, to; // afterwards
    };
    const double d5 = day(2026, 7, 5), d10 = day(2026, 7, 10), d11 = day(2026, 7, 11), d12 = day(2026, 7, 12),
                 d20 = day(2026, 7, 20);
    const std::vector<Case> cases = {
        {End::To, d5, d5, d5},      // "Date to" before "Date from"
        {End::To, d20, d10, d20},   //
        {End::From, d20, d20, d20}, // "Date from" after "Date to"
        {End::From, d11, d11, d12}, //
        {End::From, d5, d5, d12},   //
    };
    for (const Case& c : cases) {
        // Each case starts again from 10 to 12 July, because the setters change the entry in
        // place.
        ListEntry entry = holiday(d10, d12);
        if (c.end == End::From)
            HolidayPeriod::setFrom(entry, c.chosen);
        else
            HolidayPeriod::setTo(entry, c.chosen);
        EXPECT_EQ(entry.date("DateFrom"), c.from) << c.chosen;
        EXPECT_EQ(entry.date("DateTo"), c.to) << c.chosen;
    }
    ListEntry moved = holiday(d10, d12);
    HolidayPeriod::setTo(moved, d5);
    // Both ends now lie on 5 July, which still counts as one day.
    EXPECT_EQ(str(HolidayPeriod::daysText(moved)), "1");
}

TEST(HolidayPeriod, theEndNotMovedKeepsItsStoredBytes) {
    // The half day would be lost if setFrom rewrote the end as a whole day. The new start, 11
    // July, is not after the end, so the end must stay exactly as stored.
    const double withTime = day(2026, 7, 12) + 0.5;
    ListEntry entry = holiday(day(2026, 7, 10), withTime);
    HolidayPeriod::setFrom(entry, day(2026, 7, 11));
    EXPECT_EQ(entry.date("DateTo"), withTime);
}

TEST(FinancialAmounts, negativeAmountsBecomeZeroAndTotalsFollow) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    // Negative amounts and NaN both become 0. NaN needs its own case because it compares false
    // with everything, so a plain test for "below zero" would let it through and spoil the totals.
    const FinancialAmounts repaired = FinancialAmounts{-5, 250.125L, nan, 1000}.repaired();
    EXPECT_EQ(repaired.salary, 0);
    EXPECT_EQ(repaired.otherIncome, 250.125L);
    EXPECT_EQ(repaired.cash, 0);
    EXPECT_EQ(repaired.assets, 1000);
    EXPECT_EQ(repaired.annualIncome(), 250.125L);
    EXPECT_EQ(repaired.networth(), 1000);
    // Income adds the first two amounts (1.5 + 2.25) and net worth the last two (3 + 4). These
    // fractions are exact in binary, which is why exact comparison works.
    EXPECT_EQ((FinancialAmounts{1.5L, 2.25L, 3, 4}.annualIncome()), 3.75L);
    EXPECT_EQ((FinancialAmounts{1.5L, 2.25L, 3, 4}.networth()), 7);
}

TEST(FinancialAmounts, ownershipTotalSumsEveryValue) {
    ContactWorkCopy copy;
    EntryListState empty(ListDescriptions::ownerships(), copy);
    EXPECT_EQ(FinancialAmounts::ownershipTotal(empty), 0);

    // A negative value is summed as it stands, not raised to 0 as in the repaired amounts: 600 -
    // 0.25 = 599.75. Removing index 1, the second entry, takes away 200.
    copy.entries(ListSlot::Ownerships) = {ownership(100), ownership(200), ownership(300), ownership(-0.25L)};
    EntryListState ownerships(ListDescriptions::ownerships(), copy);
    EXPECT_EQ(FinancialAmounts::ownershipTotal(ownerships), 599.75L);
    ownerships.remove(1);
    EXPECT_EQ(FinancialAmounts::ownershipTotal(ownerships), 399.75L);
}

TEST(ContactCurrency, textAndCaption) {
    // With true the contact's own currency is shown; with false it is ignored and the locale's
    // symbol appears.
    EXPECT_EQ(str(ContactCurrency::text(true, QStringLiteral("EUR"), kAmerican)), "EUR");
    EXPECT_EQ(str(ContactCurrency::text(false, QStringLiteral("EUR"), kAmerican)), "$");

    // Two spaces part caption and currency, and an empty currency leaves no trailing spaces.
    const std::vector<std::tuple<QString, QString, std::string>> captions = {
        {QStringLiteral("Annual salary"), QStringLiteral("EUR"), "Annual salary  EUR"},
        {QStringLiteral("Annual salary"), QStringLiteral("$"), "Annual salary  $"},
        {QStringLiteral("Total"), QString(), "Total"},
    };
    for (const auto& [caption, currency, expected] : captions)
        EXPECT_EQ(str(ContactCurrency::caption(caption, currency)), expected);
}

} // namespace
