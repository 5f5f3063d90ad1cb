/*
 * Puts the dates of a day into words and finds a notice's contact again later. The sentence for a
 * date is chosen by its kind and becomes a notice's summary, or one line in the body of the notice
 * for the rest. Each single notice carries the folder id, place and name that the later lookup
 * compares with the tree as it then is.
 */
#include "core/reminders/DateNotices.h"

#include "core/model/FolderContactBlock.h"
#include "core/model/FolderTree.h"

namespace DateNotices {

namespace {

QString yearsText(int years) {
    return years == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(years);
}

QString nameOf(const QString& name) {
    // Trimming is only for the test; a name with other characters in it is returned with its
    // spaces.
    return name.trimmed().isEmpty() ? QStringLiteral("A contact without a name") : name;
}

// `withoutYear`: the words for a birthday stored without its year.
QString birthday(const QString& who, const std::optional<int>& years, const QString& withoutYear) {
    // No years means the date was stored without its year, which differs from 0 years, the day of
    // birth itself.
    if (!years)
        return withoutYear;
    if (*years == 0)
        return QStringLiteral("%1 was born today").arg(who);
    return QStringLiteral("%1 turns %2 today").arg(who).arg(*years);
}

QString specialDate(const UpcomingDates::Date& date) {
    const QString label = date.label.trimmed().isEmpty() ? QStringLiteral("A special date") : date.label;
    // Both texts go in with one call, so a "%2" typed into a label is shown as it stands.
    const QString text = QStringLiteral("%1 of %2 today").arg(label, nameOf(date.name));
    // A date set for today itself has no years to count yet.
    if (!date.years || *date.years == 0)
        return text;
    return QStringLiteral("%1, %2").arg(text, yearsText(*date.years));
}

} // namespace

QString sentence(const UpcomingDates::Date& date) {
    switch (date.kind) {
    case UpcomingDates::Kind::Birthday:
        return birthday(nameOf(date.name), date.years, QStringLiteral("%1's birthday is today").arg(nameOf(date.name)));
    case UpcomingDates::Kind::ChildBirthday: {
        const QString child = date.label.trimmed().isEmpty() ? QStringLiteral("A child") : date.label;
        const QString who = QStringLiteral("%1 (%2's child)").arg(child, nameOf(date.name));
        return birthday(who, date.years, QStringLiteral("%1 has a birthday today").arg(who));
    }
    case UpcomingDates::Kind::SpecialDate:
        return specialDate(date);
    }
    // Each kind returns above; this is reached only by a value outside the enum.
    return {};
}

std::vector<Notice> forDates(const std::vector<UpcomingDates::Date>& dates) {
    std::vector<Notice> notices;
    // The rest's notice takes the place of the last single one, so never more than kSingleNotices + 1.
    const std::size_t singles = dates.size() <= std::size_t(kSingleNotices + 1) ? dates.size() : kSingleNotices;
    // With four dates all four get their own notice; with five, the first three do and the last
    // two share one.
    for (std::size_t i = 0; i < singles; ++i) {
        const UpcomingDates::Date& date = dates[i];
        // The place keeps the name as stored, not the substitute words for an empty one, because
        // the lookup compares it with the record's own text.
        notices.push_back(
            {sentence(date), UpcomingDates::describe(date), ContactPlace{date.folderId, date.place, date.name}});
    }
    if (singles == dates.size())
        return notices;
    QStringList rest;
    for (std::size_t i = singles; i < dates.size(); ++i)
        rest << sentence(dates[i]);
    // Never fewer than two: one more date would have had a notice of its own.
    notices.push_back(
        {QStringLiteral("And %1 more birthdays and dates today").arg(rest.size()), rest.join(u'\n'), std::nullopt});
    return notices;
}

std::optional<Found> locate(const FolderTree& tree, const ContactPlace& contact) {
    std::optional<Found> atPlace;
    std::optional<Found> byName;
    // The walk goes through the whole tree, since the contact at the exact place may come after
    // others of the same name.
    FolderContactBlock::forEachContactInTree(tree, [&](Folder& folder, int place, ContactRecord&& record) {
        // The name is tested before the place, so another contact that has moved into the old
        // place is not taken for this one.
        if (record.text("Name") != contact.name)
            return;
        // A match needs both folder and place; any other contact of that name is only a fallback,
        // and the first one met is kept.
        if (folder.record.folderId() == contact.folderId && place == contact.place)
            atPlace = Found{&folder, place};
        else if (!byName)
            byName = Found{&folder, place};
    });
    return atPlace ? atPlace : byName;
}

} // namespace DateNotices
