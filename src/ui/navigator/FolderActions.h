#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The navigator's commands: adding, renaming and deleting folders and changing their look.
struct FolderActions {
    QAction* addFolder = nullptr;    // "Add a new &folder" (Ins)
    QAction* addSubFolder = nullptr; // "&Add a new sub folder"
    QAction* renameFolder = nullptr; // "&Rename selected folder" (F2)
    QAction* deleteFolder = nullptr; // "&Delete selected folder"
    QMenu* folderIconMenu = nullptr; // "Change folder icon to"
    QMenu* folderFlagMenu = nullptr; // "Change folder flag marker to..."
    QAction* folderColour = nullptr; // "Change folder text color..."
    QAction* syncFolder = nullptr;   // "Sync this folder &with..." Ctrl+Shift+Y: its address book
    QList<QAction*> folderIcons;     // index = icon number 1..79 (index 0 is null)
    QList<QAction*> folderFlags;     // index = flag number 1..40, index 0 = "Not marked"

    void create(QWidget* owner);
};
