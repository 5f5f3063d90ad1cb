#pragma once

#include "core/reminders/UpcomingDates.h"

#include <QString>

#include <optional>
#include <vector>

class Folder;
class FolderTree;

// The desktop notifications of the birthdays and dates falling today, in words: one notice per date
// for the first few, then one for all the rest, so a busy day does not bury the desktop.
namespace DateNotices {

inline constexpr int kSingleNotices = 3;

// The contact a notice shows when clicked. Kept by folder id, place and name rather than by pointer:
// the file may have changed, or been replaced, by the time the notice is clicked.
struct ContactPlace {
    qint32 folderId = 0;
    int place = 0;
    QString name;
};

struct Notice {
    QString summary;                     // "Ada Lindqvist turns 36 today"
    QString body;                        // what the date marks, as the upcoming dates list shows it
    std::optional<ContactPlace> contact; // none for the notice of the rest
};

// "Ada Lindqvist turns 36 today", "Ada Lindqvist's birthday is today" (no year stored), "Tom (Ada
// Lindqvist's child) turns 5 today", "Anniversary of Ada Lindqvist today, 10 years".
QString sentence(const UpcomingDates::Date& date);
// The notices of `dates` (today's, in their order).
std::vector<Notice> forDates(const std::vector<UpcomingDates::Date>& dates);

struct Found {
    Folder* folder = nullptr;
    int place = 0;
};
// Where the contact of a notice is now: at its place when the name there is still its name, else
// the first contact of that name in the file; none when the file holds no contact of that name.
std::optional<Found> locate(const FolderTree& tree, const ContactPlace& contact);

} // namespace DateNotices
