/*
 * Fills the main window's menu bar from actions that already exist. build() adds the menus in the
 * order their titles appear, some made by addMenu() and some held ready by MainActions, such as
 * searchMenu. Nothing is connected here: an action that is also on a toolbar is the same object,
 * so its state needs no copying. The actions and the ready menus must exist before build() runs,
 * since it dereferences those menus at once.
 */
#include "ui/shell/MainMenus.h"

#include "ui/shell/MainActions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu bar owns the menu it creates here, so callers only borrow the pointer. An & in the
// title marks the letter that opens the menu with Alt.
QMenu* addMenu(QMainWindow* window, const char* name, const QString& title) {
    QMenu* menu = window->menuBar()->addMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

void buildFile(QMainWindow* w, MainActions& a) {
    QMenu* file = addMenu(w, "fileMenu", QStringLiteral("&File"));
    file->addAction(a.newFile);
    file->addAction(a.openFile);
    file->addMenu(a.reopenMenu);
    file->addSeparator();
    file->addAction(a.save);
    file->addAction(a.saveAs);
    file->addSeparator();
    file->addAction(a.importCsv);
    file->addActions({a.exportCsv, a.exportVCard, a.importVCard});
    file->addAction(a.removeAllContacts);
    file->addSeparator();
    file->addAction(a.setPassword);
    file->addSeparator();
    file->addActions({a.printerSetup, a.printFolder, a.printSelected, a.printPreview, a.printCard, a.printAllPages});
    file->addSeparator();
    file->addAction(a.exit);
}

void buildView(QMainWindow* w, MainActions& a) {
    QMenu* view = addMenu(w, "viewMenu", QStringLiteral("&View"));
    view->addActions({a.showSearchBar, a.showMainToolbar, a.showFolders, a.showDetails});
    view->addSeparator();
    view->addAction(a.showUpcoming);
    view->addSeparator();
    view->addAction(a.switchView);
}

void buildNavigator(QMainWindow* w, MainActions& a) {
    QMenu* navigator = addMenu(w, "navigatorMenu", QStringLiteral("&Navigator"));
    navigator->addActions({a.addFolder, a.addSubFolder, a.renameFolder, a.deleteFolder});
    navigator->addSeparator();
    navigator->addMenu(a.folderIconMenu);
    navigator->addMenu(a.folderFlagMenu);
    navigator->addAction(a.folderColour);
    navigator->addSeparator();
    navigator->addAction(a.syncFolder);
}

void buildContacts(QMainWindow* w, MainActions& a) {
    // This menu comes from MainActions rather than addMenu(). Adding it to the bar gives it its
    // place after Navigator but does not make the bar its owner.
    QMenu* contacts = a.contactsMenu;
    w->menuBar()->addMenu(contacts);
    contacts->addActions({a.addContact, a.editContact, a.deleteContacts});
    contacts->addSeparator();
    contacts->addActions({a.selectAll, a.deselectAll});
    contacts->addSeparator();
    contacts->addAction(a.findDuplicates);
    contacts->addSeparator();
    contacts->addAction(a.composeMail);
    contacts->addSeparator();
    contacts->addActions({a.firstImage, a.previousImage, a.nextImage, a.lastImage});
    contacts->addSeparator();
    contacts->addActions({a.addImage, a.removeImage, a.showImage});
}

void buildHelp(QMainWindow* w, MainActions& a) {
    QMenu* help = addMenu(w, "helpMenu", QStringLiteral("&Help"));
    help->addActions({a.gettingStarted, a.helpOnQuorvin, a.tips});
    help->addSeparator();
    help->addActions({a.otherProducts, a.supportMail, a.website});
    help->addSeparator();
    help->addAction(a.about);
}

} // namespace

void MainMenus::build(QMainWindow* w, MainActions& a) {
    buildFile(w, a);
    QMenu* edit = addMenu(w, "editMenu", QStringLiteral("&Edit"));
    edit->addActions({a.undo, a.redo});
    edit->addSeparator();
    edit->addActions({a.cut, a.copy, a.paste});
    buildView(w, a);
    w->menuBar()->addMenu(a.searchMenu);
    a.searchMenu->addActions({a.searchForText, a.findFirst, a.findNext});
    a.searchMenu->addSeparator();
    a.searchMenu->addAction(a.filterContacts);
    buildNavigator(w, a);
    buildContacts(w, a);
    w->menuBar()->addMenu(a.toolsMenu);
    a.toolsMenu->addAction(a.settings);
    a.toolsMenu->addSeparator();
    a.toolsMenu->addActions({a.syncAccount, a.syncNow});
    // By default a QMenu hides a separator at its end, so this one shows only once something is
    // added after it.
    a.toolsMenu->addSeparator();
    buildHelp(w, a);
    // QAction::setMenu() does not take ownership, so the window is made the parent. This drop-down
    // starts empty and is a different menu from the reopenMenu placed in the File menu.
    a.reopen->setMenu(new QMenu(w));
    a.reopen->menu()->setObjectName(QStringLiteral("reopenDropDown"));
}
