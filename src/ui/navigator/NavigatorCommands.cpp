#include "ui/navigator/NavigatorCommands.h"

#include "core/navigator/FolderCommands.h"
#include "core/shell/HelpTopics.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/common/DynaMess.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeView>

NavigatorCommands::NavigatorCommands(AddressBookForm& form) : QObject(&form), m_form(form) {
    setObjectName(QStringLiteral("navigatorCommands"));
    form.folderModel()->setRenameHandler([this](Folder* folder, const QString& text) { finishRename(folder, text); });
    form.panes().vst->installEventFilter(this);
}

void NavigatorCommands::markChanged(AddressBookForm& form) {
    form.setModified(true);
    form.refreshCommandState();
}

void NavigatorCommands::addFolder() {
    startEditing(FolderCommands::addFolder(m_form.folderTree(), m_form.settings().canAllowDupTreeNames));
}

void NavigatorCommands::addSubFolder() {
    startEditing(FolderCommands::addSubFolder(m_form.folderTree(), m_form.settings().canAllowDupTreeNames));
}

// The new folder is focused already; its parent is opened so the user can type its name at once.
void NavigatorCommands::startEditing(Folder* added) {
    if (!added)
        return;
    if (Folder* parent = added->parent())
        m_form.folderTree().setExpanded(parent, true);
    renameFocused();
    markChanged(m_form);
}

void NavigatorCommands::renameFocused() {
    const Folder* focused = m_form.folderTree().focused();
    if (!focused || focused->record.isHome())
        return;
    QTreeView* view = m_form.panes().vst;
    const QModelIndex index = m_form.folderModel()->indexOf(focused);
    view->scrollTo(index);
    view->edit(index);
}

void NavigatorCommands::finishRename(Folder* folder, const QString& text) {
    const SettingsStore& settings = m_form.settings();
    const FolderCommands::RenameResult result =
        FolderCommands::rename(m_form.folderTree(), folder, text, settings.canAllowDupTreeNames, settings.autoSortTree);
    if (result == FolderCommands::RenameResult::Duplicate) {
        m_rejectedName = text;
        // The editor is still committing; the message waits until it has closed.
        QMetaObject::invokeMethod(this, &NavigatorCommands::showDuplicateName, Qt::QueuedConnection);
    }
    QTreeView* view = m_form.panes().vst;
    const QModelIndex index = m_form.folderModel()->indexOf(folder);
    view->update(index);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    markChanged(m_form);
}

void NavigatorCommands::showDuplicateName() {
    const Folder* focused = m_form.folderTree().focused();
    if (!focused)
        return;
    QTreeView* view = m_form.panes().vst;
    const QModelIndex index = m_form.folderModel()->indexOf(focused);
    if (QWidget* editor = view->indexWidget(index))
        emit view->itemDelegateForIndex(index)->closeEditor(editor, QAbstractItemDelegate::NoHint);
    view->viewport()->update();
    DynaMess::notice(MessageKind::Error,
                     QStringLiteral("\"") + m_rejectedName + QStringLiteral("\"\n\r\n\r") +
                         QStringLiteral("There is already an item with this name. If you want to have duplicate "
                                        "names, you need to adjust your settings in Quorvin."),
                     HelpTopics::duplicateRecords());
    renameFocused();
}

void NavigatorCommands::deleteFocused() {
    FolderTree& tree = m_form.folderTree();
    const Folder* focused = tree.focused();
    if (!focused || focused->record.isHome())
        return;
    if (m_form.settings().warnIfDeleting &&
        DynaMess::askYesNo(MessageKind::Warning, QStringLiteral("Are you sure you want to delete this folder?"),
                           HelpTopics::deleting()) != ResultYes)
        return;
    QItemSelectionModel* selection = m_form.panes().vst->selectionModel();
    {
        // The view would move its current row off the removed row by itself and focus that folder;
        // the folder that gets the focus is the core's choice.
        const QSignalBlocker quiet(selection);
        FolderCommands::deleteFocused(tree);
    }
    selection->setCurrentIndex(m_form.folderModel()->indexOf(tree.focused()), QItemSelectionModel::NoUpdate);
    m_form.panes().vst->viewport()->update();
    if (!tree.focused())
        m_form.folderModel()->announceFocus(); // the list lets go of the deleted folder's contacts
    markChanged(m_form);
}

bool NavigatorCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* view = static_cast<QTreeView*>(watched);
    view->viewport()->update();
    // A Delete released in the caption editor reaches the navigator too; it belongs to the editor.
    const bool editing = view->indexWidget(view->currentIndex()) != nullptr;
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !editing) {
        deleteFocused();
        return true;
    }
    return false;
}
