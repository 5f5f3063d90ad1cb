#pragma once

#include <QString>

// What the main window knows when it refreshes its commands: the open file, the focused folder, the
// contact list's focus and the focused contact's pictures.
struct CommandInput {
    QString fileName; // the current file name, with or without its folder
    bool modified = false;
    bool hasFocusedFolder = false;
    bool focusedIsHome = false;
    int folderCount = 0;  // every folder of the open file
    int contactCount = 0; // the focused folder's ContactCount
    bool hasFocusedContact = false;
    bool hasSelectedContact = false;
    int imageCount = 0;
    int imageIndex = 0; // the picture shown, -1 after the last one was removed
};

// The window title, the status panels and which command groups are enabled.
struct CommandState {
    QString title;
    QString messagePanel;
    QString folderPanel;
    QString contactPanel;
    QString imagePanel;
    bool save = false;            // "&Save" and the toolbar "Save"
    bool contactCommands = false; // edit, delete, print, e-mail, add image: a contact is focused and selected
    bool folderCommands = false;  // cut, copy, rename, delete folder, icons, Search and Contacts menus
    bool firstPreviousImage = false;
    bool lastNextImage = false;
    bool removeViewImage = false;

    bool operator==(const CommandState&) const = default;
};

CommandState computeCommandState(const CommandInput& in);

// " 0 images ", " 1 image ", " n images ".
QString imageCountText(int count);
