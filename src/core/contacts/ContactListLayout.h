#pragma once

#include "core/contacts/ContactListOrder.h"
#include "core/model/FolderContactBlock.h"

#include <QByteArray>

#include <memory>
#include <vector>

// Where a block's contacts lie and the order the list shows them in. Walking a large block and
// making the sort keys of its names takes longer than showing it may, so the layouts are kept
// under the block's version: a folder shown again, or made ready ahead on another thread, shows at
// once.
class ContactListLayout {
public:
    // The kept layout of the block of `version` sorted by `sort`, or one made (and kept) now.
    static std::shared_ptr<const ContactListLayout> of(const QByteArray& block, quint64 version,
                                                       const ContactListOrder::SortState& sort);
    // Keeps what a list knows of a block it has just written: its contacts' starts (the block's size
    // last) and that it is already in the order of `sort`.
    static void keepWritten(quint64 version, std::vector<qsizetype> starts, bool restAtEnd,
                            const ContactListOrder::SortState& sort);
    // The layout of `version` is also that of `same`, a version of the block changed in its
    // Selected bytes alone.
    static void keepAlsoAs(quint64 version, quint64 same);

    const FolderContactBlock::Pieces& pieces() const { return m_pieces; }
    int count() const { return m_pieces.count() - (m_pieces.restAtEnd ? 1 : 0); } // complete contacts
    // Element i is the place of the contact shown at row i.
    const std::vector<int>& order() const { return m_order; }
    const ContactListOrder::SortState& sort() const { return m_sort; }

private:
    FolderContactBlock::Pieces m_pieces;
    std::vector<int> m_order;
    ContactListOrder::SortState m_sort;
};
