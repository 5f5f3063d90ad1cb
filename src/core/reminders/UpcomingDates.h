#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

class Folder;
class FolderTree;

// The birthdays (a contact's and its children's) and special dates (anniversaries, name days and the
// user's own labels) that fall in the days from `today` to `today + days`, both included.
namespace UpcomingDates {

// What a date marks.
enum class Kind { Birthday, ChildBirthday, SpecialDate };

struct Date {
    QDate day;                // the day it falls on
    std::optional<int> years; // since the stored date; none for a date stored without its year
    QString name;             // the contact's
    QString what;             // "Birthday", "Birthday of <child>" or the special date's label
    qint32 folderId = 0;      // where the contact is: its folder and place there (from 0)
    Folder* folder = nullptr; // valid while the tree stands as it was
    int place = 0;
    Kind kind = Kind::Birthday;
    QString label; // the child's name or the special date's label
};

struct Result {
    std::vector<Date> dates; // by day, then name, then what
    QStringList damaged;     // folders whose contacts could not all be read, with the damage
};

// A stored 29 February falls on 28 February in other years. A date later than the day it would fall
// on (a year still to come) is left out.
Result between(const FolderTree& tree, const QDate& today, int days);
// What the date marks with its years, as a list shows it: "Birthday, 36 years"; "Birthday" alone
// for a date without its year.
QString describe(const Date& date);
// Where a date stored as `stored` falls in `year`.
QDate fallsOn(const QDate& stored, int year);

} // namespace UpcomingDates
