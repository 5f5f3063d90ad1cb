/*
 * Builds the navigator's parts around one FolderTreeModel and wires them to the window's actions
 * and the document. The model comes first because the sync, the commands and the popup menu all
 * work on it. Focus changes reach the command state through the model's focusEntered signal, which
 * is also raised by hand when the document's content is replaced.
 */
#include "ui/navigator/NavigatorCommandsAttachment.h"

#include "core/document/ContactDocument.h"
#include "ui/common/CommandHost.h"
#include "ui/navigator/FolderActions.h"
#include "ui/navigator/FolderLookCommands.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/navigator/NavigatorCommands.h"
#include "ui/navigator/NavigatorPopupMenu.h"
#include "ui/navigator/NavigatorSync.h"

#include <QAction>
#include <QMenu>
#include <QTreeView>

namespace {

void connectCommands(CommandHost& host, FolderTreeModel& model, const FolderActions& a, const EditActions& edit) {
    // Owned by the window through its QObject parent, so the pointer need not be kept.
    auto* commands = new NavigatorCommands(host, model);
    QObject::connect(a.addFolder, &QAction::triggered, commands, &NavigatorCommands::addFolder);
    QObject::connect(a.addSubFolder, &QAction::triggered, commands, &NavigatorCommands::addSubFolder);
    QObject::connect(a.renameFolder, &QAction::triggered, commands, &NavigatorCommands::renameFocused);
    QObject::connect(a.deleteFolder, &QAction::triggered, commands, &NavigatorCommands::deleteFocused);
    // Ins adds a folder while the navigator has the focus; the popup menu shows the key.
    a.addFolder->setShortcut(QKeySequence(Qt::Key_Insert));
    // This context works only for widgets that hold the action, hence the addAction() on the view.
    a.addFolder->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    host.navigatorView()->addAction(a.addFolder);

    auto* look = new FolderLookCommands(host, a);
    // Starts at 1, so entry 0 gets no connection here, while the flags start at 0. The position in
    // the list is the number passed on.
    for (int n = 1; n < a.folderIcons.size(); ++n)
        QObject::connect(a.folderIcons[n], &QAction::triggered, look, [look, n] { look->setIcon(n); });
    for (int n = 0; n < a.folderFlags.size(); ++n)
        QObject::connect(a.folderFlags[n], &QAction::triggered, look, [look, n] { look->setFlag(n); });
    QObject::connect(a.folderColour, &QAction::triggered, look, &FolderLookCommands::chooseCaptionColour);
    // The marks are brought up to date each time a menu opens.
    for (QMenu* menu : {a.folderIconMenu, a.folderFlagMenu})
        QObject::connect(menu, &QMenu::aboutToShow, look, &FolderLookCommands::markCurrentLook);

    new NavigatorPopupMenu(host, model, a, edit);
}

} // namespace

FolderTreeModel* attachNavigator(CommandHost& host, const FolderActions& actions, const EditActions& edit) {
    ContactDocument& document = host.document();
    auto* model = new FolderTreeModel(document.tree(), host.window());
    new NavigatorSync(host.navigatorView(), model);
    // A file read or a new file: the focused folder's contacts are shown once the tree is complete.
    QObject::connect(&document, &ContactDocument::contentReplaced, model, &FolderTreeModel::announceFocus);
    // The captures bind to the host and document objects themselves, which must live as long as
    // the connection. During a bulk update the refresh is skipped.
    QObject::connect(model, &FolderTreeModel::focusEntered, host.window(), [&host, &document] {
        if (!document.bulkUpdate().isSet())
            host.refreshCommandState();
    });
    connectCommands(host, *model, actions, edit);
    return model;
}
