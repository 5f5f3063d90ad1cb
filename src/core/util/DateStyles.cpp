#include "core/util/DateStyles.h"

#include "core/util/DatePattern.h"
#include "core/util/DayNumber.h"

#include <array>

namespace DateStyles {

namespace {

constexpr double kLargestShownDayNumber = 2146790052;
constexpr int kLastYear = 9999;

constexpr std::array<const char*, kCount> kDatePatterns = {
    "c",        "dddd, d mmmm yyyy", "dddddd",   "ddddd",    "dddd",     "ddd d mmm yy",
    "mmm d yy", "yy mmm d",          "d mmm yy", "dd/mm/yy", "mm/dd/yy", "yy/mm/dd",
};

bool isStyle(int style) {
    return style >= 0 && style < kCount;
}

QString formatDayNumber(const QString& pattern, double dayNumber, const QLocale& locale) {
    if (dayNumber > kLargestShownDayNumber)
        return QStringLiteral("??");
    if (const QDate day = DayNumber::toDate(dayNumber); day.year() == DayNumber::kYearlessYear && !pattern.isEmpty())
        return locale.toString(day, QStringLiteral("d MMMM")); // a birthday without its year: day and month
    if (dayNumber <= 1)
        return {};
    if (pattern.isEmpty())
        return {};
    const QDate date = DayNumber::toDate(dayNumber);
    if (!date.isValid() || date.year() > kLastYear) // also a value that is not a number
        return QStringLiteral("?");
    return DatePattern::format(pattern, date, DayNumber::toTime(dayNumber), locale);
}

} // namespace

QString datePattern(int style) {
    return isStyle(style) ? QString::fromLatin1(kDatePatterns[static_cast<std::size_t>(style)]) : QString();
}

QString dateTimePattern(int style) {
    if (!isStyle(style))
        return {};
    // Style 0 already shows the time when there is one.
    return style == 0 ? datePattern(style) : datePattern(style) + QStringLiteral(", hh:nn:ss");
}

QString formatDate(int style, double dayNumber, const QLocale& locale) {
    return formatDayNumber(datePattern(style), dayNumber, locale);
}

QString formatDateTime(int style, double dayNumber, const QLocale& locale) {
    return formatDayNumber(dateTimePattern(style), dayNumber, locale);
}

} // namespace DateStyles
