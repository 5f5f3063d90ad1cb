#include "core/import/CsvDate.h"

#include "core/util/DayNumber.h"
#include "core/vcard/VCardDates.h"

#include <QDate>

#include <array>

namespace CsvDate {

namespace {

// The whole text as a number of one to `mostDigits` digits; -1 when it is none.
int number(QByteArrayView text, qsizetype mostDigits) {
    if (text.isEmpty() || text.size() > mostDigits)
        return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<double> dayOf(int year, int month, int day) {
    if (year == 0 && month == 0 && day == 0)
        return DayNumber::kNoDate;
    const QDate date(year, month, day);
    if (!date.isValid() || year < 1000)
        return std::nullopt;
    return DayNumber::fromDate(date);
}

std::optional<double> withoutYear(int month, int day) {
    return dayOf(DayNumber::kYearlessYear, month, day);
}

// A year of four digits, or two zeros, which only a date of nothing but zeros has; -1 for any other
// text.
int yearNumber(QByteArrayView text) {
    return text.size() == 4 || text == "00" ? number(text, 4) : -1;
}

// Day, month and year of "7.3.1985", of "3/7/1985" month first, or of "1985/3/7" year first, as
// Japanese and Chinese exports write dates (and "00/0/0" for none); nullopt for any other text.
std::optional<std::array<int, 3>> dayMonthYear(QByteArrayView text, char separator) {
    const qsizetype first = text.indexOf(separator), second = text.lastIndexOf(separator);
    if (first < 0 || second == first)
        return std::nullopt;
    QByteArrayView dayText = text.first(first), yearText = text.sliced(second + 1);
    const bool yearFirst = yearNumber(dayText) >= 0 && yearNumber(yearText) < 0;
    if (yearFirst)
        std::swap(dayText, yearText);
    int a = number(dayText, 2), b = number(text.sliced(first + 1, second - first - 1), 2), year = yearNumber(yearText);
    if (a < 0 || b < 0 || year < 0)
        return std::nullopt;
    if (separator == '/' && !yearFirst && (a <= 12 || b > 12))
        std::swap(a, b); // month first unless only day first makes a date
    return std::array<int, 3>{a, b, year};
}

} // namespace

std::optional<double> read(QByteArrayView text) {
    text = text.trimmed();
    if (text.isEmpty())
        return DayNumber::kNoDate;
    if (const std::optional<double> iso = VCardDates::parse(QString::fromLatin1(text))) // "--03-07" too
        return iso;
    for (const char separator : {'.', '/'})
        if (const std::optional<std::array<int, 3>> date = dayMonthYear(text, separator))
            return dayOf((*date)[2], (*date)[1], (*date)[0]);
    return std::nullopt;
}

std::optional<double> fromParts(QByteArrayView yearText, QByteArrayView monthText, QByteArrayView dayText) {
    yearText = yearText.trimmed();
    monthText = monthText.trimmed();
    dayText = dayText.trimmed();
    if (yearText.isEmpty() && monthText.isEmpty() && dayText.isEmpty())
        return DayNumber::kNoDate;
    const int month = number(monthText, 2), day = number(dayText, 2);
    if (month < 0 || day < 0)
        return std::nullopt;
    if (yearText.isEmpty())
        return withoutYear(month, day);
    const int year = number(yearText, 4);
    return year < 0 ? std::nullopt : dayOf(year, month, day);
}

QString text(double dayNumber) {
    const QString written = VCardDates::date(dayNumber);
    if (written.startsWith(QLatin1String("--"))) // a day without its year, as Google writes it
        return written.left(4) + u'-' + written.mid(4);
    const QDate date = QDate::fromString(written, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

} // namespace CsvDate
