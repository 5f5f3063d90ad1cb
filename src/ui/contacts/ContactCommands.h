#pragma once

class CommandHost;
struct ContactActions;
class FolderTreeModel;
class ContactListView;
class FolderFocusController;

// The Contacts menu's and the list toolbar's commands on the contact list, and "Remove all
// contacts..." of the File menu. Each change marks the file modified and refreshes the commands.
namespace ContactCommands {
void connect(CommandHost& host, const ContactActions& actions, ContactListView& list, FolderFocusController& focus);
}
