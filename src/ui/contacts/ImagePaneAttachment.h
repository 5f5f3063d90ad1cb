#pragma once

class CommandHost;
struct ImageActions;

// The main window's image pane: the focused contact's pictures with the image commands of the
// toolbar, the pane's shortcut menu and the Contacts menu, and the image count in the status bar.
void attachImagePane(CommandHost& host, const ImageActions& actions);
