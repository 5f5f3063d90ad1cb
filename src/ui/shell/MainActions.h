#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

// Every command of the main window as a QAction with its caption, shortcut, hint and picture. The
// windows and command classes that carry out a command connect to its action; the command-state
// refresh enables and disables them. Actions of one command shown in several places (menu, toolbar,
// popup) are one QAction, so they always share their state.
struct MainActions {
    // File
    QAction* newFile = nullptr;           // "&New Quorvin file"
    QAction* openFile = nullptr;          // "&Open Quorvin file.." Ctrl+O
    QMenu* reopenMenu = nullptr;          // "&Reopen...": the recent files, rebuilt as it opens
    QAction* reopen = nullptr;            // toolbar "Reopen" with its drop-down
    QAction* save = nullptr;              // "&Save" Ctrl+S
    QAction* saveAs = nullptr;            // "Save &as..." Ctrl+Shift+S
    QAction* importCsv = nullptr;         // "Import from CSV..."
    QAction* exportVCard = nullptr;       // "Export to vCard..."
    QAction* importVCard = nullptr;       // "Import from vCard..."
    QAction* removeAllContacts = nullptr; // "Remove all contacts..."
    QAction* setPassword = nullptr;       // "Set or change &password for this file"
    QAction* printerSetup = nullptr;      // "Printer setup"
    QAction* printFolder = nullptr;       // "Print all Contacts in selected folder"
    QAction* printSelected = nullptr;     // "Print selected contacts"
    QAction* printPreview = nullptr;      // "Print preview Contact Record Card" (hidden)
    QAction* printCard = nullptr;         // "Print Contact Record Card": the page shown
    QAction* printAllPages = nullptr;     // "Print all pages of the card" Ctrl+Shift+P
    QAction* exit = nullptr;              // "E&xit"
    // Edit
    QAction* cut = nullptr;   // "Cu&t" Ctrl+X
    QAction* copy = nullptr;  // "&Copy" Ctrl+C
    QAction* paste = nullptr; // "&Paste" Ctrl+V
    // View
    QAction* showSearchBar = nullptr;   // "Show &Search/Find bar"
    QAction* showMainToolbar = nullptr; // "Show &Main toolbar"
    QAction* showFolders = nullptr;     // "Show &Folders"
    QAction* showDetails = nullptr;     // "Show item details"
    QAction* switchView = nullptr;      // "Switch to Vertical Small View" F8 (follows the view)
    QAction* viewButton = nullptr;      // the toolbar's view button, hint "Switch to vert or horiz view"
    // Search
    QMenu* searchMenu = nullptr;
    QAction* searchForText = nullptr; // "&Search for text" Ctrl+F
    QAction* findFirst = nullptr;     // "&Find first match"
    QAction* findNext = nullptr;      // "Find &next match" F3
    // The search bar's own buttons, disabled until the search box holds text.
    QAction* searchBarFindFirst = nullptr; // hint "Finds the first matching item from the start"
    QAction* searchBarFindNext = nullptr;  // hint "Finds the next matching item"
    QAction* clearSearch = nullptr;        // hint "Clears the search edit box and search history"
    // Navigator
    QAction* addFolder = nullptr;    // "Add a new &folder" (Ins)
    QAction* addSubFolder = nullptr; // "&Add a new sub folder"
    QAction* renameFolder = nullptr; // "&Rename selected folder" (F2)
    QAction* deleteFolder = nullptr; // "&Delete selected folder"
    QMenu* folderIconMenu = nullptr; // "Change folder icon to"
    QMenu* folderFlagMenu = nullptr; // "Change folder flag marker to..."
    QAction* folderColour = nullptr; // "Change folder text color..."
    QList<QAction*> folderIcons;     // index = icon number 1..79 (index 0 is null)
    QList<QAction*> folderFlags;     // index = flag number 1..40, index 0 = "Not marked"
    // Contacts
    QMenu* contactsMenu = nullptr;
    QAction* addContact = nullptr;     // "Add a &new contact", toolbar "Add"
    QAction* editContact = nullptr;    // "&Edit contact", toolbar "Edit"
    QAction* deleteContacts = nullptr; // "&Delete selected contact/s", toolbar "Del"
    QAction* selectAll = nullptr;      // "Se&lect all contacts" Ctrl+A
    QAction* deselectAll = nullptr;    // "De-select &all contacts" Ctrl+Shift+A; "&e" is "&Edit contact"
    QAction* composeMail = nullptr;    // "Compose new EMail Message"
    QAction* moveUp = nullptr;         // "Move item up"
    QAction* moveDown = nullptr;       // "Move item down"
    QAction* details = nullptr;        // toolbar "Details": the same check as showDetails
    QAction* firstImage = nullptr;     // "First image" / "Go to First image"
    QAction* previousImage = nullptr;  // "Previous image" / "Go to Previous image"
    QAction* nextImage = nullptr;      // "Next image" / "Go to Next image"
    QAction* lastImage = nullptr;      // "Last image" / "Go to Last image"
    QAction* addImage = nullptr;       // "Add an image" / "Add an image for selected contact"
    QAction* removeImage = nullptr;    // "Remove image" / "Remove current image"
    QAction* showImage = nullptr;      // "Show image in full size viewer" / "Show current image in viewer"
    // Record card
    QMenu* goToPageMenu = nullptr; // "Go to Contact Page": twelve items with their page index as data
    QList<QAction*> pageItems;
    QMenu* themeMenu = nullptr; // "Theme": rebuilt as it opens by the card view
    // Tools
    QMenu* toolsMenu = nullptr;
    QAction* settings = nullptr; // "&Settings and preferences" Ctrl+T, toolbar "Settings and preferences"
    QAction* tooltips = nullptr; // toolbar "Tooltips" (checkable)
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
};

// The maker's addresses, used by the Help menu, the welcome panel and the about box.
namespace MakerAddresses {
inline constexpr char kWebsite[] = "https://www.lorq.example/quorvin";
inline constexpr char kProducts[] = "https://www.lorq.example/products";
inline constexpr char kSupportMail[] = "support@lorq.example";
inline constexpr char kWebsiteCaption[] = "www.lorq.example";
} // namespace MakerAddresses
