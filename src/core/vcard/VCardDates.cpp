#include "core/vcard/VCardDates.h"

#include "core/util/DayNumber.h"

#include <QTimeZone>

#include <cmath>

namespace VCardDates {

namespace {

constexpr double kMsecsPerDay = 86400000.0;

int digits(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (i >= text.size() || !text[i].isDigit() || text[i].unicode() > '9')
            return -1;
        value = value * 10 + (text[i].unicode() - '0');
    }
    return value;
}

// "--MMdd" or "--MM-dd": a day without its year.
QDate readYearless(QStringView text) {
    const bool extended = text.size() == 7 && text[4] == u'-';
    if (!text.startsWith(u"--") || (text.size() != 6 && !extended))
        return {};
    const int month = digits(text, 2, 2), day = digits(text, extended ? 5 : 4, 2);
    return month < 0 || day < 0 ? QDate() : QDate(DayNumber::kYearlessYear, month, day);
}

// "yyyyMMdd" or "yyyy-MM-dd".
QDate readDate(QStringView text) {
    if (text.startsWith(u"--"))
        return readYearless(text);
    const bool extended = text.size() == 10 && text[4] == u'-' && text[7] == u'-';
    if (text.size() != 8 && !extended)
        return {};
    const int year = digits(text, 0, 4), month = digits(text, extended ? 5 : 4, 2),
              day = digits(text, extended ? 8 : 6, 2);
    return year < 0 || month < 0 || day < 0 ? QDate() : QDate(year, month, day);
}

QTime readTime(QStringView text) {
    const QString s = text.toString();
    for (const QLatin1StringView form : {QLatin1StringView("hhmmss"), QLatin1StringView("hh:mm:ss"),
                                         QLatin1StringView("hhmm"), QLatin1StringView("hh:mm")}) {
        const QTime t = QTime::fromString(s, form);
        if (t.isValid())
            return t;
    }
    return {};
}

} // namespace

QString date(double dayNumber) {
    // 0 and 1 are the empty date's forms; days before 1899-12-30 are below them, and real.
    const QDate d = (dayNumber > 1 || dayNumber < 0) ? DayNumber::toDate(dayNumber) : QDate();
    if (d.isValid() && d.year() == DayNumber::kYearlessYear)
        return d.toString(QStringLiteral("--MMdd"));
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString timestamp(double dayNumber) {
    const QString day = date(dayNumber);
    if (day.isEmpty())
        return {};
    return day + u'T' + DayNumber::toTime(dayNumber).toString(QStringLiteral("hhmmss"));
}

std::optional<double> parse(QStringView text) {
    text = text.trimmed();
    const qsizetype t = text.indexOf(u'T');
    const QDate day = readDate(t < 0 ? text : text.first(t));
    if (!day.isValid())
        return std::nullopt;
    if (t < 0)
        return DayNumber::fromDate(day);
    QStringView clock = text.mid(t + 1);
    const bool utc = clock.endsWith(u'Z');
    qsizetype zone = clock.indexOf(u'+');
    if (zone < 0)
        zone = clock.indexOf(u'-');
    int offsetSeconds = 0;
    if (zone > 0) {
        const QTime offset = readTime(clock.mid(zone + 1));
        offsetSeconds = (clock[zone] == u'-' ? -1 : 1) * (offset.isValid() ? offset.msecsSinceStartOfDay() / 1000 : 0);
        clock = clock.first(zone);
    }
    const QTime time = readTime(utc ? clock.chopped(1) : clock);
    if (!time.isValid())
        return DayNumber::fromDate(day);
    if (utc || zone > 0) {
        const QDateTime at(day, time, QTimeZone(offsetSeconds));
        return DayNumber::fromDateTime(at.toLocalTime());
    }
    return DayNumber::fromDate(day) + std::round(double(time.msecsSinceStartOfDay())) / kMsecsPerDay;
}

} // namespace VCardDates
