/*
 * Serves a folder's contacts straight from the stored block and builds a ContactRecord only for
 * rows that need one. unpack() lays rows over the block; pack() writes back nothing, the mark
 * bytes alone or a whole new block. Two numberings are in use: the index among all rows and the
 * row among those shown. shown_ lists the shown rows' indexes in ascending order and is null
 * without a filter; allRow() and rowOfAll() translate. A row's offset is valid only for the block_
 * it was made from, so both must change together.
 */
#include "ui/contacts/ContactListModel.h"

#include "core/contacts/ContactListColumns.h"
#include "core/contacts/ContactListLayout.h"
#include "core/model/Folder.h"
#include "core/model/FolderContactBlock.h"
#include "core/search/ContactFilter.h"
#include "core/search/ContactFilterIndex.h"
#include "ui/resources/Icons.h"

#include <QBrush>
#include <QMimeData>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kNotesImage = 59;
const QColor kBandColour(238, 238, 238);

} // namespace

ContactListModel::ContactListModel(QObject* parent)
    : QAbstractItemModel(parent), notesIcon_(Icons::listImage(kNotesImage)) {}

ContactListModel::~ContactListModel() = default;

// Builds the record at first use and keeps it. The mark is copied from the row, as it may have
// changed since the block was read. The record stays where it is in memory when rows are sorted or
// moved.
ContactRecord& ContactListModel::built(Row& row) const {
    if (!row.record) {
        row.record = std::make_unique<ContactRecord>(FolderContactBlock::contactAt(block_, row.at));
        row.record->setSelected(row.marked);
    }
    return *row.record;
}

// Gives write access, or null outside the shown rows. The pointer lasts until the row is removed
// or the list is read anew. For mere reading use contactView(), which leaves the row unchanged, so
// that pack() can copy its bytes.
ContactRecord* ContactListModel::contact(int row) {
    if (row < 0 || row >= contactCount())
        return nullptr;
    Row& r = rows_[allRow(row)];
    r.changed = true; // for good: whoever holds the pointer may change the contact later
    return &built(r);
}

const ContactRecord* ContactListModel::contactView(int row) const {
    return row >= 0 && row < contactCount() ? &built(rows_[allRow(row)]) : nullptr;
}

const ContactRecord* ContactListModel::contactOfAll(int index) const {
    return index >= 0 && index < allContactCount() ? &built(rows_[index]) : nullptr;
}

// The contact's bytes, from its record if built, otherwise from within block_. The pointer is only
// lent and ends with that record or block. The row is not checked here, so callers must pass a
// valid one.
const char* ContactListModel::image(int row, bool ofAll) const {
    const Row& r = rows_[ofAll ? row : allRow(row)];
    return r.record ? r.record->image() : block_.constData() + r.at;
}

bool ContactListModel::isMarked(int row) const {
    return row >= 0 && row < contactCount() && rows_[allRow(row)].marked;
}

void ContactListModel::setMarked(int row, bool marked) {
    if (row < 0 || row >= contactCount())
        return;
    Row& r = rows_[allRow(row)];
    r.marked = marked;
    // The mark lives in the row and in the built record; both have to agree.
    if (r.record)
        r.record->setSelected(marked);
}

// Reads and lays out everything before the model is reset, so views never meet half a list. If the
// file cannot be read the list is emptied; if only its end is damaged, the readable contacts are
// listed and the result still reports the failure.
OperationResult ContactListModel::unpack(Folder& folder, const ContactListOrder::SortState& sort) {
    std::optional<QByteArray> stored = folder.readContacts();
    if (!stored) {
        clear();
        return OperationResult::failed(
            QStringLiteral("the contact file can no longer be read: %1").arg(folder.contactsProblem()));
    }
    const QByteArray block = std::move(*stored);
    const auto layout = ContactListLayout::of(block, folder.contactsVersion(), sort);
    const FolderContactBlock::Pieces& pieces = layout->pieces();
    const int count = layout->count();
    std::vector<Row> rows(count);
    for (int i = 0; i < count; ++i) {
        // The layout's order names the stored place for each row: with 2, 0, 1 the first row shows
        // the third stored contact.
        const int place = layout->order()[i];
        rows[i].at = pieces.starts[place];
        rows[i].length = pieces.length(place);
        rows[i].place = place;
        // A contact's first byte is its Selected mark; any value but 0 counts as marked.
        rows[i].marked = block.constData()[rows[i].at] != 0;
    }

    folder.record.setContactCount(count);
    // The bytes behind the last readable contact are kept with the folder, and packAnew() writes
    // them back at the end. Without this, saving would lose them.
    folder.unreadableRest = pieces.restAtEnd ? block.mid(pieces.starts[count]) : QByteArray();
    beginResetModel();
    block_ = block;
    blockVersion_ = folder.contactsVersion();
    storedCount_ = count;
    sort_ = sort;
    moved_ = false;
    rows_ = std::move(rows);
    shown_.reset();
    filter_.reset();
    endResetModel();
    return pieces.restAtEnd ? OperationResult::failed(pieces.damage) : OperationResult::done();
}

// `changed` only means that someone could have changed the contact. Such a row is packed again and
// compared, so an edit that altered nothing causes no new block. An added contact has no stored
// bytes and always differs.
bool ContactListModel::sameAsStored(const Row& row) const {
    if (!row.changed)
        return true;
    if (row.place < 0 || !row.record)
        return false;
    QByteArray packed;
    FolderContactBlock::append(packed, *row.record);
    // The Selected byte is the row's mark, compared apart.
    return packed.size() == row.length &&
           std::memcmp(packed.constData() + 1, block_.constData() + row.at + 1, row.length - 1) == 0;
}

bool ContactListModel::storedAsRead(const Folder& folder) const {
    // Version and count are compared first, as they cost nothing. After that each row must stand
    // at its stored place, so a list sorted differently from the block counts as changed.
    if (folder.contactsVersion() != blockVersion_ || allContactCount() != storedCount_)
        return false;
    for (int i = 0; i < allContactCount(); ++i)
        if (rows_[i].place != i || !sameAsStored(rows_[i]))
            return false;
    return true;
}

// `selected` goes by shown rows, and rows beyond its end are unmarked; contacts hidden by a filter
// keep their marks. The marks are set first, because each way of writing reads them from the rows.
void ContactListModel::pack(Folder& folder, const std::vector<bool>& selected) {
    for (int row = 0; row < contactCount(); ++row)
        setMarked(row, row < static_cast<int>(selected.size()) && selected[row]);
    if (!storedAsRead(folder)) {
        packAnew(folder);
        return;
    }
    const bool marksAsStored = std::all_of(
        rows_.begin(), rows_.end(), [this](const Row& r) { return (block_.constData()[r.at] != 0) == r.marked; });
    if (!marksAsStored)
        writeMarksInPlace(folder);
}

void ContactListModel::writeMarksInPlace(Folder& folder) {
    const quint64 before = blockVersion_;
    folder.setContacts({}); // now the block is ours alone, unless someone else still holds it
    // data() makes a copy if someone still shares the bytes, such as a running indexing, so their
    // block does not change under them.
    char* bytes = block_.data();
    for (const Row& r : rows_)
        bytes[r.at] = r.marked ? 1 : 0;
    folder.setContacts(block_);
    // Read again after setContacts(), since storedAsRead() compares this version with the
    // folder's.
    blockVersion_ = folder.contactsVersion();
    // The marks are no text of the filter's and no place of a contact.
    ContactFilterIndex::keepAlsoAs(before, blockVersion_);
    ContactListLayout::keepAlsoAs(before, blockVersion_);
}

void ContactListModel::packAnew(Folder& folder) {
    qsizetype total = folder.unreadableRest.size();
    // Adds up the exact size first, so the block is allocated once.
    for (const Row& r : rows_)
        total += r.changed ? FolderContactBlock::packedSize(built(const_cast<Row&>(r))) : r.length;
    QByteArray block;
    block.reserve(total);
    std::vector<qsizetype> starts;
    starts.reserve(rows_.size());
    for (Row& r : rows_) {
        starts.push_back(block.size());
        if (r.changed) {
            built(r).setSelected(r.marked);
            FolderContactBlock::append(block, *r.record);
        } else {
            // An unchanged contact is copied as it is and only its mark byte is set. This reads
            // the old block_, which therefore may not be replaced before the loop ends.
            block.append(block_.constData() + r.at, r.length);
            block.data()[starts.back()] = r.marked ? 1 : 0;
        }
    }
    block.append(folder.unreadableRest);
    // Must come before block_ is replaced: the comparison reads rows without a record at their old
    // offsets.
    const bool sorted = stillSorted();
    folder.setContacts(block);
    block_ = block;
    blockVersion_ = folder.contactsVersion();
    storedCount_ = allContactCount();
    // One more entry marks the end of the last contact, so each length is a difference. Contacts
    // of 300 and 200 bytes give 0, 300 and 500.
    starts.push_back(block.size() - folder.unreadableRest.size());
    if (sorted && folder.unreadableRest.isEmpty()) // the folder shows again without sorting anew
        ContactListLayout::keepWritten(blockVersion_, starts, false, sort_);
    for (int i = 0; i < allContactCount(); ++i) { // the block now holds the rows in list order
        Row& r = rows_[i];
        r.at = starts[i];
        r.length = starts[i + 1] - r.at;
        r.place = i;
    }
}

// Unchanged rows keep their order among themselves, also after removals, so comparing each changed
// row with both neighbours is enough. A move by hand rules it out at once.
bool ContactListModel::stillSorted() const {
    if (moved_)
        return false;
    // Only a changed or added contact can stand out of order.
    for (int i = 0; i < allContactCount(); ++i) {
        if (!rows_[i].changed)
            continue;
        if (i > 0 && !ContactListOrder::mayStandBefore(image(i - 1, true), image(i, true), sort_))
            return false;
        if (i + 1 < allContactCount() && !ContactListOrder::mayStandBefore(image(i, true), image(i + 1, true), sort_))
            return false;
    }
    return true;
}

void ContactListModel::clear() {
    beginResetModel();
    rows_.clear();
    shown_.reset();
    filter_.reset();
    block_ = QByteArray();
    blockVersion_ = 0;
    storedCount_ = 0;
    endResetModel();
}

// Also -1 when the contact exists but the filter hides it.
int ContactListModel::rowOfStoredPlace(int place) const {
    for (int i = 0; i < allContactCount(); ++i)
        if (rows_[i].place == place)
            return rowOfAll(i);
    return -1;
}

int ContactListModel::rowOfAll(int index) const {
    if (index < 0 || index >= allContactCount())
        return -1;
    if (!shown_)
        return index;
    // The binary search relies on shown_ being ascending. With 2, 5 and 9 shown, index 5 gives row
    // 1, while 6 lands on the 9 and gives -1.
    const auto at = std::lower_bound(shown_->begin(), shown_->end(), index);
    return at != shown_->end() && *at == index ? static_cast<int>(at - shown_->begin()) : -1;
}

// Reaches hidden rows too, unlike setMarked(), and sends no signal, so the caller has to update
// the view's selection.
void ContactListModel::clearMarks() {
    for (Row& r : rows_) {
        r.marked = false;
        if (r.record)
            r.record->setSelected(false);
    }
}

// `matchingPlaces` goes by stored place, not by row, and holds only for the block of `version`;
// with another version the rows stay as they are and the result is false. An empty filter shows
// all rows again, whatever the version.
bool ContactListModel::setFilter(const ContactFilter& filter, const std::vector<char>& matchingPlaces,
                                 quint64 version) {
    if (filter.isEmpty()) {
        if (shown_) {
            beginResetModel();
            shown_.reset();
            filter_.reset();
            endResetModel();
        }
        return true;
    }
    if (version != blockVersion_)
        return false;
    auto shown = std::make_unique<std::vector<int>>();
    for (int i = 0; i < allContactCount(); ++i) {
        Row& r = rows_[i];
        // The matches describe the stored text, so a changed or added contact is tested on its
        // record instead.
        const bool asStored = !r.changed && r.place >= 0 && r.place < static_cast<int>(matchingPlaces.size());
        if (asStored ? matchingPlaces[r.place] != 0 : filter.matches(built(r)))
            shown->push_back(i);
    }
    beginResetModel();
    shown_ = std::move(shown);
    filter_ = std::make_unique<ContactFilter>(filter);
    endResetModel();
    return true;
}

// Sorts all contacts, the hidden ones too, so that the order is right when the filter goes.
void ContactListModel::sortBy(const ContactListOrder::SortState& sort) {
    std::vector<const char*> images(rows_.size());
    for (int i = 0; i < allContactCount(); ++i)
        images[i] = rows_[i].record ? rows_[i].record->image() : block_.constData() + rows_[i].at;
    const std::vector<int> order = ContactListOrder::sortedOrder(images, sort);
    sort_ = sort;
    moved_ = false;
    // Already in order: views are left alone, but sort_ and moved_ are set above, as stillSorted()
    // depends on them.
    if (std::is_sorted(order.begin(), order.end()))
        return;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(order.size());
    std::vector<Row> sorted(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // The reverse of `order`. If order is 2, 0, 1, the old rows 0, 1 and 2 now stand at 1, 2
        // and 0.
        newRowOf[order[i]] = static_cast<int>(i);
        sorted[i] = std::move(rows_[order[i]]);
    }
    rows_ = std::move(sorted);
    // A shown row moves to where its contact now stands among the shown.
    std::vector<int> newShownRow;
    if (shown_) {
        // Continuing with those numbers and contacts 0 and 2 shown: they move to 1 and 0, shown_
        // becomes 0, 1 after sorting, and the two shown rows change places.
        std::vector<int> newAll(shown_->size());
        for (size_t r = 0; r < shown_->size(); ++r)
            newAll[r] = newRowOf[(*shown_)[r]];
        std::vector<int> shown = newAll;
        std::sort(shown.begin(), shown.end());
        newShownRow.resize(newAll.size());
        for (size_t r = 0; r < newAll.size(); ++r)
            newShownRow[r] = static_cast<int>(std::lower_bound(shown.begin(), shown.end(), newAll[r]) - shown.begin());
        *shown_ = std::move(shown);
    }
    // Views keep their selection and current row in persistent indexes, which would otherwise
    // point at whichever contact took the old row. They are collected after
    // layoutAboutToBeChanged, as views may add some in answer to it.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to << createIndex(shown_ ? newShownRow[index.row()] : newRowOf[index.row()], index.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Takes shown rows in any order; duplicates and rows out of range are dropped first, since the
// steps below need a sorted list of valid rows.
void ContactListModel::removeContacts(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row < 0 || row >= contactCount(); }),
               rows.end());
    if (shown_) {
        // Shown rows lie apart among all rows: the list is laid anew.
        std::vector<char> gone(rows_.size(), 0);
        for (const int row : rows)
            gone[(*shown_)[row]] = 1;
        beginResetModel();
        std::vector<int> newIndex(rows_.size(), -1);
        int kept = 0;
        for (int i = 0; i < allContactCount(); ++i)
            if (!gone[i]) {
                // `kept` never passes i, so moving rows forward overwrites none that is still to
                // be read. The new indexes ascend as well, which keeps shown_ sorted.
                newIndex[i] = kept;
                rows_[kept++] = std::move(rows_[i]);
            }
        rows_.resize(kept);
        std::vector<int> shown;
        for (const int i : *shown_)
            if (newIndex[i] >= 0)
                shown.push_back(newIndex[i]);
        *shown_ = std::move(shown);
        endResetModel();
        return;
    }
    // From the end, one run of neighbouring rows at a time.
    while (!rows.empty()) {
        // Rows 2, 3 and 7 go as 7 alone, then 2 to 3. Starting at the end keeps the remaining row
        // numbers valid.
        const int last = rows.back();
        int first = last;
        rows.pop_back();
        while (!rows.empty() && rows.back() == first - 1) {
            first = rows.back();
            rows.pop_back();
        }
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
    // Nothing to repaint when the removed rows were the last ones.
    if (row <= lastRow)
        emit dataChanged(index(row, 0), index(lastRow, ContactListColumns::kCount - 1), {Qt::BackgroundRole});
}

// From row 1 to row 3 the destination is 4; from 3 to 1 it is 1.
bool ContactListModel::moveContact(int from, int to) {
    // The row ends at `to`; the destination Qt wants is counted before the row is taken out.
    return moveRows({}, from, 1, {}, to > from ? to + 1 : to);
}

bool ContactListModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                const QModelIndex& destinationParent, int destinationChild) {
    // Among filtered rows a place in the list is no place in the folder.
    if (shown_ || sourceParent.isValid() || destinationParent.isValid() || count < 1 || sourceRow < 0 ||
        sourceRow + count > contactCount() || destinationChild < 0 || destinationChild > contactCount())
        return false;
    // Qt refuses a destination within the moved rows or right behind them, where nothing would
    // change; the rows are then untouched.
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    // Stays set until the next sort, so packAnew() does not record the block as sorted.
    moved_ = true;
    const auto first = rows_.begin() + sourceRow;
    const auto last = first + count;
    // In A B C D, moving row 1 to destination 3 gives A C B D; moving row 3 to destination 1 gives
    // A D B C.
    if (destinationChild < sourceRow)
        std::rotate(rows_.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, rows_.begin() + destinationChild);
    endMoveRows();
    repaintFrom(std::min(sourceRow, destinationChild), std::max(sourceRow + count, destinationChild) - 1);
    return true;
}

// The contact goes to the end of the list and is shown even if the filter does not match it, until
// the filter is applied again. Being last among all, its index keeps shown_ ascending. Returns the
// shown row, which contact() takes.
int ContactListModel::appendContact(ContactRecord record) {
    const int row = contactCount();
    beginInsertRows({}, row, row);
    Row added;
    added.changed = true;
    added.marked = record.selected();
    added.record = std::make_unique<ContactRecord>(std::move(record));
    rows_.push_back(std::move(added));
    if (shown_)
        shown_->push_back(allContactCount() - 1);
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

// A flat list: only the invisible root has rows, and a contact has none.
int ContactListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : contactCount();
}

int ContactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ContactListColumns::kCount;
}

// Reads through image(), so showing a row never builds its record.
QVariant ContactListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= contactCount() || index.column() >= ContactListColumns::kCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The "Num" column shows the row's position, which the delegate paints: a position is no
        // data of the row and changes whenever rows above it come or go.
        return ContactListColumns::cellText(image(index.row()), index.column());
    case Qt::DecorationRole:
        if (index.column() == ContactListColumns::kNotes && ContactListColumns::hasNotes(image(index.row())))
            return notesIcon_;
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (ContactListColumns::column(index.column()).rightAligned ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
        // Bands by position, so they stay put when rows are sorted or moved.
        return QBrush(index.row() % 2 ? kBandColour : QColor(Qt::white));
    case kFilterMarksRole: {
        if (!filter_)
            return {};
        // Flattened to pairs for the delegate: a range of 3 characters at 0 and one of 4 at 5
        // become 0, 3, 5, 4. A cell without a match gives an invalid value.
        QList<int> marks;
        for (const ContactFilter::Range& r :
             filter_->marksIn(ContactListColumns::cellText(image(index.row()), index.column())))
            marks << static_cast<int>(r.start) << static_cast<int>(r.length);
        return marks.isEmpty() ? QVariant() : QVariant::fromValue(marks);
    }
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

// Lists the dragged rows by number, such as "2,5". Only cells of column 0 are counted, so a fully
// selected row appears once. The numbers are those of the shown rows at the start of the drag.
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

// Dragging only reorders contacts, so copying is not offered.
Qt::DropActions ContactListModel::supportedDropActions() const {
    return Qt::MoveAction;
}
