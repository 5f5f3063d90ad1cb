/*
 * Assembles the navigator's context menu from the window's existing actions and opens it at the
 * pointer. A request from the view first moves selection and focus in the tree, then shows the
 * menu, so the commands find their folder through the tree and the menu passes them nothing.
 */
#include "ui/navigator/NavigatorPopupMenu.h"

#include "core/document/ContactDocument.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/CommandHost.h"
#include "ui/common/EditActions.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/MessagePresenter.h"
#include "ui/navigator/FolderActions.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QAction>
#include <QMenu>
#include <QTreeView>

NavigatorPopupMenu::NavigatorPopupMenu(CommandHost& host, FolderTreeModel& model, const FolderActions& a,
                                       const EditActions& edit)
    : QObject(host.window()), m_host(host), m_model(model), m_menu(new QMenu(host.navigatorView())) {
    setObjectName(QStringLiteral("navigatorPopupMenu"));
    m_menu->setObjectName(QStringLiteral("navigatorPopup"));
    // These are the shared action objects, not copies, so their enabled state and shortcuts show
    // here as well.
    m_menu->addActions({a.addFolder, a.addSubFolder, a.renameFolder, a.deleteFolder});
    m_menu->addSeparator();
    m_menu->addActions({edit.cut, edit.copy, edit.paste});
    m_menu->addSeparator();
    m_menu->addMenu(a.folderIconMenu);
    m_menu->addMenu(a.folderFlagMenu);
    m_menu->addAction(a.folderColour);
    m_menu->addSeparator();
    m_menu->addAction(a.syncFolder);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Help"), this, [] { HelpWindow::showTopic(HelpTopics::folders()); });
    m_menu->addAction(QStringLiteral("Cancel"), m_menu, &QMenu::close);

    QTreeView* view = host.navigatorView();
    // The view emits customContextMenuRequested only under this policy, with the position in
    // viewport coordinates.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &NavigatorPopupMenu::popUp);
}

void NavigatorPopupMenu::popUp(const QPoint& position) {
    selectFolderAt(position);
    // popup() returns at once, without waiting for a choice.
    m_menu->popup(m_host.navigatorView()->viewport()->mapToGlobal(position));
}

void NavigatorPopupMenu::selectFolderAt(const QPoint& position) {
    Folder* folder = m_model.folder(m_host.navigatorView()->indexAt(position));
    // Over empty space the selection and focus stay as they are, and the menu still opens.
    if (!folder)
        return;
    FolderTree& tree = m_host.document().tree();
    tree.clearSelection();
    tree.setSelected(folder, true);
    tree.setFocused(folder);
}
