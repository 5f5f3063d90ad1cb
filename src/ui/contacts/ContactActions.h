#pragma once

class QAction;
class QMenu;
class QWidget;

// The contact list's commands of the Contacts menu, the toolbar and the list's popup menu.
struct ContactActions {
    QMenu* contactsMenu = nullptr;
    QAction* addContact = nullptr;        // "Add a &new contact", toolbar "Add"
    QAction* editContact = nullptr;       // "&Edit contact", toolbar "Edit"
    QAction* deleteContacts = nullptr;    // "&Delete selected contact/s", toolbar "Del"
    QAction* selectAll = nullptr;         // "Se&lect all contacts" Ctrl+A
    QAction* deselectAll = nullptr;       // "De-select &all contacts" Ctrl+Shift+A; "&e" is "&Edit contact"
    QAction* composeMail = nullptr;       // "Compose new EMail Message"
    QAction* moveUp = nullptr;            // "Move item up"
    QAction* moveDown = nullptr;          // "Move item down"
    QAction* details = nullptr;           // toolbar "Details": the same check as the View menu's
    QAction* removeAllContacts = nullptr; // File "Remove all contacts..."
    QAction* filterContacts = nullptr;    // Search "Fi&lter the list" Ctrl+Shift+F: the filter box above the list

    void create(QWidget* owner);
};
