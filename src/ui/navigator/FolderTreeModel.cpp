/*
 * Presents the folder tree to Qt's views by storing the Folder pointer in each index and reading
 * everything else from the tree on demand. Changes come the other way: the tree calls the observer
 * methods in pairs, one before and one after it alters its structure, and these become Qt's begin
 * and end calls. The first of a pair must run while the old structure still stands, because rows
 * are computed from it. The last-drop folder and the drop mark are raw pointers, so they are
 * dropped before their folders go.
 */
#include "ui/navigator/FolderTreeModel.h"

#include "core/navigator/FolderLook.h"
#include "core/navigator/FolderMoves.h"
#include "ui/resources/Icons.h"

#include <QColor>
#include <QMimeData>

FolderTreeModel::FolderTreeModel(FolderTree& tree, QObject* parent) : QAbstractItemModel(parent), m_tree(tree) {
    m_tree.setObserver(this);
}

FolderTreeModel::~FolderTreeModel() {
    // Detaching goes through m_tree, so the tree has to outlive the model.
    m_tree.setObserver(nullptr);
}

Folder* FolderTreeModel::folder(const QModelIndex& index) const {
    return index.isValid() ? static_cast<Folder*>(index.internalPointer()) : nullptr;
}

QModelIndex FolderTreeModel::indexOf(const Folder* folder) const {
    // A null folder stands for the invisible root, in both directions: it gives an invalid index
    // here, and folder() turns an invalid index back into null.
    return folder ? createIndex(folder->indexInParent(), 0, const_cast<Folder*>(folder)) : QModelIndex();
}

void FolderTreeModel::setLastDropFolder(Folder* folder) {
    Folder* old = m_lastDrop;
    // Stored before the signals, because views answer dataChanged by asking data() again, and both
    // rows must already give the new answer.
    m_lastDrop = folder;
    for (Folder* f : {old, folder})
        if (f) {
            const QModelIndex i = indexOf(f);
            emit dataChanged(i, i);
        }
}

void FolderTreeModel::setDropMark(Folder* folder, int place) {
    // Drag moves arrive for every few pixels; as long as the pointer stays in the same zone of a
    // marked row nothing is repainted.
    if (folder == m_dropMark && place == m_dropPlace)
        return;
    Folder* old = m_dropMark;
    m_dropMark = folder;
    m_dropPlace = folder ? place : -1;
    for (Folder* f : {old, folder})
        if (f) {
            const QModelIndex i = indexOf(f);
            emit dataChanged(i, i, {DropMarkRole});
        }
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    // Checks row and column against rowCount() and columnCount(), so the tree is asked only for
    // children it has.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, m_tree.child(folder(parent), row));
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
    const Folder* f = folder(child);
    return f ? indexOf(f->parent()) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    return m_tree.childCount(folder(parent));
}

int FolderTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
    const Folder* f = folder(index);
    if (!f)
        return {};
    const FolderRecord& r = f->record;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return r.name();
    case Qt::DecorationRole:
        return Icons::folder(data(index, IconIndexRole).toInt());
    case Qt::ForegroundRole: {
        const QColor colour = FolderLook::captionColour(r.textColor());
        // An empty QVariant leaves the caption in the view's own text colour.
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    case FolderRole:
        return QVariant::fromValue(quintptr(f));
    case ContactCountRole:
        return r.contactCount();
    case IsHomeRole:
        return r.isHome();
    case IconIndexRole:
        return FolderLook::shownIcon(r);
    case FlagPictureRole:
        return FolderLook::flagPicture(r);
    case IsLastDropRole:
        return f == m_lastDrop;
    case CountTextRole:
        return FolderLook::countText(r);
    case DropMarkRole:
        return f == m_dropMark ? m_dropPlace : -1;
    default:
        return {};
    }
}

bool FolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Folder* f = folder(index);
    if (!f || role != Qt::EditRole || !m_rename || f->record.isHome())
        return false;
    // True means only that the text was handed over; the handler may still refuse it, for instance
    // as a duplicate.
    m_rename(f, value.toString());
    return true;
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const {
    const Folder* f = folder(index);
    if (!f)
        return Qt::NoItemFlags;
    // Drop is not among the flags, as NavigatorDragDrop takes the drag events before the view
    // handles them.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_rename && !f->record.isHome())
        flags |= Qt::ItemIsEditable;
    if (FolderMoves::canDrag(f))
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList FolderTreeModel::mimeTypes() const {
    return {QString::fromLatin1(kFolderDragMimeType)};
}

QMimeData* FolderTreeModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // The drop side looks at the format alone and moves the focused folder; it does not read this
    // address back.
    data->setData(QString::fromLatin1(kFolderDragMimeType), QByteArray::number(quintptr(folder(indexes.first()))));
    return data;
}

Qt::DropActions FolderTreeModel::supportedDragActions() const {
    // After a move Qt's view asks the model to remove the dragged rows. removeRows() is not
    // overridden and the base version removes nothing, so the tree alone moves folders.
    return Qt::MoveAction;
}

void FolderTreeModel::folderAboutToBeAdded(Folder* parent, int index) {
    beginInsertRows(indexOf(parent), index, index);
}

void FolderTreeModel::folderAdded(Folder*) {
    endInsertRows();
}

void FolderTreeModel::folderAboutToBeRemoved(Folder* folder) {
    // Must come before the removal, while the parent links can still be followed.
    if (m_lastDrop && m_lastDrop->isInside(folder))
        m_lastDrop = nullptr;
    if (m_dropMark && m_dropMark->isInside(folder))
        m_dropMark = nullptr;
    beginRemoveRows(indexOf(folder->parent()), folder->indexInParent(), folder->indexInParent());
}

void FolderTreeModel::folderRemoved() {
    endRemoveRows();
}

void FolderTreeModel::folderAboutToBeMoved(Folder* folder, Folder* newParent, int newIndex) {
    const int row = folder->indexInParent();
    // A move to the place the folder already holds is no move for the views.
    m_moving = beginMoveRows(indexOf(folder->parent()), row, row, indexOf(newParent), newIndex);
}

void FolderTreeModel::folderMoved(Folder*) {
    // beginMoveRows() returns false if the row would stay put: under the same parent, row 2 with
    // newIndex 2 or 3. endMoveRows() must not follow then.
    if (m_moving)
        endMoveRows();
    m_moving = false;
}

void FolderTreeModel::treeAboutToBeReset() {
    m_lastDrop = nullptr;
    m_dropMark = nullptr;
    beginResetModel();
}

void FolderTreeModel::treeReset() {
    endResetModel();
    emit treeWasReset();
}

void FolderTreeModel::layoutAboutToChange() {
    // Emitted first, since listeners may create persistent indexes in response and these must be
    // in the list read next.
    emit layoutAboutToBeChanged();
    m_layoutFolders.clear();
    for (const QModelIndex& i : persistentIndexList())
        m_layoutFolders.append(folder(i));
}

void FolderTreeModel::layoutChanged() {
    // The old indexes still carry the old rows, while indexOf() computes the new ones. The lists
    // are paired by position: a folder sorted from row 3 to row 0 has its row 3 index replaced by
    // one for row 0.
    const QModelIndexList old = persistentIndexList();
    QModelIndexList now;
    for (const Folder* f : m_layoutFolders)
        now.append(indexOf(f));
    changePersistentIndexList(old, now);
    m_layoutFolders.clear();
    // Qualified because the observer method of the same name hides the signal; without it this
    // would call itself.
    emit QAbstractItemModel::layoutChanged();
}

void FolderTreeModel::folderChanged(Folder* folder) {
    const QModelIndex i = indexOf(folder);
    emit dataChanged(i, i);
    emit folderStateChanged(folder);
}

void FolderTreeModel::focusChanging(Folder* oldFolder) {
    emit focusLeaving(oldFolder);
}

void FolderTreeModel::focusChanged(Folder* newFolder) {
    // The drop colour has done its work once the folder is visited.
    if (newFolder && newFolder == m_lastDrop)
        setLastDropFolder(nullptr);
    emit focusEntered(newFolder);
}
