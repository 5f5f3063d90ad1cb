/*
 * Starts the whole main window over a small sample contact file, for tests that cut, copy and
 * paste folders and contacts. The constructor attaches the parts, starts the form, writes the file
 * into its own temporary home and opens it, then records whether that worked. Tests reach the live
 * tree, the navigator and the contact list through the accessors, and read names back to see what
 * a command changed. Answers to questions go through the shared g_messages, which is emptied at
 * both ends of the rig's life.
 */
#pragma once

#include "../core/ContactFixtures.h"
#include "CardTestSupport.h"
#include "ScriptedMessages.h"

#include "core/document/ContactDocument.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainPanes.h"

#include <QApplication>
#include <QTest>
#include <QTreeView>

#include <memory>

// The main window with the navigator, the contact list, the card and the clipboard attached, over a
// file of the home folder "Quorvin" holding "Friends" (Ann, Bob, Cat; sub-folders "Near" with Dan
// and "Far" with Eve) and "Work" (Zed, Yan).
class FolderClipboardRig {
public:
    FolderClipboardRig() {
        m_home.addTheme(QStringLiteral("Default"),
                        {{QStringLiteral("Home.htm"), "<body><p>Name: |~Field=Name|</p></body>"}});
        g_messages.clear();
        form = std::make_unique<AddressBookForm>(&g_messages);
        // The navigator's model has to come first, since both the card and the clipboard are
        // attached to it.
        FolderTreeModel* navigator = AttachedParts::navigator(*form);
        AttachedParts::contactsAndCard(*form, *navigator);
        AttachedParts::clipboard(*form, *navigator);
        model = navigator;
        form->startUp();
        form->settings().showAppTipsOnStartup = false;
        // A failure here or at the activation below does not stop the constructor, so a test
        // checks opened and active before it relies on the window.
        opened = form->document().open(writeFile(), {}).ok();
        tree().expandAll();
        form->resize(900, 700);
        form->show();
        form->activateWindow();
        active = QTest::qWaitForWindowActive(form.get());
    }
    ~FolderClipboardRig() { g_messages.clear(); }

    // Gives the path of the written file, or an empty string when the save failed.
    QString writeFile() const {
        FolderTree tree;
        Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
        Folder* friends = addFolder(tree, home, QStringLiteral("Friends"), 101,
                                    {makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Bob")),
                                     makeContact(QStringLiteral("Cat"))});
        // Friends alone gets an icon, a flag and a text colour, so a test can tell whether these
        // travel with the folder.
        friends->record.setIconIndex(9);
        friends->record.setFlagIndex(3);
        friends->record.setTextColor(0x0000c0);
        addFolder(tree, friends, QStringLiteral("Near"), 102, {makeContact(QStringLiteral("Dan"))});
        addFolder(tree, friends, QStringLiteral("Far"), 103, {makeContact(QStringLiteral("Eve"))});
        addFolder(tree, home, QStringLiteral("Work"), 104,
                  {makeContact(QStringLiteral("Zed")), makeContact(QStringLiteral("Yan"))});
        // 104 is the highest id handed out above.
        tree.setLastFolderId(104);
        const QString path = m_home.dir.filePath(QStringLiteral("contacts.qrv"));
        return ContactFile::save(path, tree, {}, false).ok ? path : QString();
    }

    FolderTree& tree() const { return form->document().tree(); }
    // The first match in tree order wins, which matters once a paste has made a second folder of
    // the same name. An unknown name gives nullptr.
    Folder* folder(const QString& name) const {
        Folder* found = nullptr;
        tree().forEach([&](Folder& f) {
            if (f.record.name() == name && !found)
                found = &f;
        });
        return found;
    }
    QTreeView* navigator() const { return form->panes().navigatorView; }
    ContactListView& list() const { return *qobject_cast<ContactListView*>(form->panes().contactListView); }
    QStringList listNames() const {
        QStringList names;
        for (int row = 0; row < list().contacts()->contactCount(); ++row)
            names << list().contacts()->contact(row)->text("Name");
        return names;
    }
    // Focuses the folder in the tree and gives the navigator the keyboard.
    void focusFolder(const QString& name) const {
        Folder* f = folder(name);
        tree().clearSelection();
        tree().setFocused(f);
        tree().setSelected(f, true);
        navigator()->setFocus();
    }
    // Direct children only. The parent must exist, as the result of folder() is used unchecked.
    QStringList childNames(const QString& parent) const {
        QStringList names;
        const Folder* p = folder(parent);
        for (int i = 0; i < p->childCount(); ++i)
            names << p->child(i)->record.name();
        return names;
    }

    std::unique_ptr<AddressBookForm> form;
    FolderTreeModel* model = nullptr;
    bool active = false;
    bool opened = false; // the sample file was read

private:
    CardTestHome m_home;
};
