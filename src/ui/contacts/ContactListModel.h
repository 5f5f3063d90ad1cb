#pragma once

#include "core/contacts/ContactListOrder.h"
#include "core/model/ContactRecord.h"
#include "core/util/OperationResult.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>
#include <vector>

class Folder;

// The rows of the contact list: the focused folder's contacts, one flat row each, every row owning
// its record with the record's sub-list buffers. The columns follow ContactListColumns.
class ContactListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-quorvin-contact-rows";

    explicit ContactListModel(QObject* parent = nullptr);
    ~ContactListModel() override;

    int contactCount() const { return static_cast<int>(rows_.size()); }
    ContactRecord* contact(int row) const;
    ContactRecord* contact(const QModelIndex& index) const { return index.isValid() ? contact(index.row()) : nullptr; }

    // Replaces the rows by the folder's contacts sorted by `sort`. The folder's count becomes the
    // number of contacts read; a damaged block's unreadable rest is kept on the folder for packing.
    // A damaged block gives the contacts before the damage, and what is wrong with it.
    OperationResult unpack(Folder& folder, const ContactListOrder::SortState& sort);
    // Rewrites the folder's block from the rows in list order, each record's Selected byte taken from
    // `selected` (indexed by row), followed by the unreadable rest of the block.
    void pack(Folder& folder, const std::vector<bool>& selected);
    void clear();
    // The row of the contact that stood at `place` in the folder's stored order when it was last
    // unpacked or packed; -1 when it is gone.
    int rowOfStoredPlace(int place) const;

    // A stable sort by the state; persistent indexes (and so the selection) follow their rows.
    void sortBy(const ContactListOrder::SortState& sort);
    // Removes the rows (any order); their records go with them.
    void removeContacts(std::vector<int> rows);
    // Moves one row so that it ends at position `to`.
    bool moveContact(int from, int to);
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
    void replaceRows(std::vector<std::unique_ptr<ContactRecord>> rows);
    void repaintFrom(int row, int lastRow = -1);

    std::vector<std::unique_ptr<ContactRecord>> rows_;
    std::vector<const ContactRecord*> storedOrder_; // compared, never followed
    // The block the rows came from (or were last packed into). Packing writes into its memory once
    // the folder lets go of it: a large folder's block then needs no fresh pages at every switch.
    QByteArray block_;
    QIcon notesIcon_;
};
