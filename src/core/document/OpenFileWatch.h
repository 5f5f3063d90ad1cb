#pragma once

#include "core/document/ContactDocument.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Watches the open file on disk and says when another program changed or removed it. The
// document's own saves, a bare touch and an identical copy put in its place say nothing; each
// change is told once.
class OpenFileWatch final : public QObject {
    Q_OBJECT
public:
    explicit OpenFileWatch(ContactDocument& document, QObject* parent = nullptr);

    // Looks at the file now instead of after the events have settled (tests).
    void checkNow();

signals:
    void changedOnDisk(ContactDocument::DiskState state);

private:
    void follow();
    // What the file looks like now (place, size, time), to tell a new change from one already told.
    QString stamp() const;

    ContactDocument& m_document;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_told; // the stamp of the change told last
    bool m_telling = false;
};
