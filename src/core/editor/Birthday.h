#pragma once

#include <QDateTime>
#include <QString>

// The birthday editor: age, month, day and year all edit the one stored date of birth and keep each
// other in step. Every change replaces one part of the date, keeping the other parts and the time of
// day; a change that would give a day the calendar does not have is refused. Dates are stored day
// numbers (DayNumber); one of 1 or less means no birthday, and then no field is rewritten.
namespace Birthday {

// Which of the other fields a change rewrites; the field being typed in is never rewritten under
// the user's hands except where rewriting it is harmless (the year shows what was typed).
struct Refresh {
    bool dayList = false; // the day choices, 1 to the length of the birthday's month
    bool month = false;
    bool day = false;
    bool year = false;
    bool age = false;
    bool operator==(const Refresh&) const = default;
};

struct Change {
    double birthday;
    Refresh refresh;
};

// What the four fields show for a birthday.
struct Shown {
    int month; // 1 to 12
    int day;   // 1 to 31
    int year;
    int age;         // whole 365.25-day years
    int daysInMonth; // the length of the day list
    bool knownYear;  // false for a day without its year: year and age then show nothing
};

// Whether a stored date of birth is a birthday: above 1, or before 1899-12-30 (a day without its
// year among them).
bool isBirthday(double stored);

// A contact without a birthday gets one at once: now in 1950, or now itself when that day is
// missing from 1950 (29 February).
double defaultFor(const QDateTime& now);
// Whole 365.25-day years between the two moments, counted the same way either side of now.
int age(double birthday, double now);
Shown shown(double birthday, double now);

// The day is set to 1 first, so 31 January becomes 1 February; if even that fails, only the day
// changes. `month` is 1 to 12.
Change monthChosen(double birthday, int month);
// Text that is not a number counts as day 1.
Change dayTyped(double birthday, const QString& text);
// Text that is not a number counts as 1950; years before the calendar's start leave no birthday
// shown but are still taken, so typing "1985" digit by digit ends in 1985.
Change yearTyped(double birthday, const QString& text);
// A negative age counts as 0; the year becomes this year less the age. An age beyond the calendar
// clears the birthday.
Change ageTyped(double birthday, qint64 age, int currentYear);

} // namespace Birthday
