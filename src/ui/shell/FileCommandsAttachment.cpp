#include "ui/shell/FileCommandsAttachment.h"

#include "ui/common/CommandHost.h"
#include "ui/shell/FileCommands.h"

#include <QWidget>

FileCommands* attachFileCommands(CommandHost& host) {
    auto* commands = new FileCommands(host, host.window());
    commands->connectToHost();
    return commands;
}
