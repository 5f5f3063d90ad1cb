#pragma once

#include "BenchContacts.h"

#include "core/contacts/ContactListColumns.h"
#include "ui/common/MessagePresenter.h"
#include "ui/contacts/ContactFilterBox.h"
#include "ui/contacts/ContactFilterController.h"
#include "ui/contacts/ContactListPane.h"
#include "ui/contacts/ContactListView.h"
#include "ui/contacts/FolderFocusController.h"
#include "ui/navigator/FolderTreeModel.h"

#include <QApplication>

// The main window's pieces around the contact list, over a tree of a home folder with a large
// folder of `contacts` realistic contacts and a small one: the list sorted by name with its filter
// box, the navigator's focus unpacking and packing folders. `selected` marks the contacts a user
// left selected in the large folder.
struct BenchListWindow {
    BenchListWindow(int contacts, const std::function<bool(int)>& selected)
        : navigator(tree), focus(tree, pane.list(), bulk, MessagePresenter::dialogs()),
          filter(pane.filterBox(), pane.list()) {
        focus.followNavigator(navigator);
        QObject::connect(&focus, &FolderFocusController::contactsListed, &filter, &ContactFilterController::refilter);
        pane.resize(900, 600);
        pane.list().setSortState({ContactListColumns::kName, Qt::AscendingOrder});
        pane.show();
        Folder* home = tree.addChild(nullptr);
        large = tree.addChild(home);
        large->record.setFolderId(tree.takeNextFolderId());
        small = tree.addChild(home);
        small->record.setFolderId(tree.takeNextFolderId());
        BenchContacts generate;
        QByteArray block;
        for (int i = 0; i < contacts; ++i) {
            ContactRecord contact = generate.contact(i);
            contact.setSelected(selected(i));
            FolderContactBlock::append(block, contact);
        }
        large->setContacts(block);
        small->setContacts(FolderContactBlock::pack(std::vector<ContactRecord>{generate.contact(0)}));
        tree.setFocused(small);
    }

    ContactListView& list() { return pane.list(); }
    void focus_(Folder* folder) {
        tree.setFocused(folder);
        QApplication::processEvents(); // lays out and paints the list
    }
    void type(const QString& text) {
        pane.filterBox().setText(text);
        QApplication::processEvents();
    }

    FolderTree tree;
    FolderTreeModel navigator;
    BulkUpdateFlag bulk;
    ContactListPane pane;
    FolderFocusController focus;
    ContactFilterController filter;
    Folder* large = nullptr;
    Folder* small = nullptr;
};
