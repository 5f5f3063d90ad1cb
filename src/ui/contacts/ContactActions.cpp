/*
 * Builds the Contacts menu and the list's actions in one pass, each with its object name, text
 * and, where it has them, icon, hint and shortcut. create() fills the struct's pointers through
 * the helpers of ActionMaking and hands the same owner widget to each. Until it has run the
 * pointers are null, so it must come before anything connects to them. Nothing is connected here:
 * an action has no effect until other code listens to its triggered signal.
 */
#include "ui/contacts/ContactActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>

using namespace ActionMaking;
using Icons::Name;

void ContactActions::create(QWidget* o) {
    contactsMenu = makeMenu(o, "contactsMenu", QStringLiteral("&Contacts"));
    addContact = make(o, "actionAddContact", QStringLiteral("Add a &new contact"), Name::AddContact,
                      QStringLiteral("Add a new contact"));
    editContact = make(o, "actionEditContact", QStringLiteral("&Edit contact"), Name::EditContact,
                       QStringLiteral("Edit selected contact"));
    deleteContacts = make(o, "actionDeleteContacts", QStringLiteral("&Delete selected contact/s"), Name::DeleteContact,
                          QStringLiteral("Delete selected contacts"));
    // makePlain takes no icon and no hint, unlike make; the key is optional, as removeAllContacts
    // shows.
    selectAll =
        makePlain(o, "actionSelectAll", QStringLiteral("Se&lect all contacts"), QKeySequence(QStringLiteral("Ctrl+A")));
    deselectAll = makePlain(o, "actionDeselectAll", QStringLiteral("De-select &all contacts"),
                            QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    composeMail = make(o, "actionComposeMail", QStringLiteral("Compose new EMail Message"), Name::ComposeMail,
                       QStringLiteral("Send email to selected contact"));
    moveUp = make(o, "actionMoveUp", QStringLiteral("Move item up"), Name::MoveUp, QStringLiteral("Move item up"));
    moveDown =
        make(o, "actionMoveDown", QStringLiteral("Move item down"), Name::MoveDown, QStringLiteral("Move item down"));
    // An on/off state, not a one-time command.
    details = checkable(
        make(o, "actionDetails", QStringLiteral("Details"), Name::Details, QStringLiteral("Show item details")));
    removeAllContacts = makePlain(o, "actionRemoveAllContacts", QStringLiteral("Remove all &contacts..."));
    // Ctrl+F stays with the search bar's "Search for text".
    filterContacts = makePlain(o, "actionFilterContacts", QStringLiteral("Fi&lter the list"),
                               QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    // The list deletes what has the focus on Del itself; the menus only show the key.
    showKeyOnly(deleteContacts, QKeySequence(Qt::Key_Delete));
}
