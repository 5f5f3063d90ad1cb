/*
 * Builds the text of the delete confirmations and deletes nothing itself. The contact question
 * needs only a count and a name, while the folder question walks the tree below the given folder
 * and adds up what it finds.
 */
#include "core/shell/DeleteQuestions.h"

#include "core/model/Folder.h"

#include <vector>

namespace DeleteQuestions {

namespace {

QString counted(int count, const char* one, const char* many) {
    return count == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                      : QStringLiteral("%1 %2").arg(count).arg(QLatin1String(many));
}

} // namespace

QString contacts(int count, const QString& firstName) {
    // A name of blanks only would show as empty quotes, so it gets the general wording.
    if (count == 1)
        return firstName.trimmed().isEmpty() ? QStringLiteral("Are you sure you want to delete the selected contact?")
                                             : QStringLiteral("Are you sure you want to delete \"%1\"?").arg(firstName);
    return QStringLiteral("Are you sure you want to delete the %1 selected contacts?").arg(count);
}

QString folder(const Folder& top) {
    int contactsInside = 0;
    // The walk counts the top folder too: with two sub-folders it visits three, and -1 + 3 gives
    // 2.
    int subFolders = -1; // the folder itself is not one of them
    std::vector<const Folder*> pending{&top};
    while (!pending.empty()) {
        const Folder* f = pending.back();
        pending.pop_back();
        ++subFolders;
        // A negative count is taken as 0 so that it cannot lower the total.
        contactsInside += std::max(0, f->record.contactCount());
        for (int i = 0; i < f->childCount(); ++i)
            pending.push_back(f->child(i));
    }
    QString what = QStringLiteral("the folder \"%1\"").arg(top.record.name());
    // Empty sub-folders are still named: two of them give "2 sub-folders and 0 contacts in all".
    if (contactsInside == 0 && subFolders == 0)
        return QStringLiteral("Are you sure you want to delete %1? It holds no contacts.").arg(what);
    QStringList parts;
    if (subFolders > 0)
        parts << counted(subFolders, "sub-folder", "sub-folders");
    parts << counted(contactsInside, "contact", "contacts");
    // One arg() call fills all three places at once, so a "%2" inside the folder's name stays as
    // typed.
    return QStringLiteral("Are you sure you want to delete %1 with %2%3?")
        .arg(what, parts.join(QStringLiteral(" and ")), subFolders > 0 ? QStringLiteral(" in all") : QString());
}

} // namespace DeleteQuestions
