#include "ui/navigator/NavigatorCommandsAttachment.h"

#include "ui/navigator/FolderLookCommands.h"
#include "ui/navigator/NavigatorCommands.h"
#include "ui/navigator/NavigatorPopupMenu.h"
#include "ui/shell/AddressBookForm.h"

#include <QAction>
#include <QTreeView>

void attachNavigatorCommands(AddressBookForm& form) {
    MainActions& a = form.actions();
    auto* commands = new NavigatorCommands(form);
    QObject::connect(a.addFolder, &QAction::triggered, commands, &NavigatorCommands::addFolder);
    QObject::connect(a.addSubFolder, &QAction::triggered, commands, &NavigatorCommands::addSubFolder);
    QObject::connect(a.renameFolder, &QAction::triggered, commands, &NavigatorCommands::renameFocused);
    QObject::connect(a.deleteFolder, &QAction::triggered, commands, &NavigatorCommands::deleteFocused);
    // Ins adds a folder while the navigator has the focus; the popup menu shows the key.
    a.addFolder->setShortcut(QKeySequence(Qt::Key_Insert));
    a.addFolder->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    form.panes().vst->addAction(a.addFolder);

    auto* look = new FolderLookCommands(form);
    for (int n = 1; n < a.folderIcons.size(); ++n)
        QObject::connect(a.folderIcons[n], &QAction::triggered, look, [look, n] { look->setIcon(n); });
    for (int n = 0; n < a.folderFlags.size(); ++n)
        QObject::connect(a.folderFlags[n], &QAction::triggered, look, [look, n] { look->setFlag(n); });
    QObject::connect(a.folderColour, &QAction::triggered, look, &FolderLookCommands::chooseCaptionColour);

    new NavigatorPopupMenu(form);
}
