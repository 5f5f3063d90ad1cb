#include "ui/contacts/ContactsAttachment.h"

#include "ui/shell/AddressBookForm.h"

void attachContactsAndCard(AddressBookForm& form) { Q_UNUSED(form); }
