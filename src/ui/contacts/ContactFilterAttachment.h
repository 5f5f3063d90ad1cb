#pragma once

class CommandHost;
class ContactListPane;
class FolderFocusController;
class QAction;

// Attaches the filter box above the contact list: "Filter the list" puts the cursor in it, the list
// narrows at each keystroke and for each folder it reads, the status bar counts the matches, and
// under "Search all folders" the other folders with matches are offered as links.
void attachContactFilter(CommandHost& host, QAction& filterContacts, ContactListPane& pane,
                         FolderFocusController& focus);
