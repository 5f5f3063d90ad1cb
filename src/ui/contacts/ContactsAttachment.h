#pragma once

class AddressBookForm;

// Connects the contact list, folder focus and record card to the main window's actions, panes and hooks.
void attachContactsAndCard(AddressBookForm& form);
