/*
 * Collects the birthdays and special dates that fall in a span of days. Each contact in the tree
 * is read for its own birthday, its children's and its special dates; each stored date is moved
 * into the years the span touches and kept when it lands inside. The results are sorted once the
 * walk is over.
 */
#include "core/reminders/UpcomingDates.h"

#include "core/editor/Birthday.h"
#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"
#include "core/util/DayNumber.h"

#include <algorithm>
#include <tuple>

namespace UpcomingDates {

namespace {

// Both ends belong to the window, so for a single day they are equal.
struct Window {
    QDate first;
    QDate last;
};

// Adds the date stored as `stored` when it falls in the window.
void add(std::vector<Date>& dates, const Window& window, double stored, const Date& what) {
    if (!Birthday::isBirthday(stored))
        return;
    const QDate date = DayNumber::toDate(stored);
    if (!date.isValid())
        return;
    const bool yearless = date.year() == DayNumber::kYearlessYear;
    // A window may cross New Year: from 20 December 2024 to 10 January 2025, a 5 January is too
    // early in 2024 and taken in 2025. A window longer than a year can take the same date more
    // than once.
    for (int year = window.first.year(); year <= window.last.year(); ++year) {
        const QDate day = fallsOn(date, year);
        // In the stored year itself the date counts, with 0 years; in earlier years it has not
        // happened yet.
        if (day < window.first || day > window.last || (!yearless && year < date.year()))
            continue;
        Date found = what;
        found.day = day;
        if (!yearless)
            found.years = year - date.year();
        dates.push_back(std::move(found));
    }
}

// `where` with what the date marks.
Date marking(const Date& where, Kind kind, const QString& what, const QString& label) {
    Date date = where;
    date.kind = kind;
    date.what = what;
    date.label = label;
    return date;
}

void addContact(std::vector<Date>& dates, const Window& window, const ContactRecord& contact, Date where) {
    where.name = contact.text("Name");
    // `where` is this contact's own copy with the name filled in; each date found starts from it
    // and differs only in kind, words, day and years.
    add(dates, window, contact.date("DateOfBirth"), marking(where, Kind::Birthday, QStringLiteral("Birthday"), {}));
    for (const ListEntry& child : contact.entries(ListSlot::Children)) {
        const QString name = child.text("Name");
        add(dates, window, child.date("DateOfBirth"),
            marking(where, Kind::ChildBirthday, QStringLiteral("Birthday of %1").arg(name), name));
    }
    for (const ListEntry& special : contact.entries(ListSlot::Dates)) {
        const QString label = special.text("LabelName");
        add(dates, window, special.date("Date"), marking(where, Kind::SpecialDate, label, label));
    }
}

} // namespace

QString describe(const Date& date) {
    if (!date.years)
        return date.what;
    // A date in its first year reads "Birthday, 0 years"; only exactly 1 takes the singular.
    return QStringLiteral("%1, %2 %3").arg(date.what).arg(*date.years).arg(*date.years == 1 ? "year" : "years");
}

QDate fallsOn(const QDate& stored, int year) {
    // QDate(2025, 2, 29) would be invalid and compare as earlier than the window, so the date
    // would be missing in that year.
    if (stored.month() == 2 && stored.day() == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, stored.month(), stored.day());
}

Result between(const FolderTree& tree, const QDate& today, int days) {
    Result result;
    // A negative number of days counts as 0, so the window never ends before it starts.
    const Window window{today, today.addDays(std::max(days, 0))};
    result.damaged =
        FolderContactBlock::forEachContactInTree(tree, [&](Folder& folder, int place, ContactRecord&& contact) {
            Date where;
            where.folderId = folder.record.folderId();
            where.folder = &folder;
            where.place = place;
            addContact(result.dates, window, contact, where);
        });
    // The sort is stable, so dates equal in day, name and words stay in the order of the tree.
    std::stable_sort(result.dates.begin(), result.dates.end(), [](const Date& a, const Date& b) {
        return std::tie(a.day, a.name, a.what) < std::tie(b.day, b.name, b.what);
    });
    return result;
}

} // namespace UpcomingDates
