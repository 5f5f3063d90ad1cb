#pragma once

#include "core/contacts/ContactListOrder.h"
#include "core/model/ContactRecord.h"
#include "core/util/OperationResult.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>
#include <vector>

class ContactFilter;
class Folder;

// The rows of the contact list: the focused folder's contacts, one flat row each, or those of them
// a filter lets through. A row reads its contact where it lies in the folder's block and builds a
// record of it only when the record is asked for, so a folder of 100,000 contacts shows without
// copying them; a row handed out for changing is written from its record at the next pack, every
// other row from its stored bytes. The columns follow ContactListColumns. Rows are counted among
// the rows shown; the rows a filter hides keep their place and their selection mark.
class ContactListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-quorvin-contact-rows";

    explicit ContactListModel(QObject* parent = nullptr);
    ~ContactListModel() override;

    int contactCount() const { return shown_ ? static_cast<int>(shown_->size()) : allContactCount(); }
    int allContactCount() const { return static_cast<int>(rows_.size()); }
    // The contact of a shown row, to change: what is changed through it is written at the next pack.
    ContactRecord* contact(int row);
    ContactRecord* contact(const QModelIndex& index) { return index.isValid() ? contact(index.row()) : nullptr; }
    // The contact of a shown row, to read.
    const ContactRecord* contactView(int row) const;
    // The row's record when one was built, else nullptr: nobody holds a contact not yet built.
    const ContactRecord* builtRecord(int row) const {
        return row >= 0 && row < contactCount() ? rows_[allRow(row)].record.get() : nullptr;
    }
    // Any row's contact to read, hidden rows too: `index` counts every row in list order.
    const ContactRecord* contactOfAll(int index) const;
    // The row's contact as stored: the record's image, or the bytes of the block it lies in. `ofAll`:
    // the row is counted among all rows.
    const char* image(int row, bool ofAll = false) const;
    // The selection mark a row carries into the block (its Selected byte).
    bool isMarked(int row) const;
    void setMarked(int row, bool marked);

    // Replaces the rows by the folder's contacts sorted by `sort`. The folder's count becomes the
    // number of contacts read; a damaged block's unreadable rest is kept on the folder for packing.
    // A damaged block gives the contacts before the damage, and what is wrong with it. A filter in
    // force is dropped: the rows are the folder's until the next setFilter().
    OperationResult unpack(Folder& folder, const ContactListOrder::SortState& sort);
    // Rewrites the folder's block from the rows in list order, each contact's Selected byte taken
    // from `selected` (indexed by shown row; hidden rows keep their mark), followed by the unreadable
    // rest of the block. A folder whose contacts are as they were read is left alone.
    void pack(Folder& folder, const std::vector<bool>& selected);
    void clear();
    // The shown row of the contact that stood at `place` in the folder's stored order when it was
    // last unpacked or packed; -1 when it is gone or hidden.
    int rowOfStoredPlace(int place) const;

    // The block the rows were read from and its version, which the filter's index is made for.
    const QByteArray& block() const { return block_; }
    quint64 blockVersion() const { return blockVersion_; }
    // Shows only the rows the filter lets through: `matchingPlaces` tells it for the contacts still
    // as stored (one flag per stored place, from the filter index of the block of `version`);
    // contacts changed or added since are asked directly. An empty filter shows every row. False,
    // changing nothing, when the rows no longer come from that block.
    bool setFilter(const ContactFilter& filter, const std::vector<char>& matchingPlaces, quint64 version);
    bool isFiltered() const { return shown_ != nullptr; }
    // Where the filter's words stand in a cell's text: start and length pairs, one after another.
    static constexpr int kFilterMarksRole = Qt::UserRole + 1;
    // A shown row's index among all rows, and back (-1 for a hidden row).
    int allIndexOf(int row) const { return row >= 0 && row < contactCount() ? allRow(row) : -1; }
    int rowOfAll(int index) const;
    void clearMarks();

    // A stable sort by the state; persistent indexes (and so the selection) follow their rows.
    void sortBy(const ContactListOrder::SortState& sort);
    // Removes the shown rows (any order); their records go with them.
    void removeContacts(std::vector<int> rows);
    // Moves one row so that it ends at position `to`; refused while a filter hides rows.
    bool moveContact(int from, int to);
    // Adds a contact at the end; it is shown even when a filter would hide it.
    int appendContact(ContactRecord record);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;

private:
    struct Row {
        qsizetype at = -1;    // where its stored bytes start in the block; -1 for a contact added since
        qsizetype length = 0; // how many they are
        int place = -1;       // its place in the stored order; -1 for a contact added since
        bool changed = false; // handed out to change: packed from its record
        bool marked = false;  // the Selected byte it is packed with
        std::unique_ptr<ContactRecord> record; // built at first use
    };

    int allRow(int row) const { return shown_ ? (*shown_)[row] : row; }
    ContactRecord& built(Row& row) const;
    bool storedAsRead(const Folder& folder) const;
    bool stillSorted() const;
    bool sameAsStored(const Row& row) const;
    void writeMarksInPlace(Folder& folder);
    void packAnew(Folder& folder);
    void repaintFrom(int row, int lastRow = -1);

    mutable std::vector<Row> rows_;           // in list order
    std::unique_ptr<std::vector<int>> shown_; // the rows a filter lets through, ascending; null: all
    std::unique_ptr<ContactFilter> filter_;   // the filter that chose them
    QByteArray block_;                        // the block the rows were read from
    quint64 blockVersion_ = 0;
    int storedCount_ = 0;              // the complete contacts the block holds
    ContactListOrder::SortState sort_; // the order the rows were last sorted in
    bool moved_ = false;               // a row was moved since
    QIcon notesIcon_;
};
