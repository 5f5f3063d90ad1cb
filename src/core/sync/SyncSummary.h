#pragma once

#include "core/sync/FolderSync.h"

#include <QString>
#include <QStringList>

// What one sync of the bound folders did, told in a line for the status bar.
struct SyncSummary {
    int folders = 0; // synced through
    int received = 0;
    int sent = 0;
    int deletedHere = 0;
    int deletedThere = 0;
    int postponed = 0;
    QStringList conflictNames;
    QString problem;      // the first folder that did not sync, and why
    bool offline = false; // the server could not be reached: the changes wait for the next sync

    void add(const QString& folderName, const FolderSync::Report& report);
    bool ok() const { return problem.isEmpty(); }
    QString text() const;
};
