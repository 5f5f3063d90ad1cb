#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Stored dates count days since 1899-12-30; the fraction is the time of day, to the millisecond.
// A day number of 1 or less means "no date". Before 1899-12-30 the whole days count down while
// the fraction still counts up from midnight, so -1.25 is 1899-12-29 06:00.
namespace DayNumber {

constexpr double kNoDate = 0.0;
// A date in this year is a day of the year whose year is not known (a birthday given as "--0203"), as
// other address books store it too.
constexpr int kYearlessYear = 1604;

// The calendar day of a day number; invalid when the number is not finite or too large for a date.
QDate toDate(double dayNumber);
// The time of day, rounded to the millisecond (a fraction that rounds up to midnight gives 00:00).
QTime toTime(double dayNumber);
// Day and time together, as local wall-clock time; a fraction that rounds up to a whole day moves
// on to the next midnight.
QDateTime toDateTime(double dayNumber);

// Whole day numbers; an invalid date gives kNoDate.
double fromDate(const QDate& date);
// The wall-clock day and time of the value; an invalid value gives kNoDate.
double fromDateTime(const QDateTime& dateTime);

} // namespace DayNumber
