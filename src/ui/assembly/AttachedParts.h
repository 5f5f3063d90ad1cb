#pragma once

class AddressBookForm;
class FileCommands;
class FolderTreeModel;
class PasswordSource;
class SyncController;

// Attaches the parts of the program to the main window before it starts: the navigator, the contact
// list with the record card, and the File commands. Returns the File commands (tests replace their
// dialogs).
FileCommands* attachParts(AddressBookForm& form);

// The parts one at a time, each handed the window's actions it carries out; attachParts() attaches
// them all in this order. Tests build a window of some of them.
namespace AttachedParts {
FolderTreeModel* navigator(AddressBookForm& form);
void contactsAndCard(AddressBookForm& form, FolderTreeModel& navigator);
void clipboard(AddressBookForm& form, FolderTreeModel& navigator);
void imagePane(AddressBookForm& form);
void search(AddressBookForm& form, FolderTreeModel& navigator);
FileCommands* fileCommands(AddressBookForm& form);
// The address book sync, its password from `passwords` (kept by the caller).
SyncController* sync(AddressBookForm& form, PasswordSource& passwords);
} // namespace AttachedParts
