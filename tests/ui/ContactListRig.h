#pragma once

#include "../core/ContactFixtures.h"

#include "ScriptedMessages.h"
#include "core/contacts/BulkUpdateFlag.h"
#include "core/model/FolderTree.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QSignalSpy>
#include <QStringList>

// The contact list with its folder focus handling over a small tree: a home folder holding the
// folders "Friends" (five contacts, Eve to Ann) and "Work" (two contacts). Nothing is focused yet.
struct ContactListRig {
    ContactListRig() : navigator(tree), focus(tree, list, bulk, g_messages) {
        list.setMessages(g_messages);
        focus.followNavigator(navigator);
        list.setWarnIfDeleting(false);
        list.resize(600, 400);
        home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
        friends = addFolder(tree, home, QStringLiteral("Friends"), 101,
                            {makeContact(QStringLiteral("Eve")), makeContact(QStringLiteral("Dan")),
                             makeContact(QStringLiteral("Cat")), makeContact(QStringLiteral("Bob")),
                             makeContact(QStringLiteral("Ann"))});
        work = addFolder(tree, home, QStringLiteral("Work"), 102,
                         {makeContact(QStringLiteral("Zed")), makeContact(QStringLiteral("Yan"))});
        tree.setLastFolderId(102);
    }

    QStringList names() const {
        QStringList out;
        for (int row = 0; row < list.contacts()->contactCount(); ++row)
            out << list.contacts()->contact(row)->text("Name");
        return out;
    }
    QString focusedName() const {
        const ContactRecord* c = list.focusedContact();
        return c ? c->text("Name") : QString();
    }
    QList<int> selectedRowNumbers() const {
        QList<int> rows;
        const std::vector<bool> selected = list.selectedRows();
        for (int row = 0; row < static_cast<int>(selected.size()); ++row)
            if (selected[row])
                rows << row;
        return rows;
    }
    void select(std::initializer_list<int> rows) {
        list.clearSelection();
        for (int row : rows)
            list.selectionModel()->select(list.contacts()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        list.selectionModel()->setCurrentIndex(list.contacts()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
    }

    FolderTree tree;
    FolderTreeModel navigator;
    BulkUpdateFlag bulk;
    ContactListView list;
    FolderFocusController focus;
    Folder* home = nullptr;
    Folder* friends = nullptr;
    Folder* work = nullptr;
};
