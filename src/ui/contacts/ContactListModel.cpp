#include "ui/contacts/ContactListModel.h"

#include "core/contacts/ContactListColumns.h"
#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "ui/resources/Icons.h"

#include <QBrush>
#include <QMimeData>

#include <algorithm>
#include <utility>

namespace {

constexpr int kNotesImage = 59;
const QColor kBandColour(238, 238, 238);

} // namespace

ContactListModel::ContactListModel(QObject* parent)
    : QAbstractItemModel(parent), notesIcon_(Icons::listImage(kNotesImage)) {}

ContactListModel::~ContactListModel() = default;

ContactRecord* ContactListModel::contact(int row) const {
    return row >= 0 && row < contactCount() ? rows_[row].get() : nullptr;
}

OperationResult ContactListModel::unpack(Folder& folder, const ContactListOrder::SortState& sort) {
    std::optional<QByteArray> stored = folder.readContacts();
    if (!stored) {
        clear();
        return OperationResult::failed(
            QStringLiteral("the contact file can no longer be read: %1").arg(folder.contactsProblem()));
    }
    block_ = std::move(*stored);
    std::vector<std::unique_ptr<ContactRecord>> read;
    read.reserve(block_.size() / FolderContactBlock::kEmptyContactSize);
    QByteArray unreadableRest;
    const QString damage = FolderContactBlock::unpackEach(
        block_, [&](ContactRecord&& record) { read.push_back(std::make_unique<ContactRecord>(std::move(record))); },
        &unreadableRest);

    std::vector<const ContactRecord*> pointers(read.size());
    std::transform(read.begin(), read.end(), pointers.begin(), [](const auto& r) { return r.get(); });
    std::vector<std::unique_ptr<ContactRecord>> sorted(read.size());
    const std::vector<int> order = ContactListOrder::sortedOrder(pointers, sort);
    for (size_t i = 0; i < order.size(); ++i)
        sorted[i] = std::move(read[order[i]]);

    folder.record.setContactCount(static_cast<qint32>(sorted.size()));
    folder.unreadableRest = std::move(unreadableRest);
    replaceRows(std::move(sorted));
    storedOrder_ = std::move(pointers);
    return damage.isEmpty() ? OperationResult::done() : OperationResult::failed(damage);
}

void ContactListModel::pack(Folder& folder, const std::vector<bool>& selected) {
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i]->setSelected(i < selected.size() && selected[i]);
    QByteArray block = std::exchange(block_, {});
    folder.setContacts({}); // now the old block is ours alone, unless someone else still holds it
    FolderContactBlock::packInto(block, rows_, folder.unreadableRest);
    folder.setContacts(block);
    block_ = std::move(block);
    storedOrder_.resize(rows_.size()); // the block now holds the rows in list order
    std::transform(rows_.begin(), rows_.end(), storedOrder_.begin(), [](const auto& r) { return r.get(); });
}

void ContactListModel::clear() {
    replaceRows({});
    block_ = QByteArray();
}

int ContactListModel::rowOfStoredPlace(int place) const {
    if (place < 0 || place >= static_cast<int>(storedOrder_.size()))
        return -1;
    for (size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].get() == storedOrder_[place])
            return static_cast<int>(row);
    return -1;
}

void ContactListModel::replaceRows(std::vector<std::unique_ptr<ContactRecord>> rows) {
    storedOrder_.clear();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ContactListModel::sortBy(const ContactListOrder::SortState& sort) {
    std::vector<const ContactRecord*> pointers(rows_.size());
    std::transform(rows_.begin(), rows_.end(), pointers.begin(), [](const auto& r) { return r.get(); });
    const std::vector<int> order = ContactListOrder::sortedOrder(pointers, sort);
    if (std::is_sorted(order.begin(), order.end()))
        return;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(order.size());
    std::vector<std::unique_ptr<ContactRecord>> sorted(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newRowOf[order[i]] = static_cast<int>(i);
        sorted[i] = std::move(rows_[order[i]]);
    }
    rows_ = std::move(sorted);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to << createIndex(newRowOf[index.row()], index.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ContactListModel::removeContacts(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the end, one run of neighbouring rows at a time.
    while (!rows.empty()) {
        const int last = rows.back();
        int first = last;
        rows.pop_back();
        while (!rows.empty() && rows.back() == first - 1) {
            first = rows.back();
            rows.pop_back();
        }
        if (first < 0 || last >= contactCount())
            continue;
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        repaintFrom(first);
    }
}

void ContactListModel::repaintFrom(int row, int lastRow) {
    // The bands go by position.
    if (lastRow < 0)
        lastRow = contactCount() - 1;
    if (row <= lastRow)
        emit dataChanged(index(row, 0), index(lastRow, ContactListColumns::kCount - 1), {Qt::BackgroundRole});
}

bool ContactListModel::moveContact(int from, int to) {
    // The row ends at `to`; the destination Qt wants is counted before the row is taken out.
    return moveRows({}, from, 1, {}, to > from ? to + 1 : to);
}

bool ContactListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0 ||
        sourceRow + count > contactCount() || destinationChild < 0 || destinationChild > contactCount())
        return false;
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    const auto first = rows_.begin() + sourceRow;
    const auto last = first + count;
    if (destinationChild < sourceRow)
        std::rotate(rows_.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, rows_.begin() + destinationChild);
    endMoveRows();
    repaintFrom(std::min(sourceRow, destinationChild), std::max(sourceRow + count, destinationChild) - 1);
    return true;
}

int ContactListModel::appendContact(ContactRecord record) {
    const int row = contactCount();
    beginInsertRows({}, row, row);
    rows_.push_back(std::make_unique<ContactRecord>(std::move(record)));
    endInsertRows();
    return row;
}

QModelIndex ContactListModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= contactCount() || column < 0 || column >= ContactListColumns::kCount)
        return {};
    return createIndex(row, column);
}

QModelIndex ContactListModel::parent(const QModelIndex&) const {
    return {};
}

int ContactListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : contactCount();
}

int ContactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ContactListColumns::kCount;
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const {
    const ContactRecord* record = contact(index);
    if (!record || index.column() >= ContactListColumns::kCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The "Num" column shows the row's position, which the delegate paints: a position is no
        // data of the row and changes whenever rows above it come or go.
        return ContactListColumns::cellText(*record, index.column());
    case Qt::DecorationRole:
        if (index.column() == ContactListColumns::kNotes && ContactListColumns::hasNotes(*record))
            return notesIcon_;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (ContactListColumns::column(index.column()).rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
        // Bands by position, so they stay put when rows are sorted or moved.
        return QBrush(index.row() % 2 ? kBandColour : QColor(Qt::white));
    default:
        return {};
    }
}

QVariant ContactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ContactListColumns::kCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromLatin1(ContactListColumns::column(section).header);
    case Qt::DecorationRole:
        return section == ContactListColumns::kNotes ? QVariant(notesIcon_) : QVariant();
    case Qt::ToolTipRole:
        return section == ContactListColumns::kNum ? QVariant(ContactListColumns::numHint()) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags ContactListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // rows are dropped between rows, never onto one
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList ContactListModel::mimeTypes() const {
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* ContactListModel::mimeData(const QModelIndexList& indexes) const {
    QStringList rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid() && index.column() == 0)
            rows << QString::number(index.row());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), rows.join(QLatin1Char(',')).toLatin1());
    return data;
}

Qt::DropActions ContactListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions ContactListModel::supportedDropActions() const {
    return Qt::MoveAction;
}
