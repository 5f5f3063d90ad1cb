#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Dates as address book exports write them. Which order a date's numbers come in cannot be told
// from the date itself (7/3/1985), so the forms are tried in a fixed order: ISO first (1985-03-07,
// 19850307), then the dotted form, always day first (07.03.1985), then the slash form month first,
// as the English exports write it (3/7/1985); a slash date that can only be read day first
// (25/12/1985) is read so. A date that starts with its year (1985/3/7, as Japanese and Chinese
// exports write it) is read year, month, day. Years have four digits: a two-digit year would be a guess at the
// century. A date without a year (--03-07, --0307) is kept as one (DayNumber::kYearlessYear). Text
// that is none of these is no date, never a guess at one.
namespace CsvDate {

// The day number (DayNumber) of the value; DayNumber::kNoDate for a blank value or one of only
// zeros (0/0/00, which exports write for "no date"); nullopt for text that is no date.
std::optional<double> read(QByteArrayView text);
// The same for a date given in three columns; a blank year is a date without a year.
std::optional<double> fromParts(QByteArrayView year, QByteArrayView month, QByteArrayView day);
// "1985-03-07", or "--03-07" for a day without its year; empty for no date.
QString text(double dayNumber);

} // namespace CsvDate
