/*
 * Formats amounts, ages and day spans as card text. The two date functions share one test for a
 * usable day number and return an empty string when it fails, whereas money() gives a text for any
 * value, including infinities and values that are not numbers.
 */
#include "core/card/CardValueFormat.h"

#include "core/util/DayNumber.h"

#include <cmath>
#include <cstdio>

namespace CardValueFormat {

namespace {

constexpr double kDaysPerYear = 365.25;
constexpr long double kLargestFixedMoney = 1e18L; // beyond 18 digits the value is shown in E notation

bool isDate(double dayNumber) {
    return dayNumber > 1;
} // also false for a value that is not a number

QString wholeNumber(double value) {
    return QString::number(value, 'f', 0);
}

// Puts a separator wherever the digits still to come are a multiple of three: in "1234567" that is
// before the 2 and the 5. The input must be bare digits, as a sign would be counted like one.
QString groupedDigits(const QString& digits, const QString& separator) {
    QString out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

QString scientificMoney(long double value, const QLocale& locale) {
    char buffer[64];
    // Seventeen decimals give 18 significant digits. The zeros at the end are then cut, and the
    // point too if nothing follows it: 1.5e18 becomes "1.5E18" and 1e18 becomes "1E18".
    std::snprintf(buffer, sizeof buffer, "%.17LE", value);
    QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    QString mantissa = text.left(e);
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.')))
        mantissa.chop(1);
    const int exponent = text.mid(e + 1).toInt();
    return mantissa.replace(QLatin1Char('.'), locale.decimalPoint()) + QLatin1Char('E') + QString::number(exponent);
}

} // namespace

QString money(long double value, const QLocale& locale) {
    // Tested first because a NaN fails every comparison below and would be printed as an ordinary
    // amount.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (std::fabs(value) >= kLargestFixedMoney)
        return scientificMoney(value, locale);
    // Below the limit the text needs at most 22 characters: 19 digits if rounding carries over,
    // the point and two decimals.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", std::fabs(value));
    const QString fixed = QString::fromLatin1(buffer);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    // The sign is decided after rounding, so -0.001 shows as "0.00" and not "-0.00".
    const bool negative = value < 0 && fixed != QLatin1String("0.00");
    return (negative ? QStringLiteral("-") : QString()) + groupedDigits(fixed.left(point), locale.groupSeparator()) +
           locale.decimalPoint() + fixed.mid(point + 1);
}

QString age(double birthDay, const QDate& today) {
    // Infinity passes isDate(), hence the second test.
    if (!isDate(birthDay) || !std::isfinite(birthDay))
        return {};
    // Uses the average year length and drops the fraction: 800 days give 2.19 and so "2 yrs".
    const double years = std::trunc(std::fabs(DayNumber::fromDate(today) - birthDay) / kDaysPerYear);
    if (years < 1)
        return {};
    return wholeNumber(years) + (years == 1 ? QStringLiteral(" yr") : QStringLiteral(" yrs"));
}

QString days(double from, double to) {
    if (!isDate(from) || !isDate(to) || !std::isfinite(from) || !std::isfinite(to))
        return {};
    // The added 1 counts the first day: 45000 to 45002 gives 3, and a span within one day gives 1.
    return wholeNumber(std::trunc(std::fabs(to - from)) + 1);
}

} // namespace CardValueFormat
