#pragma once

class CommandHost;
struct EditActions;
struct FolderActions;
class FolderTreeModel;

// Shows the open document's folders in the window's navigator and connects the navigator commands to
// the window's actions. Returns the navigator's model, which the contact list follows.
FolderTreeModel* attachNavigator(CommandHost& host, const FolderActions& actions, const EditActions& edit);
