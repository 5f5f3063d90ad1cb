#pragma once

#include <QString>

class ListEntry;

// A holiday entry's period. Its two ends never cross: setting one end past the other drags the
// other end along instead of refusing the date.
namespace HolidayPeriod {

// "Date from" takes the day; a "Date to" before it moves to the same day.
void setFrom(ListEntry& holiday, double day);
// "Date to" takes the day; a "Date from" after it moves to the same day.
void setTo(ListEntry& holiday, double day);

// The days of the period, both ends counted ("1" for a single day); "" unless both dates are set.
QString daysText(const ListEntry& holiday);

} // namespace HolidayPeriod
