/*
 * Handles drags over the navigator in place of the view's own drag code, by filtering the
 * viewport's events. Each event is reduced to a kind, from its source and format, and a place,
 * from the pointer position; accepts() judges the two together. Moves and drops go through the
 * same judgement, so a drop is checked afresh and does not rely on the last mark shown. An
 * accepted folder drop moves the tree's focused folder, and accepted contacts go to the handler
 * set with setContactDrop().
 */
#include "ui/navigator/NavigatorDragDrop.h"

#include "core/document/ContactDocument.h"
#include "core/navigator/FolderNaming.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "ui/common/CommandHost.h"
#include "ui/common/MessagePresenter.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/navigator/NavigatorCommands.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTreeView>

namespace {

// In pixels, measured from the top and bottom of the viewport.
constexpr int kScrollMargin = 16;

} // namespace

NavigatorDragDrop::NavigatorDragDrop(CommandHost& host, FolderTreeModel& model)
    : QObject(host.navigatorView()), m_host(host), m_model(model), m_view(host.navigatorView()) {
    m_view->setDragEnabled(true);
    m_view->setAcceptDrops(true);
    m_view->setDragDropMode(QAbstractItemView::DragDrop);
    m_view->setDropIndicatorShown(false); // the delegate marks the place in the drop colours
    // An item view receives its drag events on the viewport, not on the view itself.
    m_view->viewport()->installEventFilter(this);
}

void NavigatorDragDrop::setContactDrop(QObject* source, ContactDrop drop) {
    m_contactSource = source;
    m_contactDrop = std::move(drop);
}

NavigatorDragDrop::Place NavigatorDragDrop::placeAt(const QPoint& point) const {
    const QModelIndex index = m_view->indexAt(point);
    Place at{m_model.folder(index)};
    if (!at.target)
        return at;
    const QRect rect = m_view->visualRect(index);
    // A quarter of the row, but from 2 to 12 pixels. A row 20 high has a margin of 5: offsets 0 to
    // 4 are above, 15 to 19 below, and 5 to 14 on the folder. A row 60 high would give 15 and is
    // held at 12.
    const int margin = qBound(2, rect.height() / 4, 12);
    if (point.y() - rect.top() < margin)
        at.place = FolderMoves::DropPlace::Above;
    else if (rect.bottom() - point.y() < margin)
        at.place = FolderMoves::DropPlace::Below;
    return at;
}

NavigatorDragDrop::Kind NavigatorDragDrop::kindOf(const QObject* source, const QMimeData* mime) const {
    if (source == m_view && mime && mime->hasFormat(QString::fromLatin1(FolderTreeModel::kFolderDragMimeType)))
        return Kind::Folder;
    // A drag from another application has a null source. Without the first test it would equal an
    // unset or destroyed contact source and pass for contacts.
    if (m_contactSource && source == m_contactSource)
        return Kind::Contacts;
    return Kind::None;
}

bool NavigatorDragDrop::accepts(Kind kind, const Place& at) const {
    const FolderTree& tree = m_model.tree();
    // The focused folder is the one being dragged, so it can't be its own target; contacts are
    // refused there too.
    if (!at.target || at.target == tree.focused())
        return false;
    if (kind == Kind::Contacts)
        return FolderMoves::acceptsContacts(tree, at.target, at.place);
    // The place is not passed on, so above, on and below get the same answer for a folder.
    return kind == Kind::Folder && FolderMoves::acceptsFolder(tree.focused(), at.target);
}

bool NavigatorDragDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        dragMoved(static_cast<QDropEvent*>(event));
        // Returning true keeps the event from the view, whose own handling would otherwise run as
        // well.
        return true;
    case QEvent::DragLeave:
        dragLeft();
        return true;
    case QEvent::Drop:
        dropped(static_cast<QDropEvent*>(event));
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool NavigatorDragDrop::dragOver(const QObject* source, const QMimeData* mime, const QPoint& point) {
    // Scrolls first, because that shifts the rows under a still pointer and the place must be
    // found among the shifted ones.
    scrollNearEdge(point);
    const Place at = placeAt(point);
    const bool yes = accepts(kindOf(source, mime), at);
    m_model.setDropMark(yes ? at.target : nullptr, static_cast<int>(at.place));
    return yes;
}

void NavigatorDragDrop::dragLeft() {
    m_model.setDropMark(nullptr, -1);
}

bool NavigatorDragDrop::drop(const QObject* source, const QMimeData* mime, const QPoint& point) {
    // The mark goes first, so none is left behind whether the drop is refused or changes the tree.
    dragLeft();
    const Kind kind = kindOf(source, mime);
    const Place at = placeAt(point);
    if (!accepts(kind, at))
        return false;
    if (kind == Kind::Contacts && m_contactDrop)
        m_contactDrop(at.target);
    else if (kind == Kind::Folder)
        dropFolder(at);
    return true;
}

// Entering is accepted for every drag we know, so that the moves follow; each move says yes or no.
void NavigatorDragDrop::dragMoved(QDropEvent* event) {
    const QPoint point = event->position().toPoint();
    const bool known = kindOf(event->source(), event->mimeData()) != Kind::None;
    const bool yes = dragOver(event->source(), event->mimeData(), point);
    // Set before accept(), which keeps the chosen action; acceptProposedAction() would put the
    // proposed one back.
    event->setDropAction(Qt::MoveAction);
    if (yes || (known && event->type() == QEvent::DragEnter))
        event->accept();
    else
        event->ignore();
}

void NavigatorDragDrop::dropped(QDropEvent* event) {
    event->setDropAction(Qt::MoveAction);
    if (drop(event->source(), event->mimeData(), event->position().toPoint()))
        event->accept();
    else
        event->ignore();
}

void NavigatorDragDrop::dropFolder(const Place& at) {
    FolderTree& tree = m_model.tree();
    Folder* dragged = tree.focused();
    const SettingsStore& settings = m_host.settings();
    const FolderMoves::FolderDrop result =
        FolderMoves::dropFolder(tree, dragged, at.target, at.place, settings.canAllowDupTreeNames,
                                FolderNaming::sortOrder(settings.autoSortTree, settings.textOrder()));
    if (result == FolderMoves::FolderDrop::Duplicate) {
        m_host.messages().notice(MessageKind::Error, FolderNaming::duplicateInFolderMessage(dragged->record.name()),
                                 HelpTopics::duplicateRecords());
        return;
    }
    // Any other result ends quietly, without recording a change.
    if (result != FolderMoves::FolderDrop::Moved)
        return;
    // Read after the move, so this is the new parent; it is null at the top level, where there is
    // nothing to open.
    if (Folder* parent = dragged->parent())
        tree.setExpanded(parent, true);
    m_view->scrollTo(m_model.indexOf(dragged));
    NavigatorCommands::markChanged(m_host, QStringLiteral("Move folder"));
}

void NavigatorDragDrop::scrollNearEdge(const QPoint& point) {
    if (!m_host.settings().autoScrollNavigatorOnDrag)
        return;
    // One step for each drag event. In a viewport 300 high, y below 16 scrolls up and y above 284
    // scrolls down; the scroll bar itself stops at its ends.
    QScrollBar* bar = m_view->verticalScrollBar();
    if (point.y() < kScrollMargin)
        bar->setValue(bar->value() - bar->singleStep());
    else if (point.y() > m_view->viewport()->height() - kScrollMargin)
        bar->setValue(bar->value() + bar->singleStep());
}
