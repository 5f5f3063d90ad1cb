/*
 * Connects the Edit commands and navigator drops to the folder and contact operations behind them.
 * Commands reach the folder tree or the contact list through a router that goes by focus, while
 * contacts dropped on a folder are appended there first and then removed from the list. The
 * contact parts are set up only when the contact list pane is present.
 */
#include "ui/clipboard/ClipboardAttachment.h"

#include "core/clipboard/ContactText.h"
#include "core/document/ContactDocument.h"
#include "core/navigator/FolderMoves.h"
#include "ui/clipboard/EditRouter.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/navigator/FolderClipboardCommands.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/navigator/NavigatorDragDrop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTreeView>
#include <QWidget>

namespace {

// The selected contacts go to the end of the target's block; they leave the list only once the
// target has taken them, so a damaged target loses nothing.
void dropContacts(CommandHost& host, ContactListView& list, FolderTreeModel& navigator, FolderFocusController* focus,
                  Folder* target) {
    const std::vector<const ContactRecord*> moving = list.selectedContacts();
    if (moving.empty() || !host.document().tree().focused())
        return;
    const OperationResult added = FolderMoves::appendContacts(host.document(), *target, moving);
    if (!added.ok()) {
        host.messages().notice(MessageKind::Error, added.why());
        return;
    }
    // The step's title depends on how many contacts move: one gives "Move contact to "Friends"",
    // three give "Move 3 contacts to "Friends"". Removal comes after the append has succeeded,
    // because the failure path above must leave the list untouched.
    list.removeSelectedRows(
        moving.size() == 1
            ? QStringLiteral("Move contact to \"%1\"").arg(target->record.name())
            : QStringLiteral("Move %1 contacts to \"%2\"").arg(moving.size()).arg(target->record.name()));
    navigator.setLastDropFolder(target);
    if (focus)
        focus->packFocusedFolder();
}

void routeContactList(EditRouter& router, ContactListView& list) {
    // Cut and paste are left empty for the contact list, and the router skips an empty action.
    // Copy leaves the clipboard's present content in place when the selection yields no text.
    router.addTarget(&list, {{},
                             [&list] {
                                 const QString text = ContactText::lines(list.selectedContacts());
                                 if (!text.isEmpty())
                                     QGuiApplication::clipboard()->setText(text);
                             },
                             {}});
}

} // namespace

void attachClipboard(CommandHost& host, EditActions& actions, FolderTreeModel& navigator) {
    QWidget* window = host.window();
    // The result is null when the window holds no such controller, which is why both lambdas test
    // it before packing the focused folder.
    auto* focus = window->findChild<FolderFocusController*>();
    auto* folders = new FolderClipboardCommands(
        host, navigator,
        [focus] {
            if (focus)
                focus->packFocusedFolder();
        },
        QGuiApplication::clipboard());
    // The window owns the router, which therefore lives on after this function returns.
    auto* router = new EditRouter(actions, window);
    router->addTarget(host.navigatorView(),
                      {[folders] { folders->cutFolders(); }, [folders] { folders->copyFolders(); },
                       [folders] { folders->pasteFolders(); }});
    auto* drag = new NavigatorDragDrop(host, navigator);
    auto* list = qobject_cast<ContactListView*>(host.pane(CommandHost::Pane::ContactList));
    if (!list)
        return;
    routeContactList(*router, *list);
    // The host and the navigator are captured by reference, so both must still exist whenever a
    // drop runs this.
    drag->setContactDrop(list, [&host, list, &navigator, focus](Folder* target) {
        dropContacts(host, *list, navigator, focus, target);
    });
}
