#pragma once

#include "core/reminders/DateNotices.h"

#include <QDate>

#include <functional>
#include <vector>

class FolderTree;
class SettingsStore;

// When today's birthdays and dates are notified: once a file is open at start, and again when the day
// changes while the program runs (the window asks every minute, so a wake from sleep counts too);
// never twice for one day, even across a restart that day. "UpcomingNotifications" turns it off.
class DateReminders {
public:
    using Clock = std::function<QDate()>; // today's date

    DateReminders(SettingsStore& settings, Clock today);

    // Whether today's dates are still to be notified.
    bool isDue() const;
    // Today's notices when due, else none. Taking them marks today as notified, in the settings file
    // at once, whether or not any date falls today.
    std::vector<DateNotices::Notice> take(const FolderTree& tree);

private:
    SettingsStore& m_settings;
    Clock m_today;
};
