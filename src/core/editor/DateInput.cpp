#include "core/editor/DateInput.h"

#include <QStringList>

namespace DateInput {

namespace {

// The order of day, month and year in a pattern, as the letters 'd', 'M' and 'y'.
QString fieldOrder(const QString& pattern) {
    QString order;
    bool quoted = false;
    for (const QChar ch : pattern) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (ch == QLatin1Char('d') || ch == QLatin1Char('M') || ch == QLatin1Char('y')) &&
                 !order.contains(ch))
            order += ch;
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

bool allDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

int fullYear(const QString& digits, int thisYear) {
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    int candidate = thisYear / 100 * 100 + year;
    if (candidate >= thisYear + 50)
        candidate -= 100;
    else if (candidate < thisYear - 50)
        candidate += 100;
    return candidate;
}

} // namespace

QChar separator(const QLocale& locale) {
    bool quoted = false;
    for (const QChar ch : locale.dateFormat(QLocale::ShortFormat)) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !ch.isLetter() && !ch.isSpace())
            return ch;
    }
    return QLatin1Char('/');
}

QString pattern(const QLocale& locale) {
    QString result = locale.dateFormat(QLocale::ShortFormat);
    if (!result.contains(QLatin1String("yyyy")))
        result.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return result;
}

QString withSeparators(const QString& text, QChar separator) {
    if (text.contains(separator) || text.size() <= 2)
        return text;
    QString result = text;
    result.insert(2, separator);
    if (result.size() > 5)
        result.insert(5, separator);
    return result;
}

QDate read(const QString& text, const QLocale& locale, const QDate& today) {
    const QChar sep = separator(locale);
    const QStringList parts = withSeparators(text.trimmed(), sep).split(sep);
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    QString order = fieldOrder(pattern(locale));
    if (parts.size() == 2)
        order.remove(QLatin1Char('y'));
    int day = 0;
    int month = 0;
    int year = today.year();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!allDigits(parts.at(i)) || parts.at(i).size() > 4)
            return {};
        const int number = parts.at(i).toInt();
        switch (order.at(i).toLatin1()) {
        case 'd':
            day = number;
            break;
        case 'M':
            month = number;
            break;
        default:
            year = fullYear(parts.at(i), today.year());
        }
    }
    return QDate(year, month, day);
}

QString write(const QDate& date, const QLocale& locale) {
    return locale.toString(date, pattern(locale));
}

QString reEntryMessage(const QLocale& locale, const QDate& today) {
    return QStringLiteral("Please re-enter the date using the format ") + pattern(locale) +
           QStringLiteral("\n\"d\" is the day, \"M\" is the Month number and \"Y\" as the Year.\n\n"
                          "For example, today would be entered as:  ") +
           write(today, locale);
}

} // namespace DateInput
