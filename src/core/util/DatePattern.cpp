/*
 * Writes a date and time by a pattern of letter runs, taking names, separators and whole-date
 * forms from a locale. format cuts the pattern into runs and offers each to Writer::field; what is
 * no field goes to Writer::literal one character at a time. Both append to the same output, so the
 * text grows in pattern order.
 */
#include "core/util/DatePattern.h"

namespace DatePattern {

namespace {

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Any run longer than one pads to two digits, so "hhh" writes the same as "hh".
QString number(int value, qsizetype run) {
    return run > 1 ? twoDigits(value) : QString::number(value);
}

// The first separator character of a locale's date or time format, quoted text skipped.
QString separatorOf(const QString& localeFormat, QChar fallback) {
    // For "dd.MM.yyyy" this gives "."; letters and blanks are passed over, and the fallback serves
    // a format that has nothing else.
    bool quoted = false;
    for (const QChar ch : localeFormat) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !ch.isLetter() && !ch.isSpace())
            return QString(ch);
    }
    return QString(fallback);
}

// The locale's long time format without its time zone: a stored time is plain wall-clock time.
QString longTimeFormat(const QLocale& locale) {
    const QString localeFormat = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar ch : localeFormat) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        // Quotes are copied along with their text, since the result is itself read as a format; a
        // "t" inside them is kept.
        if (quoted || ch != QLatin1Char('t')) {
            if (!(result.isEmpty() && ch.isSpace()))
                result += ch;
            continue;
        }
        // Blanks before the zone go with it: "HH:mm:ss t" becomes "HH:mm:ss". A zone in front
        // leaves its blank to the isEmpty test above.
        while (!result.isEmpty() && result.back().isSpace())
            result.chop(1);
    }
    return result.trimmed();
}

// Holds references to the date, time and locale, so it must not outlive them; format uses it only
// within its own call.
class Writer {
public:
    Writer(const QDate& date, const QTime& time, const QLocale& locale) : date(date), time(time), locale(locale) {}

    // Appends the field of a run of one pattern letter; false when the letter is no field.
    bool field(QChar letter, qsizetype run) {
        // Expects a lower-case letter. "m" is always the month, and minutes have "n".
        switch (letter.toLatin1()) {
        case 'c':
            return shortDateAndTime();
        case 'd':
            return day(run);
        case 'm':
            return month(run);
        case 'y':
            // For 2024, "y" and "yy" give 24, longer runs 2024; the year 87 becomes 0087 in the
            // long form.
            return append(run <= 2 ? twoDigits(date.year() % 100) : yearOfFourDigits());
        case 'h':
            return append(number(time.hour(), run));
        case 'n':
            return append(number(time.minute(), run));
        case 's':
            return append(number(time.second(), run));
        default:
            return false;
        }
    }

    void literal(QChar ch) {
        if (ch == QLatin1Char('/'))
            out += separatorOf(locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
        else if (ch == QLatin1Char(':'))
            out += separatorOf(locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
        else
            out += ch;
    }

    QString text() const { return out; }

private:
    bool append(const QString& text) {
        out += text;
        return true;
    }

    bool shortDateAndTime() {
        out += locale.toString(date, QLocale::ShortFormat);
        // Midnight to the second leaves the time out, so a "c" field then shows the date alone.
        if (time.hour() != 0 || time.minute() != 0 || time.second() != 0)
            out += QLatin1Char(' ') + locale.toString(time, longTimeFormat(locale));
        return true;
    }

    // One or two letters give the number, three and four the weekday's name, five the short date
    // and more the long date.
    bool day(qsizetype run) {
        switch (run) {
        case 1:
        case 2:
            return append(number(date.day(), run));
        case 3:
            return append(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat));
        case 4:
            return append(locale.dayName(date.dayOfWeek(), QLocale::LongFormat));
        case 5:
            return append(locale.toString(date, QLocale::ShortFormat));
        default:
            return append(locale.toString(date, QLocale::LongFormat));
        }
    }

    bool month(qsizetype run) {
        if (run <= 2)
            return append(number(date.month(), run));
        return append(locale.monthName(date.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat));
    }

    QString yearOfFourDigits() const { return QString::number(date.year()).rightJustified(4, QLatin1Char('0')); }

    const QDate& date;
    const QTime& time;
    const QLocale& locale;
    QString out;
};

} // namespace

// With a locale whose short date is "dd.MM.yyyy", the pattern "dd/mm/yyyy" turns 5 March 2024 into
// 05.03.2024, the slashes being replaced by the locale's separator.
QString format(const QString& pattern, const QDate& date, const QTime& time, const QLocale& locale) {
    Writer writer(date, time, locale);
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar letter = pattern.at(i).toLower();
        // "c" stands alone; every other letter takes its whole run ("dddd" is one field).
        qsizetype run = 1;
        // Letters are compared in lower case, so "Dd" is one run, while "cc" writes the date and
        // time twice.
        while (letter != QLatin1Char('c') && i + run < pattern.size() && pattern.at(i + run).toLower() == letter)
            ++run;
        if (writer.field(letter, run)) {
            i += run;
        } else {
            // Takes the character from the pattern, not the lowered letter, so literal text keeps
            // its case.
            writer.literal(pattern.at(i));
            ++i;
        }
    }
    return writer.text();
}

} // namespace DatePattern
