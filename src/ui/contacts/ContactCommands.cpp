/*
 * Joins the actions to the list and the folder focus controller. Each connection uses its receiver
 * as context and ends with it; the lambdas also keep a reference to the host, which must live as
 * long as the actions can fire. The actions must exist before connect() runs, and a second call
 * would run each command twice.
 */
#include "ui/contacts/ContactCommands.h"

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactActions.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"

#include <QAction>

void ContactCommands::connect(CommandHost& host, const ContactActions& actions, ContactListView& list,
                              FolderFocusController& focus) {
    QObject::connect(actions.selectAll, &QAction::triggered, &list, &ContactListView::selectAllContacts);
    QObject::connect(actions.deselectAll, &QAction::triggered, &list, &ContactListView::deselectAllContacts);
    QObject::connect(actions.deleteContacts, &QAction::triggered, &list, [&host, &list] {
        // Read at each trigger, so a changed setting holds for the next deletion.
        list.setWarnIfDeleting(host.settings().warnIfDeleting);
        list.deleteSelectedContacts();
    });
    QObject::connect(actions.moveUp, &QAction::triggered, &list, [&host, &list] {
        if (host.document().tree().focused())
            list.moveFocusedUp();
    });
    QObject::connect(actions.moveDown, &QAction::triggered, &list, [&host, &list] {
        if (host.document().tree().focused())
            list.moveFocusedDown();
    });
    QObject::connect(actions.composeMail, &QAction::triggered, &list, &ContactListView::composeEmail);
    QObject::connect(actions.removeAllContacts, &QAction::triggered, &focus, &FolderFocusController::removeAllContacts);
}
