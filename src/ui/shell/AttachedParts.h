#pragma once

class AddressBookForm;

// Attaches the parts that plug into the main window (the contact list, the record card view, the
// file and navigator commands, the settings dialog, the tips window, the about box) before it starts.
void attachParts(AddressBookForm& form);
