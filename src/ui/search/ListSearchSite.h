#pragma once

#include "core/search/SearchRun.h"

#include <vector>

class ContactListView;
class FolderTree;
class FolderTreeModel;
class QTreeView;

// The navigator and the contact list as the search commands see them.
class ListSearchSite final : public SearchRun::SearchSite {
public:
    ListSearchSite(FolderTreeModel& navigator, QTreeView& navigatorView, ContactListView& list);

    const Folder* focusedFolder() const override;
    void focusFolder(const Folder* folder) override;
    int rowCount() const override;
    const ContactRecord* contactAt(int row) const override;
    int focusedRow() const override;
    void selectHit(int row) override;

    // The list's rows, the focused folder's contacts as they are now.
    std::vector<const ContactRecord*> rows() const;

private:
    FolderTreeModel& m_navigator;
    QTreeView& m_navigatorView;
    ContactListView& m_list;
};
