#include "core/util/DayNumber.h"

#include <cmath>

namespace DayNumber {

namespace {

constexpr qint64 kJulianDayOfDayZero = 2415019; // 1899-12-30
constexpr qint64 kMsecsPerDay = 86400000;
// Far beyond any date a user enters and well inside what QDate and a double hold exactly.
constexpr double kLargestDayCount = 1e12;

struct Parts {
    qint64 days = 0;
    qint64 msecs = 0; // 0 .. kMsecsPerDay - 1
};

bool split(double dayNumber, Parts& parts) {
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > kLargestDayCount)
        return false;
    const double whole = std::trunc(dayNumber);
    parts.days = static_cast<qint64>(whole);
    parts.msecs = std::llround(std::fabs(dayNumber - whole) * kMsecsPerDay);
    if (parts.msecs >= kMsecsPerDay) {
        parts.msecs -= kMsecsPerDay;
        parts.days += 1; // the next calendar day, on either side of day zero
    }
    return true;
}

} // namespace

QDate toDate(double dayNumber) {
    Parts parts;
    return split(dayNumber, parts) ? QDate::fromJulianDay(kJulianDayOfDayZero + parts.days) : QDate();
}

QTime toTime(double dayNumber) {
    Parts parts;
    return split(dayNumber, parts) ? QTime::fromMSecsSinceStartOfDay(static_cast<int>(parts.msecs)) : QTime();
}

QDateTime toDateTime(double dayNumber) {
    const QDate date = toDate(dayNumber);
    return date.isValid() ? QDateTime(date, toTime(dayNumber)) : QDateTime();
}

double fromDate(const QDate& date) {
    return date.isValid() ? static_cast<double>(date.toJulianDay() - kJulianDayOfDayZero) : kNoDate;
}

double fromDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return kNoDate;
    const double days = fromDate(dateTime.date());
    const double fraction = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / kMsecsPerDay;
    return days < 0 ? days - fraction : days + fraction;
}

} // namespace DayNumber
