#pragma once

class AddressBookForm;

// Connects the navigator commands to the main window's actions, panes and hooks.
void attachNavigatorCommands(AddressBookForm& form);
