/*
 * Answers a search's questions from the live navigator and contact list, and carries out its moves
 * there. A search reads the focused folder and the list's rows, moves the focus with focusFolder
 * and shows its hit with selectHit. Row numbers refer to the list's model, so they hold only for
 * the contacts the list has at that moment.
 */
#include "ui/search/ListSearchSite.h"

#include "core/model/FolderTree.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/navigator/FolderTreeModel.h"

ListSearchSite::ListSearchSite(FolderTreeModel& navigator, QTreeView& navigatorView, ContactListView& list)
    : m_navigator(navigator), m_navigatorView(navigatorView), m_list(list) {}

const Folder* ListSearchSite::focusedFolder() const {
    return m_navigator.tree().focused();
}

void ListSearchSite::focusFolder(const Folder* folder) {
    const QModelIndex index = m_navigator.indexOf(folder);
    m_navigatorView.scrollTo(index); // opens the folders above it
    // The navigator hands the focus to the tree, which unpacks the folder into the list.
    m_navigatorView.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

int ListSearchSite::rowCount() const {
    return m_list.contacts()->contactCount();
}

const ContactRecord* ListSearchSite::contactAt(int row) const {
    return m_list.contacts()->contactView(row);
}

// Gives -1 when no row is current; 0 is a real row.
int ListSearchSite::focusedRow() const {
    const QModelIndex current = m_list.currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The old selection goes first, so rows selected before the search do not stay selected beside the
// hit.
void ListSearchSite::selectHit(int row) {
    m_list.clearSelection();
    m_list.focusRow(row, QAbstractItemView::PositionAtCenter);
}

std::vector<const ContactRecord*> ListSearchSite::rows() const {
    std::vector<const ContactRecord*> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back(contactAt(row));
    return rows;
}
