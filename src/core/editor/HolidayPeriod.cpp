/*
 * Writes the chosen end of a holiday first, then compares it with the other end and moves that one
 * if they would cross.
 */
#include "core/editor/HolidayPeriod.h"

#include "core/card/CardValueFormat.h"
#include "core/model/ListEntry.h"

namespace HolidayPeriod {

namespace {
constexpr std::string_view kFrom = "DateFrom";
constexpr std::string_view kTo = "DateTo";
} // namespace

void setFrom(ListEntry& holiday, double day) {
    holiday.setDate(kFrom, day);
    // For a period from day 10 to 14, a start of 20 gives 20 to 20, while a start of 12 leaves the
    // end at 14.
    if (holiday.date(kTo) < day)
        holiday.setDate(kTo, day);
}

void setTo(ListEntry& holiday, double day) {
    holiday.setDate(kTo, day);
    if (day < holiday.date(kFrom))
        holiday.setDate(kFrom, day);
}

QString daysText(const ListEntry& holiday) {
    // The record card counts a holiday the same way.
    return CardValueFormat::days(holiday.date(kFrom), holiday.date(kTo));
}

} // namespace HolidayPeriod
