#include "ui/navigator/NavigatorPopupMenu.h"

#include "core/shell/HelpTopics.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/common/HelpWindow.h"

#include <QAction>
#include <QMenu>
#include <QTreeView>

NavigatorPopupMenu::NavigatorPopupMenu(AddressBookForm& form)
    : QObject(&form), m_form(form), m_menu(new QMenu(form.panes().vst)) {
    setObjectName(QStringLiteral("navigatorPopupMenu"));
    m_menu->setObjectName(QStringLiteral("navigatorPopup"));
    const MainActions& a = form.actions();
    m_menu->addActions({a.addFolder, a.addSubFolder, a.renameFolder, a.deleteFolder});
    m_menu->addSeparator();
    m_menu->addActions({a.cut, a.copy, a.paste});
    m_menu->addSeparator();
    m_menu->addMenu(a.folderIconMenu);
    m_menu->addMenu(a.folderFlagMenu);
    m_menu->addAction(a.folderColour);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Help"), this, [] { HelpWindow::showTopic(HelpTopics::folders()); });
    m_menu->addAction(QStringLiteral("Cancel"), m_menu, &QMenu::close);

    QTreeView* view = form.panes().vst;
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, &NavigatorPopupMenu::popUp);
}

void NavigatorPopupMenu::popUp(const QPoint& position) {
    selectFolderAt(position);
    m_menu->popup(m_form.panes().vst->viewport()->mapToGlobal(position));
}

void NavigatorPopupMenu::selectFolderAt(const QPoint& position) {
    Folder* folder = m_form.folderModel()->folder(m_form.panes().vst->indexAt(position));
    if (!folder)
        return;
    FolderTree& tree = m_form.folderTree();
    tree.clearSelection();
    tree.setSelected(folder, true);
    tree.setFocused(folder);
}
