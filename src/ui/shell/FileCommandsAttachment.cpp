/*
 * Creates the File commands as a child of the host's window, which deletes them, and connects them
 * before returning the pointer.
 */
#include "ui/shell/FileCommandsAttachment.h"

#include "ui/common/CommandHost.h"
#include "ui/shell/FileCommands.h"

#include <QWidget>

FileCommands* attachFileCommands(CommandHost& host, const FileActions& actions) {
    auto* commands = new FileCommands(host, actions, host.window());
    commands->connectToHost();
    return commands;
}
