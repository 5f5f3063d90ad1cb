#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

// Dates as the user types and reads them in an input field: the locale's short date format, with
// the year always written in four digits so that no century is lost on the way back.
namespace DateInput {

// The locale's date separator (the first one of its short date format).
QChar separator(const QLocale& locale);
// The short date pattern the field writes and reads, e.g. "dd/MM/yyyy".
QString pattern(const QLocale& locale);

// A digit run typed without separators gets them after its 2nd and, when then longer than 5, after
// its 5th character ("251299" → "25/12/99"). Text with a separator, or of 2 characters or fewer, is
// returned as it is.
QString withSeparators(const QString& text, QChar separator);

// Reads the text in the pattern's order of day, month and year, after inserting separators into a
// digit run. A missing year is this year; a year of one or two digits falls within 50 years either
// side of today. Invalid when empty or unreadable.
QDate read(const QString& text, const QLocale& locale, const QDate& today);
QString write(const QDate& date, const QLocale& locale);

// What the user is told when a date field is left with text it cannot read.
QString reEntryMessage(const QLocale& locale, const QDate& today);

} // namespace DateInput
