#pragma once

class AddressBookForm;

// Connects the File commands, the password command and the auto-save to the main window's actions, panes and hooks.
void attachFileCommands(AddressBookForm& form);
