#include "core/editor/Birthday.h"

#include "core/util/DayNumber.h"

#include <cmath>
#include <optional>

namespace Birthday {

namespace {

constexpr int kDefaultYear = 1950;
constexpr int kFirstDay = 1;
// The calendar the stored dates were made with runs from year 1 to year 9999.
constexpr qint64 kFirstYear = 1;
constexpr qint64 kLastYear = 9999;
constexpr double kDaysPerYear = 365.25;

constexpr Refresh kAll{true, true, true, true, true};
constexpr Refresh kAfterDay{false, true, false, true, true};
constexpr Refresh kAfterYear{false, true, true, true, true};
constexpr Refresh kAfterAge{true, true, true, true, false};

// The birthday with one part replaced and the time of day kept; nullopt for a day the calendar lacks.
std::optional<double> recode(double birthday, qint64 year, int month, int day) {
    const QDate date = DayNumber::toDate(birthday);
    if (!date.isValid() || year < kFirstYear || year > kLastYear)
        return std::nullopt;
    const QDate changed(static_cast<int>(year), month, day);
    if (!changed.isValid())
        return std::nullopt;
    // In UTC no day has a missing hour, so every time of day survives.
    return DayNumber::fromDateTime(QDateTime(changed, DayNumber::toTime(birthday), Qt::UTC));
}

Change changed(double birthday, Refresh refresh) {
    return {birthday, birthday > 1 ? refresh : Refresh{}};
}

int numberOr(const QString& text, int fallback) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

double defaultFor(const QDateTime& now) {
    const QDate in1950(kDefaultYear, now.date().month(), now.date().day());
    return DayNumber::fromDateTime(in1950.isValid() ? QDateTime(in1950, now.time(), Qt::UTC) : now);
}

int age(double birthday, double now) {
    return static_cast<int>(std::trunc(std::fabs(now - birthday) / kDaysPerYear));
}

bool isBirthday(double stored) {
    return std::isfinite(stored) && (stored > 1 || stored < 0) && DayNumber::toDate(stored).isValid();
}

Shown shown(double birthday, double now) {
    const QDate date = DayNumber::toDate(birthday);
    return {date.month(),       date.day(),         date.year(),
            age(birthday, now), date.daysInMonth(), date.year() != DayNumber::kYearlessYear};
}

Change monthChosen(double birthday, int month) {
    const QDate date = DayNumber::toDate(birthday);
    const double firstDay = recode(birthday, date.year(), date.month(), kFirstDay).value_or(birthday);
    return changed(recode(firstDay, date.year(), month, kFirstDay).value_or(firstDay), kAll);
}

Change dayTyped(double birthday, const QString& text) {
    const QDate date = DayNumber::toDate(birthday);
    return changed(recode(birthday, date.year(), date.month(), numberOr(text, kFirstDay)).value_or(birthday),
                   kAfterDay);
}

Change yearTyped(double birthday, const QString& text) {
    const QDate date = DayNumber::toDate(birthday);
    return changed(recode(birthday, numberOr(text, kDefaultYear), date.month(), date.day()).value_or(birthday),
                   kAfterYear);
}

Change ageTyped(double birthday, qint64 age, int currentYear) {
    const QDate date = DayNumber::toDate(birthday);
    const qint64 years = age < 0 ? 0 : age;
    const auto recoded = recode(birthday, currentYear - years, date.month(), date.day());
    return changed(recoded.value_or(DayNumber::kNoDate), kAfterAge);
}

} // namespace Birthday
