#pragma once

class CommandHost;
class QAction;

// Contacts > Find duplicates: opens the window of the file's likely duplicates, and merges the group
// the user asks for after the merge window, as one step that Ctrl+Z takes back.
void attachDuplicates(CommandHost& host, QAction& findDuplicates);
