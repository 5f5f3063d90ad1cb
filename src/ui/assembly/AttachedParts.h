#pragma once

class AddressBookForm;
class FileCommands;

// Attaches the parts of the program to the main window before it starts: the navigator, the contact
// list with the record card, and the File commands. Returns the File commands (tests replace their
// dialogs).
FileCommands* attachParts(AddressBookForm& form);
