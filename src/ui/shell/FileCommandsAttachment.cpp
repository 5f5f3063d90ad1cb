#include "ui/shell/FileCommandsAttachment.h"

#include "ui/shell/AddressBookForm.h"

void attachFileCommands(AddressBookForm& form) { Q_UNUSED(form); }
