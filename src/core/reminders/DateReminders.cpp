/*
 * Lets the day's notices out once per day. The day last notified is kept in the settings as an ISO
 * date and compared with the clock; taking the notices gathers today's dates, records the day and
 * then puts the dates into words.
 */
#include "core/reminders/DateReminders.h"

#include "core/log/LogCategories.h"
#include "core/settings/SettingsStore.h"

DateReminders::DateReminders(SettingsStore& settings, Clock today) : m_settings(settings), m_today(std::move(today)) {}

bool DateReminders::isDue() const {
    // A value that is no date (hand-edited, or never written) counts as no day notified yet.
    return m_settings.upcomingNotifications &&
           QDate::fromString(m_settings.upcomingNotifiedOn, Qt::ISODate) != m_today();
}

std::vector<DateNotices::Notice> DateReminders::take(const FolderTree& tree) {
    if (!isDue())
        return {};
    const QDate today = m_today();
    // Zero days ahead makes a window of today alone.
    const UpcomingDates::Result found = UpcomingDates::between(tree, today, 0);
    for (const QString& damage : found.damaged)
        qCWarning(lcFile).noquote() << "today's dates leave out a damaged folder:" << damage;
    m_settings.upcomingNotifiedOn = today.toString(Qt::ISODate);
    // The value in memory is already set, so even when writing fails nothing is notified again
    // today while the program runs.
    if (!m_settings.writeText(&SettingsStore::upcomingNotifiedOn))
        qCWarning(lcSettings) << "the day notified could not be written; a restart today notifies again";
    return DateNotices::forDates(found.dates);
}
