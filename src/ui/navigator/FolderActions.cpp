/*
 * Creates the folder commands and the two picture menus, and stores them in the struct's fields.
 * Each picture action carries its number as data and stands at that same index in its list, so a
 * menu entry and a stored icon or flag number lead to each other without a search. The lists are
 * filled by the builders, so they are empty until create() has run.
 */
#include "ui/navigator/FolderActions.h"

#include "ui/common/ActionMaking.h"

#include <QAction>
#include <QMenu>

using namespace ActionMaking;
using Icons::Name;

namespace {

// "more..." first, twenty icons, and the next twenty inside the "more..." of this level.
void buildIconMenu(QMenu* menu, QList<QAction*>& items) {
    // Eighty entries let the index equal the icon number. Entry 0 stays null, and code that walks
    // the list must skip it.
    items = QList<QAction*>(80, nullptr);
    QMenu* level = menu;
    // The levels start at 1, 21, 41 and 61. The first three hold twenty icons and a submenu; the
    // last holds the nineteen icons 61 to 79 and no submenu, because 61 + 20 is past 79.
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
        // The step down comes after this level's icons are added; taken earlier, it would put them
        // one menu too deep.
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
    // Flag numbers start at 1 but the pictures at 0, so flag 1 takes picture 0. Flags 38 to 40 are
    // hidden yet still get their entry, which leaves no null in the list.
    auto add = [&items](QMenu* into, int n) {
        QAction* item = into->addAction(Icons::flag(n - 1), QStringLiteral("Flag %1").arg(n));
        item->setObjectName(QStringLiteral("folderFlag%1").arg(n));
        item->setData(n);
        item->setVisible(n <= 37);
        items[n] = item;
    };
    for (int n = 21; n <= 40; ++n)
        add(more, n);
    // The submenu was added before these, which is what puts "more..." above flag 1.
    for (int n = 1; n <= 20; ++n)
        add(menu, n);
}

} // namespace

void FolderActions::create(QWidget* o) {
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
    syncFolder = makePlain(o, "actionSyncFolder", QStringLiteral("Sync this folder &with..."),
                           QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
    // The navigator acts on F2 and Del itself (renaming in place, deleting what has the focus); the
    // menus only show the keys.
    showKeyOnly(renameFolder, QKeySequence(Qt::Key_F2));
    showKeyOnly(deleteFolder, QKeySequence(Qt::Key_Delete));
}
