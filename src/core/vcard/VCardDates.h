#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Stored day numbers as vCard dates and timestamps and back. Timestamps are written as wall-clock
// time without a zone, as the program keeps them, so they read back the same in every time zone.
namespace VCardDates {

// "yyyyMMdd", or "--MMdd" for a day without its year; empty for no date (1 or less, or no calendar day).
QString date(double dayNumber);
// "yyyyMMddThhmmss"; empty for no date.
QString timestamp(double dayNumber);
// A date or timestamp in the basic or extended form, with or without a zone; a zone turns it into
// local time; "--MMdd" and "--MM-dd" give a day of the year without one. nullopt when the text holds
// no full date.
std::optional<double> parse(QStringView text);

} // namespace VCardDates
