/*
 * Decides when a sync runs and reports how it went. Timer, save, file opening and user command all
 * meet in syncNow(), which checks the account and the bindings, fetches the password and goes on
 * in begin(); finish() shows the result. Requests that come during a run are folded into one more
 * run through m_again.
 */
#include "ui/sync/SyncController.h"

#include "core/document/ContactDocument.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/ShellEvents.h"
#include "ui/sync/PasswordSource.h"

SyncController::SyncController(CommandHost& host, PasswordSource& passwords, QObject* parent)
    : QObject(parent), m_host(host), m_passwords(passwords), m_sync(host.document(), AppPaths::imagesFolder()) {
    connect(&m_sync, &BackgroundSync::progress, this, [this](int done, int total, const QString& folder) {
        // The count starts at zero, so done 0 of total 3 reads "1 of 3".
        show(QStringLiteral("Syncing \"%1\" (%2 of %3)...").arg(folder).arg(done + 1).arg(total));
    });
    connect(&m_sync, &BackgroundSync::finished, this, &SyncController::finish);
    connect(&m_timer, &QTimer::timeout, this, [this] { syncNow(true); });
    // A save or an opened file leaves the document unmodified: the moment to bring the server in.
    connect(&host.document(), &ContactDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified)
            syncNow(true);
    });
    // At start the last file is opened; each file opened after it syncs as well.
    connect(&host.document(), &ContactDocument::contentReplaced, this,
            [this] { QTimer::singleShot(0, this, [this] { syncNow(true); }); });
    connect(&passwords, &PasswordSource::sessionOnly, this, &SyncController::show);
    connect(&host.events(), &ShellEvents::settingsRead, this, &SyncController::restartTimer);
}

void SyncController::restartTimer() {
    const int minutes = m_host.settings().syncMinutes;
    // Starting a running timer begins the interval anew; 15 minutes become 900000 milliseconds.
    if (minutes > 0)
        m_timer.start(minutes * 60 * 1000);
    else
        m_timer.stop();
}

// A quiet call skips the messages about missing setup, so automatic syncs do not nag a user who
// has no account.
void SyncController::syncNow(bool quiet) {
    const SettingsStore& settings = m_host.settings();
    if (settings.syncServer.isEmpty() || settings.syncUser.isEmpty()) {
        if (!quiet)
            show(QStringLiteral("No sync account yet: Tools > CardDAV account..."));
        return;
    }
    if (m_host.document().syncState().isEmpty()) {
        if (!quiet)
            show(QStringLiteral("No folder is synced yet: Navigator > Sync this folder with..."));
        return;
    }
    if (m_sync.isRunning()) {
        // Only a flag, so several requests during one run lead to a single repeat.
        m_again = true;
        return;
    }
    m_passwords.read(PasswordSource::accountOf(settings.syncServer, settings.syncUser), this,
                     [this, quiet](const QString& password) { begin(password, quiet); });
}

void SyncController::begin(const QString& password, bool quiet) {
    if (password.isEmpty()) {
        if (!quiet)
            show(QStringLiteral("No password is known for the sync account: Tools > CardDAV account..."));
        return;
    }
    // The password came later, and another sync may have started since syncNow() checked; a
    // refused start is kept for finish() to repeat.
    if (!m_sync.start(m_host.settings().syncUser, password))
        m_again = true;
}

void SyncController::show(const QString& text) {
    m_host.setStatusText(QStringLiteral(" ") + text);
}

void SyncController::finish(const SyncSummary& summary) {
    m_lastResult = summary.text();
    show(m_lastResult);
    m_host.refreshCommandState(); // the title's modified mark and Undo
    emit synced(summary);
    if (m_again) {
        // Cleared before the call, since syncNow() may set it again. The repeat is quiet even if
        // the user had asked for it.
        m_again = false;
        syncNow(true);
    }
}
