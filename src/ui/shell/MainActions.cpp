#include "ui/shell/MainActions.h"

#include "ui/resources/Icons.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

using Icons::Name;

QAction* make(QObject* owner, const char* objectName, const QString& text, Name icon, const QString& hint = {},
              const QKeySequence& shortcut = {}) {
    auto* action = new QAction(Icons::icon(icon), text, owner);
    action->setObjectName(QLatin1String(objectName));
    if (!hint.isEmpty())
        action->setToolTip(hint);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

// A key shown beside a menu item whose view handles the key itself: the shortcut is live only while
// the menu itself has the focus, so it never takes the key from the view.
void showKeyOnly(QAction* action, const QKeySequence& key) {
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
}

QAction* makePlain(QObject* owner, const char* objectName, const QString& text, const QKeySequence& shortcut = {}) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QAction* checkable(QAction* action, bool checked = true) {
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

QAction* tagged(QAction* action, int tag) {
    action->setData(tag);
    return action;
}

QMenu* makeMenu(QWidget* owner, const char* objectName, const QString& title) {
    auto* menu = new QMenu(title, owner);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

QMenu* makeMenu(QWidget* owner, const char* objectName, const QString& title, Name icon) {
    QMenu* menu = makeMenu(owner, objectName, title);
    menu->setIcon(Icons::icon(icon));
    return menu;
}

// "more..." first, twenty icons, and the next twenty inside the "more..." of this level.
void buildIconMenu(QMenu* menu, QList<QAction*>& items) {
    items = QList<QAction*>(80, nullptr);
    QMenu* level = menu;
    for (int first = 1; first <= 79; first += 20) {
        QMenu* more = nullptr;
        if (first + 20 <= 79) {
            more = level->addMenu(QStringLiteral("more..."));
            more->setObjectName(QStringLiteral("folderIconMore%1").arg(first + 20));
        }
        for (int n = first; n < first + 20 && n <= 79; ++n) {
            QAction* item = level->addAction(Icons::folder(n), QStringLiteral("Folder %1").arg(n));
            item->setObjectName(QStringLiteral("folderIcon%1").arg(n));
            item->setData(n);
            items[n] = item;
        }
        if (more)
            level = more;
    }
}

// "Not marked", a separator, "more..." (flags 21 to 37, with 38 to 40 hidden), flags 1 to 20.
void buildFlagMenu(QMenu* menu, QList<QAction*>& items) {
    items = QList<QAction*>(41, nullptr);
    items[0] = menu->addAction(QStringLiteral("Not marked"));
    items[0]->setObjectName(QStringLiteral("folderFlag0"));
    items[0]->setData(0);
    menu->addSeparator();
    QMenu* more = menu->addMenu(QStringLiteral("more..."));
    more->setObjectName(QStringLiteral("folderFlagMore"));
    auto add = [&items](QMenu* into, int n) {
        QAction* item = into->addAction(Icons::flag(n - 1), QStringLiteral("Flag %1").arg(n));
        item->setObjectName(QStringLiteral("folderFlag%1").arg(n));
        item->setData(n);
        item->setVisible(n <= 37);
        items[n] = item;
    };
    for (int n = 21; n <= 40; ++n)
        add(more, n);
    for (int n = 1; n <= 20; ++n)
        add(menu, n);
}

} // namespace

void MainActions::create(QWidget* o) {
    // File
    newFile = make(o, "actionNewFile", QStringLiteral("&New Quorvin file"), Name::NewFile,
                   QStringLiteral("New Quorvin file"), QKeySequence::New);
    openFile = make(o, "actionOpenFile", QStringLiteral("&Open Quorvin file.."), Name::OpenFile,
                    QStringLiteral("Open Quorvin file"), QKeySequence(QStringLiteral("Ctrl+O")));
    reopenMenu = makeMenu(o, "reopenMenu", QStringLiteral("&Reopen..."), Name::OpenFile);
    reopen = make(o, "actionReopen", QStringLiteral("Reopen"), Name::OpenFile, QStringLiteral("Reopen"));
    save = make(o, "actionSave", QStringLiteral("&Save"), Name::Save, QStringLiteral("Save Quorvin file"),
                QKeySequence(QStringLiteral("Ctrl+S")));
    saveAs = make(o, "actionSaveAs", QStringLiteral("Save &as..."), Name::SaveAs, {},
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    importCsv = make(o, "actionImportCsv", QStringLiteral("&Import from CSV..."), Name::Import);
    exportVCard = makePlain(o, "actionExportVCard", QStringLiteral("Export to &vCard..."));
    importVCard = makePlain(o, "actionImportVCard", QStringLiteral("I&mport from vCard..."));
    removeAllContacts = makePlain(o, "actionRemoveAllContacts", QStringLiteral("Remove all &contacts..."));
    setPassword = make(o, "actionSetPassword", QStringLiteral("Set or change &password for this file"), Name::Password);
    printerSetup = make(o, "actionPrinterSetup", QStringLiteral("Prin&ter setup"), Name::PrinterSetup);
    printFolder = makePlain(o, "actionPrintFolder", QStringLiteral("Print all Contacts in selected &folder"));
    printSelected = makePlain(o, "actionPrintSelected", QStringLiteral("Print se&lected contacts"));
    printPreview = makePlain(o, "actionPrintPreview", QStringLiteral("Print preview Contact Record Card"));
    printPreview->setVisible(false);
    printCard = make(o, "actionPrintCard", QStringLiteral("Print Contact R&ecord Card"), Name::Print,
                     QStringLiteral("Print this page of the card"), QKeySequence::Print);
    printAllPages = makePlain(o, "actionPrintAllPages", QStringLiteral("Print all pa&ges of the card"),
                              QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    exit = make(o, "actionExit", QStringLiteral("E&xit"), Name::Exit, {}, QKeySequence(QStringLiteral("Ctrl+Q")));
    // Edit
    cut = make(o, "actionCut", QStringLiteral("Cu&t"), Name::Cut, QStringLiteral("Cut"),
               QKeySequence(QStringLiteral("Ctrl+X")));
    copy = make(o, "actionCopy", QStringLiteral("&Copy"), Name::Copy, QStringLiteral("Copy"),
                QKeySequence(QStringLiteral("Ctrl+C")));
    paste = make(o, "actionPaste", QStringLiteral("&Paste"), Name::Paste, QStringLiteral("Paste"),
                 QKeySequence(QStringLiteral("Ctrl+V")));
    // View
    showSearchBar = checkable(makePlain(o, "actionShowSearchBar", QStringLiteral("Show &Search/Find bar")));
    showMainToolbar = checkable(makePlain(o, "actionShowMainToolbar", QStringLiteral("Show &Main toolbar")));
    showFolders = checkable(makePlain(o, "actionShowFolders", QStringLiteral("Show &Folders")));
    showDetails = checkable(makePlain(o, "actionShowDetails", QStringLiteral("Show item details")));
    switchView = make(o, "actionSwitchView", QStringLiteral("Switch to Vertical Small View"), Name::VerticalView, {},
                      QKeySequence(Qt::Key_F8));
    viewButton = make(o, "actionViewButton", QStringLiteral("View"), Name::VerticalView,
                      QStringLiteral("Switch to vert or horiz view"));
    // Search
    searchMenu = makeMenu(o, "searchMenu", QStringLiteral("&Search"));
    searchForText = make(o, "actionSearchForText", QStringLiteral("&Search for text"), Name::Search, {},
                         QKeySequence(QStringLiteral("Ctrl+F")));
    findFirst = make(o, "actionFindFirst", QStringLiteral("&Find first match"), Name::FindFirst,
                     QStringLiteral("Finds the first matching item from the start"));
    findNext = make(o, "actionFindNext", QStringLiteral("Find &next match"), Name::FindNext,
                    QStringLiteral("Finds the next matching item"), QKeySequence(Qt::Key_F3));
    searchBarFindFirst = make(o, "actionSearchBarFindFirst", QStringLiteral("Find first"), Name::FindFirst,
                              QStringLiteral("Finds the first matching item from the start"));
    searchBarFindNext = make(o, "actionSearchBarFindNext", QStringLiteral("Find next"), Name::FindNext,
                             QStringLiteral("Finds the next matching item"));
    searchBarFindFirst->setEnabled(false);
    searchBarFindNext->setEnabled(false);
    clearSearch = make(o, "actionClearSearch", QStringLiteral("Clear search history"), Name::ClearSearch,
                       QStringLiteral("Clears the search edit box and search history"));
    clearSearch->setEnabled(false);
    // Navigator
    addFolder = make(o, "actionAddFolder", QStringLiteral("Add a new &folder"), Name::AddFolder,
                     QStringLiteral("Add a new folder"));
    addSubFolder = make(o, "actionAddSubFolder", QStringLiteral("&Add a new sub folder"), Name::AddSubFolder,
                        QStringLiteral("Add a new sub folder"));
    renameFolder = make(o, "actionRenameFolder", QStringLiteral("&Rename selected folder"), Name::RenameFolder,
                        QStringLiteral("Rename folder"));
    deleteFolder = make(o, "actionDeleteFolder", QStringLiteral("&Delete selected folder"), Name::DeleteFolder,
                        QStringLiteral("Delete folder"));
    folderIconMenu = makeMenu(o, "folderIconMenu", QStringLiteral("Change folder icon to"), Name::FolderIcon);
    buildIconMenu(folderIconMenu, folderIcons);
    folderFlagMenu = makeMenu(o, "folderFlagMenu", QStringLiteral("Change folder flag marker to..."), Name::FolderFlag);
    buildFlagMenu(folderFlagMenu, folderFlags);
    folderColour = make(o, "actionFolderColour", QStringLiteral("Change folder text color..."), Name::FolderColour);
    // Contacts
    contactsMenu = makeMenu(o, "contactsMenu", QStringLiteral("&Contacts"));
    addContact = make(o, "actionAddContact", QStringLiteral("Add a &new contact"), Name::AddContact,
                      QStringLiteral("Add a new contact"));
    editContact = make(o, "actionEditContact", QStringLiteral("&Edit contact"), Name::EditContact,
                       QStringLiteral("Edit selected contact"));
    deleteContacts = make(o, "actionDeleteContacts", QStringLiteral("&Delete selected contact/s"), Name::DeleteContact,
                          QStringLiteral("Delete selected contacts"));
    selectAll =
        makePlain(o, "actionSelectAll", QStringLiteral("Se&lect all contacts"), QKeySequence(QStringLiteral("Ctrl+A")));
    deselectAll = makePlain(o, "actionDeselectAll", QStringLiteral("De-select &all contacts"),
                            QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    composeMail = make(o, "actionComposeMail", QStringLiteral("Compose new EMail Message"), Name::ComposeMail,
                       QStringLiteral("Send email to selected contact"));
    moveUp = make(o, "actionMoveUp", QStringLiteral("Move item up"), Name::MoveUp, QStringLiteral("Move item up"));
    moveDown =
        make(o, "actionMoveDown", QStringLiteral("Move item down"), Name::MoveDown, QStringLiteral("Move item down"));
    details = checkable(
        make(o, "actionDetails", QStringLiteral("Details"), Name::Details, QStringLiteral("Show item details")));
    firstImage = make(o, "actionFirstImage", QStringLiteral("Go to First image"), Name::FirstImage,
                      QStringLiteral("First image"));
    previousImage = make(o, "actionPreviousImage", QStringLiteral("Go to Previous image"), Name::PreviousImage,
                         QStringLiteral("Previous image"));
    nextImage =
        make(o, "actionNextImage", QStringLiteral("Go to Next image"), Name::NextImage, QStringLiteral("Next image"));
    lastImage =
        make(o, "actionLastImage", QStringLiteral("Go to Last image"), Name::LastImage, QStringLiteral("Last image"));
    addImage = make(o, "actionAddImage", QStringLiteral("Add an image for selected contact"), Name::AddImage,
                    QStringLiteral("Add an image"));
    removeImage = make(o, "actionRemoveImage", QStringLiteral("Remove current image"), Name::RemoveImage,
                       QStringLiteral("Remove image"));
    showImage = make(o, "actionShowImage", QStringLiteral("Show current image in viewer"), Name::ImageViewer,
                     QStringLiteral("Show image in full size viewer"));
    // Record card
    goToPageMenu = makeMenu(o, "goToPageMenu", QStringLiteral("Go to Contact Page"), Name::Page);
    const char* pages[] = {"Home",           "Work - Address",          "Work - Job",
                           "Work - Company", "Contact - Phone and ICQ", "Contact - E-mail and URLs",
                           "Profile - Main", "Profile - Details",       "Family Members",
                           "Holidays",       "Financial Info",          "General Notes"};
    auto* onePage = new QActionGroup(goToPageMenu); // one page at a time: radio items
    for (int i = 0; i < 12; ++i) {
        QAction* item = goToPageMenu->addAction(QLatin1String(pages[i]));
        onePage->addAction(item);
        item->setObjectName(QStringLiteral("goToPage%1").arg(i));
        item->setData(i);
        item->setCheckable(true);
        item->setChecked(i == 0);
        pageItems.append(item);
    }
    themeMenu = makeMenu(o, "themeMenu", QStringLiteral("Theme"), Name::Theme);
    // Tools
    toolsMenu = makeMenu(o, "toolsMenu", QStringLiteral("&Tools"));
    settings = make(o, "actionSettings", QStringLiteral("&Settings and preferences"), Name::Settings,
                    QStringLiteral("Settings and preferences"), QKeySequence(QStringLiteral("Ctrl+T")));
    tooltips =
        checkable(make(o, "actionTooltips", QStringLiteral("Tooltips"), Name::Tooltips, QStringLiteral("Tooltips")));
    // Help
    gettingStarted =
        tagged(make(o, "actionGettingStarted", QStringLiteral("&Getting started with Quorvin"), Name::Page), 0);
    helpOnQuorvin = tagged(
        make(o, "actionHelpOnQuorvin", QStringLiteral("&Help on Quorvin"), Name::Help, {}, QKeySequence(Qt::Key_F1)),
        1);
    tips = make(o, "actionTips", QStringLiteral("Quorvin Tips and Tricks"), Name::Tips);
    otherProducts = tagged(make(o, "actionOtherProducts", QStringLiteral("&Other Lorq Products"), Name::Website), 2);
    supportMail = tagged(make(o, "actionSupportMail", QStringLiteral("Customer &Support EMail"), Name::Email), 3);
    website = tagged(make(o, "actionWebsite", QStringLiteral("Lorq Quorvin website"), Name::Website), 6);
    about = tagged(make(o, "actionAbout", QStringLiteral("&About Lorq Quorvin"), Name::About), 5);
    webButton = tagged(make(o, "actionWebButton", QLatin1String(MakerAddresses::kWebsiteCaption), Name::Website,
                            QStringLiteral("Visit the Lorq website")),
                       6);
    mailButton = tagged(make(o, "actionMailButton", QLatin1String(MakerAddresses::kSupportMail), Name::Email,
                             QStringLiteral("E-mail Lorq customer support")),
                        3);
    helpButton =
        tagged(make(o, "actionHelpButton", QStringLiteral("Help"), Name::Help, QStringLiteral("Help on Quorvin")), 1);

    // Moving rows needs a row to move: in an empty folder the two are off.
    // The navigator and the list act on F2 and Del themselves (renaming in place, deleting what has the
    // focus); the menus only show the keys.
    showKeyOnly(renameFolder, QKeySequence(Qt::Key_F2));
    showKeyOnly(deleteFolder, QKeySequence(Qt::Key_Delete));
    showKeyOnly(deleteContacts, QKeySequence(Qt::Key_Delete));

    contactActions = {printFolder,    printSelected, printPreview, printCard, printAllPages,
                      editContact,    deleteContacts, composeMail, addImage,  moveUp, moveDown};
    folderActions = {showSearchBar, showDetails, details,     cut,           copy,      renameFolder, deleteFolder,
                     addContact,    selectAll,   deselectAll, searchForText, findFirst, findNext};
}
