/*
 * Connects three menu actions to the account form, the sync controller and the binding of a folder
 * to an address book. Binding runs in steps: askToBind() makes sure there is an account, the
 * password source answers later, and bindFolder() then shows the folder form and starts the first
 * sync. Bindings live in the document's sync state, so changing one marks the document modified.
 */
#include "ui/sync/SyncAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderTree.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/sync/PasswordSource.h"
#include "ui/sync/SyncAccountForm.h"
#include "ui/sync/SyncController.h"
#include "ui/sync/SyncFolderForm.h"

#include <QAction>

namespace {

void bindFolder(CommandHost& host, SyncController& sync, const QString& password) {
    ContactDocument& document = host.document();
    // Looked up when the password has arrived, so it is the folder focused at that moment; with
    // none focused nothing happens.
    Folder* folder = document.tree().focused();
    if (!folder)
        return;
    const SettingsStore& settings = host.settings();
    const qint32 id = folder->record.folderId();
    SyncFolderForm form(document.syncState(), id, folder->record.name(),
                        {settings.syncServer, settings.syncUser, password}, host.window());
    if (form.exec() != QDialog::Accepted)
        return;
    if (form.unbindAsked()) {
        // Removes only the binding; the folder stays in the tree.
        document.syncState().removeBinding(id);
        document.setModified(true);
        host.setStatusText(QStringLiteral(" The folder \"%1\" is no longer synced").arg(folder->record.name()));
        return;
    }
    // Bound before the first sync, which finds both sides as they are.
    document.syncState().setBinding({id, form.chosenBook(), settings.syncUser, {}, {}});
    document.setModified(true);
    // Not quiet, because the user asked for it: a missing password is then reported in the status
    // bar.
    sync.syncNow(false);
}

void askToBind(CommandHost& host, SyncController& sync, PasswordSource& passwords) {
    const SettingsStore& settings = host.settings();
    if (settings.syncServer.isEmpty() || settings.syncUser.isEmpty()) {
        SyncAccountForm account(host.settings(), passwords, host.window());
        if (account.exec() != QDialog::Accepted || host.settings().syncServer.isEmpty())
            return;
        // The form may have changed the sync interval.
        sync.restartTimer();
    }
    // The window is the context, so the answer is dropped if the window is gone.
    passwords.read(PasswordSource::accountOf(settings.syncServer, settings.syncUser), host.window(),
                   [&host, &sync](const QString& password) { bindFolder(host, sync, password); });
}

} // namespace

// The window owns the controller. The connections capture host and passwords by reference, so both
// must live as long as the controller.
SyncController* attachSync(CommandHost& host, const SyncActionSet& actions, PasswordSource& passwords) {
    auto* sync = new SyncController(host, passwords, host.window());
    QObject::connect(actions.account, &QAction::triggered, sync, [&host, &passwords, sync] {
        SyncAccountForm form(host.settings(), passwords, host.window());
        if (form.exec() == QDialog::Accepted)
            sync->restartTimer();
    });
    QObject::connect(actions.syncNow, &QAction::triggered, sync, [sync] { sync->syncNow(false); });
    QObject::connect(actions.syncFolder, &QAction::triggered, sync,
                     [&host, &passwords, sync] { askToBind(host, *sync, passwords); });
    return sync;
}
