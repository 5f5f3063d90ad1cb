#pragma once

class CommandHost;
struct EditActions;
class FolderTreeModel;

// The Edit menu's Cut, Copy and Paste routed by keyboard focus, the folder clipboard, and the drags
// that end on the navigator. Attached after the navigator and the contact list.
void attachClipboard(CommandHost& host, EditActions& actions, FolderTreeModel& navigator);
