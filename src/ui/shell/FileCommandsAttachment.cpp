#include "ui/shell/FileCommandsAttachment.h"

#include "ui/shell/AddressBookForm.h"
#include "ui/shell/FileCommands.h"

FileCommands* attachFileCommands(AddressBookForm& form) {
    auto* commands = new FileCommands(form, &form);
    commands->connectToForm();
    return commands;
}
