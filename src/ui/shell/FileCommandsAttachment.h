#pragma once

class AddressBookForm;
class FileCommands;

// Connects the File commands, the password command and the auto-save to the main window's actions,
// panes and hooks. The commands belong to the form; tests replace their dialogs.
FileCommands* attachFileCommands(AddressBookForm& form);
