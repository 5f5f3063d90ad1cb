#pragma once

#include <QLocale>
#include <QString>

// The twelve ways a date (or a date with its time) can be shown, numbered 0..11; the names and
// formats come from the regional settings.
namespace DateStyles {

constexpr int kCount = 12;

// The patterns of a style (see DatePattern); empty outside 0..11.
QString datePattern(int style);
QString dateTimePattern(int style);

// A stored day number in a style: "" for no date (1 or less) and for a style outside 0..11, "??"
// above the largest day number the program shows, "?" when the value is no showable date; a day
// without its year (DayNumber::kYearlessYear) shows day and month only.
QString formatDate(int style, double dayNumber, const QLocale& locale = QLocale::system());
QString formatDateTime(int style, double dayNumber, const QLocale& locale = QLocale::system());

} // namespace DateStyles
