#include "ui/navigator/NavigatorCommandsAttachment.h"

#include "ui/shell/AddressBookForm.h"

void attachNavigatorCommands(AddressBookForm& form) { Q_UNUSED(form); }
