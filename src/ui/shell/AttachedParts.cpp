#include "ui/shell/AttachedParts.h"

#include "ui/contacts/ContactsAttachment.h"
#include "ui/navigator/NavigatorCommandsAttachment.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/FileCommandsAttachment.h"

// Each part connects to the window's actions and sets the hooks it serves.
void attachParts(AddressBookForm& form) {
    attachContactsAndCard(form);
    attachNavigatorCommands(form);
    attachFileCommands(form);
}
