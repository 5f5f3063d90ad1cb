#pragma once

#include "ui/card/CardActions.h"
#include "ui/common/EditActions.h"
#include "ui/contacts/ContactActions.h"
#include "ui/navigator/FolderActions.h"
#include "ui/pictures/ImageActions.h"
#include "ui/search/SearchActions.h"
#include "ui/shell/FileActions.h"

#include <QList>

class QAction;
class QMenu;
class QWidget;

// Every command of the main window as a QAction with its caption, shortcut, hint and picture. Each
// area owns the set of actions it carries out and is handed only that set; the window holds them
// all, for its menus, bars and the command-state refresh. Actions of one command shown in several
// places (menu, toolbar, popup) are one QAction, so they always share their state.
struct MainActions : FileActions, EditActions, SearchActions, FolderActions, ContactActions, ImageActions, CardActions {
    // View
    QAction* showSearchBar = nullptr;   // "Show &Search/Find bar"
    QAction* showMainToolbar = nullptr; // "Show &Main toolbar"
    QAction* showFolders = nullptr;     // "Show &Folders"
    QAction* showDetails = nullptr;     // "Show item details"
    QAction* switchView = nullptr;      // "Switch to Vertical Small View" F8 (follows the view)
    QAction* showUpcoming = nullptr;    // "&Upcoming birthdays and dates..." Ctrl+Shift+U
    QAction* viewButton = nullptr;      // the toolbar's view button, hint "Switch to vert or horiz view"
    // Contacts ("&d" is "&Delete selected contact/s")
    QAction* findDuplicates = nullptr; // "Find d&uplicates..." Ctrl+Shift+D
    // Tools
    QMenu* toolsMenu = nullptr;
    QAction* settings = nullptr;    // "&Settings and preferences" Ctrl+T, toolbar "Settings and preferences"
    QAction* tooltips = nullptr;    // toolbar "Tooltips" (checkable)
    QAction* syncAccount = nullptr; // "CardDAV &account..."
    QAction* syncNow = nullptr;     // "S&ync now" F9, toolbar: every bound folder with its address book
    // Help (the tag of each item is its data)
    QAction* gettingStarted = nullptr; // 0 "&Getting started with Quorvin"
    QAction* helpOnQuorvin = nullptr;  // 1 "&Help on Quorvin" F1
    QAction* tips = nullptr;           // "Quorvin Tips and Tricks"
    QAction* otherProducts = nullptr;  // 2 "&Other Lorq Products"
    QAction* supportMail = nullptr;    // 3 "Customer &Support EMail"
    QAction* website = nullptr;        // 6 "Lorq Quorvin website"
    QAction* about = nullptr;          // 5 "&About Lorq Quorvin"
    QAction* webButton = nullptr;      // 6: the menu bar's button captioned with the web address
    QAction* mailButton = nullptr;     // 3: the menu bar's button captioned with the support address
    QAction* helpButton = nullptr;     // 1: the menu bar's "Help" button

    // The actions that need a focused, selected contact (C) and a focused folder that is not a home
    // folder (F).
    QList<QAction*> contactActions;
    QList<QAction*> folderActions;

    // Builds every action (with `owner` as parent) and the sub-menus that belong to actions.
    void create(QWidget* owner);

private:
    void createViewActions(QWidget* owner);
    void createToolsAndHelpActions(QWidget* owner);
};
