#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// Date display patterns in the letters the date styles are written in, filled from the regional
// settings of a locale. Letters may be written in either case.
//   c       short date, then the long time when the time is not midnight
//   d dd    day without / with leading zero      ddd dddd  short / full day name
//   ddddd   the short date format                dddddd    the long date format
//   m mm    month without / with leading zero    mmm mmmm  short / full month name
//   yy      two-digit year                       yyyy      four-digit year
//   h hh    hour 0..23 without / with leading zero
//   n nn    minutes                              s ss      seconds
//   /       the date separator                   :         the time separator
// Every other character stands for itself.
namespace DatePattern {

QString format(const QString& pattern, const QDate& date, const QTime& time, const QLocale& locale);

} // namespace DatePattern
