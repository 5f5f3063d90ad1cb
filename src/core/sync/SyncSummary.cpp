/*
 * Adds up the reports of several folder syncs and words the total as one line. Each folder's
 * report goes through add(), and text() then picks its opening from the outcome: success, server
 * out of reach, or another failure. Deletions, postponed cards and conflicts follow only when
 * there are some.
 */
#include "core/sync/SyncSummary.h"

namespace {

QString contacts(int n) {
    return n == 1 ? QStringLiteral("1 contact") : QStringLiteral("%1 contacts").arg(n);
}

} // namespace

void SyncSummary::add(const QString& folderName, const FolderSync::Report& report) {
    // Counts are added before the outcome is checked, so a failed folder's partial work is
    // included too.
    received += report.received;
    sent += report.sent;
    deletedHere += report.deletedHere;
    deletedThere += report.deletedThere;
    postponed += report.postponed;
    conflictNames += report.conflictNames;
    if (report.ok()) {
        ++folders;
        return;
    }
    const DavFailure::Kind kind = report.failure.kind;
    if (kind == DavFailure::Kind::Unreachable || kind == DavFailure::Kind::Timeout)
        offline = true;
    // The quotes make this text non-empty even without a reason, so ok() turns false and later
    // failures do not replace the first. Both values go into one arg() call, so a "%2" in a folder
    // name is left alone.
    if (problem.isEmpty())
        problem = QStringLiteral("\"%1\": %2").arg(folderName, report.problem());
}

QString SyncSummary::text() const {
    QStringList parts;
    // Two folders with 1 received and 3 sent give "Synced 2 folders: 1 contact in, 3 out".
    if (ok())
        parts << QStringLiteral("Synced %1: %2 in, %3 out")
                     .arg(folders == 1 ? QStringLiteral("1 folder") : QStringLiteral("%1 folders").arg(folders))
                     .arg(contacts(received))
                     .arg(sent);
    else if (offline)
        parts << QStringLiteral("Not synced, the server cannot be reached (%1); changes wait for the next sync")
                     .arg(problem);
    else
        parts << QStringLiteral("Sync failed for %1").arg(problem);
    if (deletedHere || deletedThere)
        parts << QStringLiteral("%1 deleted here, %2 there").arg(deletedHere).arg(deletedThere);
    if (postponed)
        parts << QStringLiteral("%1 changed during the sync, next time").arg(contacts(postponed));
    if (!conflictNames.isEmpty())
        parts << QStringLiteral("%1 kept as \"%2\"")
                     .arg(conflictNames.size() == 1 ? QStringLiteral("1 conflict")
                                                    : QStringLiteral("%1 conflicts").arg(conflictNames.size()),
                          conflictNames.join(QStringLiteral("\", \"")));
    return parts.join(QStringLiteral("; "));
}
