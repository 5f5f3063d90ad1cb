#include "ui/contacts/ContactCommands.h"

#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/shell/AddressBookForm.h"

#include <QAction>

void ContactCommands::connect(AddressBookForm& form, ContactListView& list, FolderFocusController& focus) {
    MainActions& actions = form.actions();
    QObject::connect(actions.selectAll, &QAction::triggered, &list, &ContactListView::selectAllContacts);
    QObject::connect(actions.deselectAll, &QAction::triggered, &list, &ContactListView::deselectAllContacts);
    QObject::connect(actions.deleteContacts, &QAction::triggered, &list, [&form, &list] {
        list.setWarnIfDeleting(form.settings().warnIfDeleting);
        list.deleteSelectedContacts();
    });
    QObject::connect(actions.moveUp, &QAction::triggered, &list, [&form, &list] {
        if (form.folderTree().focused())
            list.moveFocusedUp();
    });
    QObject::connect(actions.moveDown, &QAction::triggered, &list, [&form, &list] {
        if (form.folderTree().focused())
            list.moveFocusedDown();
    });
    QObject::connect(actions.composeMail, &QAction::triggered, &list, &ContactListView::composeEmail);
    QObject::connect(actions.removeAllContacts, &QAction::triggered, &focus, &FolderFocusController::removeAllContacts);
    // "&Edit contact" and the double click open the contact editor, which comes with its own window.
}
