#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The ways a card shows numbers that are not plain fields.
namespace CardValueFormat {

// Two decimals and thousands separators with the locale's separators ("1,234.50" in English);
// no currency symbol.
QString money(long double value, const QLocale& locale);

// Whole years from a birth date (a day number) to today: "" below one year or without a date,
// "1 yr", then "N yrs".
QString age(double birthDay, const QDate& today);

// The days a holiday spans, both ends counted; "" unless both dates are set. Reversed dates give
// the same count.
QString days(double from, double to);

} // namespace CardValueFormat
