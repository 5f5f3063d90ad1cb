#include "ui/navigator/NavigatorCommands.h"

#include "core/document/ContactDocument.h"
#include "core/navigator/FolderCommands.h"
#include "core/navigator/FolderNaming.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/DeleteQuestions.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeView>

NavigatorCommands::NavigatorCommands(CommandHost& host, FolderTreeModel& model)
    : QObject(host.window()), m_host(host), m_model(model) {
    setObjectName(QStringLiteral("navigatorCommands"));
    model.setRenameHandler([this](Folder* folder, const QString& text) { finishRename(folder, text); });
    host.navigatorView()->installEventFilter(this);
}

void NavigatorCommands::markChanged(CommandHost& host, const QString& what) {
    host.document().recordChange(what);
    host.refreshCommandState();
}

void NavigatorCommands::addFolder() {
    startEditing(FolderCommands::addFolder(m_host.document().tree(), m_host.settings().canAllowDupTreeNames));
}

void NavigatorCommands::addSubFolder() {
    startEditing(FolderCommands::addSubFolder(m_host.document().tree(), m_host.settings().canAllowDupTreeNames));
}

// The new folder is focused already; its parent is opened so the user can type its name at once.
void NavigatorCommands::startEditing(Folder* added) {
    if (!added)
        return;
    if (Folder* parent = added->parent())
        m_host.document().tree().setExpanded(parent, true);
    markChanged(m_host, QStringLiteral("Add folder"));
    renameFocused();
}

void NavigatorCommands::renameFocused() {
    const Folder* focused = m_host.document().tree().focused();
    if (!focused || focused->record.isHome())
        return;
    QTreeView* view = m_host.navigatorView();
    const QModelIndex index = m_model.indexOf(focused);
    view->scrollTo(index);
    view->edit(index);
}

void NavigatorCommands::finishRename(Folder* folder, const QString& text) {
    const SettingsStore& settings = m_host.settings();
    const FolderCommands::RenameResult result =
        FolderCommands::rename(m_host.document().tree(), folder, text, settings.canAllowDupTreeNames,
                               settings.autoSortTree, settings.textOrder());
    if (result == FolderCommands::RenameResult::Duplicate) {
        m_rejectedName = text;
        m_refusedFolderId = folder->record.folderId();
        // The editor is still committing; the message waits until it has closed.
        QMetaObject::invokeMethod(this, &NavigatorCommands::showDuplicateName, Qt::QueuedConnection);
    }
    QTreeView* view = m_host.navigatorView();
    const QModelIndex index = m_model.indexOf(folder);
    view->update(index);
    view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    markChanged(m_host, QStringLiteral("Rename folder"));
}

void NavigatorCommands::showDuplicateName() {
    const Folder* focused = m_host.document().tree().focused();
    if (!focused)
        return;
    QTreeView* view = m_host.navigatorView();
    const QModelIndex index = m_model.indexOf(focused);
    if (QWidget* editor = view->indexWidget(index))
        emit view->itemDelegateForIndex(index)->closeEditor(editor, QAbstractItemDelegate::NoHint);
    view->viewport()->update();
    m_host.messages().notice(MessageKind::Error, FolderNaming::duplicateMessage(m_rejectedName),
                             HelpTopics::duplicateRecords());
    // The keyboard comes back to the navigator and the editor with what the user typed, to be corrected
    // rather than typed again; Escape then leaves the navigator with the focus.
    view->window()->activateWindow();
    view->setFocus(Qt::OtherFocusReason);
    if (focused->record.folderId() != m_refusedFolderId)
        return;
    renameFocused();
    if (auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(m_model.indexOf(focused)))) {
        editor->setText(m_rejectedName);
        editor->selectAll();
        editor->setFocus(Qt::OtherFocusReason);
    }
}

void NavigatorCommands::deleteFocused() {
    FolderTree& tree = m_host.document().tree();
    const Folder* focused = tree.focused();
    if (!focused || focused->record.isHome())
        return;
    if (m_host.settings().warnIfDeleting &&
        m_host.messages().askYesNo(MessageKind::Warning, DeleteQuestions::folder(*focused), HelpTopics::deleting()) !=
            MessageResult::Yes)
        return;
    const QString name = focused->record.name();
    QItemSelectionModel* selection = m_host.navigatorView()->selectionModel();
    {
        // The view would move its current row off the removed row by itself and focus that folder;
        // the folder that gets the focus is the core's choice.
        const QSignalBlocker quiet(selection);
        FolderCommands::deleteFocused(tree);
    }
    selection->setCurrentIndex(m_model.indexOf(tree.focused()), QItemSelectionModel::NoUpdate);
    m_host.navigatorView()->viewport()->update();
    if (!tree.focused())
        m_model.announceFocus(); // the list lets go of the deleted folder's contacts
    markChanged(m_host, QStringLiteral("Delete folder \"%1\"").arg(name));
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
