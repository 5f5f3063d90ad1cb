#pragma once

class CommandHost;
struct FileActions;
class FileCommands;

// Connects the File commands, the password command and the auto-save to the window. The commands
// belong to the window; tests replace their dialogs.
FileCommands* attachFileCommands(CommandHost& host, const FileActions& actions);
