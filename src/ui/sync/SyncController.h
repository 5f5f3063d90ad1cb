#pragma once

#include "core/sync/BackgroundSync.h"

#include <QObject>
#include <QTimer>

class CommandHost;
class PasswordSource;

// Runs the syncs of the bound folders in the background: on Sync now, and quietly at start, after
// each save or file opened, and every "SyncMinutes" minutes. Progress and the last result show in
// the status bar; a quiet sync says nothing when there is nothing to sync or no account. Offline,
// the changes simply wait for the next sync.
class SyncController final : public QObject {
    Q_OBJECT
public:
    SyncController(CommandHost& host, PasswordSource& passwords, QObject* parent = nullptr);

    void syncNow(bool quiet);
    // The account or its interval changed.
    void restartTimer();
    const QString& lastResult() const { return m_lastResult; }
    bool isRunning() const { return m_sync.isRunning(); }

signals:
    void synced(const SyncSummary& summary);

private:
    void begin(const QString& password, bool quiet);
    void show(const QString& text);
    void finish(const SyncSummary& summary);

    CommandHost& m_host;
    PasswordSource& m_passwords;
    BackgroundSync m_sync;
    QTimer m_timer;
    bool m_again = false; // asked for while one ran
    QString m_lastResult;
};
