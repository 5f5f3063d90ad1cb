/*
 * Runs the main window through its own keys and actions to check undo and redo. init() saves a
 * small file and opens the window on it; each test but the menu's first checks focuses a folder,
 * changes something, takes it back and compares the result. What the window shows is read through
 * names() and the status bar, what is on disk through savedNames(), so a step can be checked in
 * memory and in the file separately. The tests share nothing but the fixture, which is built anew
 * for each.
 */
#include "../core/ContactFixtures.h"
#include "MainWindowRig.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/document/ContactDocument.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The whole main window over a file of a home folder and "Friends" (Ann, Bob, Cat) and "Work"
// (Zed), driven by its keys: Edit > Undo and Redo take back and make again each change, name it,
// and show the contacts it changed.
class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void deletedContactComesBackSelectedInItsPlace();
    void deletedFolderComesBackWithItsContactsAcrossASave();
    void menuNamesTheStepAndIsDisabledWithoutOne();
    void undoneFolderColourKeepsItsContactsListed();

private:
    // Null when the tree has no folder of that name, which is how a deletion is checked. The tests
    // look the folder up again after each step and keep no pointer, since a deleted folder that
    // comes back need not be the same object.
    Folder* folder(const QString& name) const;
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    QStringList names() const;
    QStringList savedNames(const QString& folderName) const;
    void press(QWidget* widget, const QKeySequence& keys) const;

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    QString m_path;
};

void UndoTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    // The order given here is the row order the tests count on: Ann is row 0, Bob 1 and Cat 2.
    addFolder(
        tree, home, QStringLiteral("Friends"), 101,
        {makeContact(QStringLiteral("Ann")), makeContact(QStringLiteral("Bob")), makeContact(QStringLiteral("Cat"))});
    addFolder(tree, home, QStringLiteral("Work"), 102, {makeContact(QStringLiteral("Zed"))});
    tree.setLastFolderId(102);
    m_path = m_home->filePath(QStringLiteral("undo.qrv"));
    QVERIFY(ContactFile::save(m_path, tree, {}, false).ok);
    m_form = MainWindowRig::openWindow(m_path, &g_messages);
    QVERIFY(m_form);
}

// The window goes first, while the messages it was given and the home its file lies in still
// exist.
void UndoTest::cleanup() {
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

Folder* UndoTest::folder(const QString& name) const {
    return MainWindowRig::folderNamed(m_form->document().tree(), name);
}

// Left in row order, unlike a sorted list, so that a contact coming back in the wrong place makes
// a comparison fail.
QStringList UndoTest::names() const {
    QStringList out;
    for (int row = 0; row < list().contacts()->contactCount(); ++row)
        out << list().contacts()->contact(row)->text("Name");
    return out;
}

// The contacts of a folder as the file on disk holds them.
QStringList UndoTest::savedNames(const QString& folderName) const {
    return MainWindowRig::savedNames(m_path, folderName);
}

void UndoTest::press(QWidget* widget, const QKeySequence& keys) const {
    MainWindowRig::press(widget, keys);
}

void UndoTest::deletedContactComesBackSelectedInItsPlace() {
    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
    list().setFocus();
    // Clearing the selection in between leaves Bob as the one contact for Delete to take; the
    // status text "Deleted 1 contact" confirms it.
    list().focusRow(1); // Bob
    list().clearSelection();
    list().focusRow(1);
    QCOMPARE(list().focusedContact()->text("Name"), QStringLiteral("Bob"));
    QTest::keyClick(&list(), Qt::Key_Delete); // acted on when released; the question is answered Yes
    QCOMPARE(names(), QStringList({"Ann", "Cat"}));
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Deleted 1 contact - Ctrl+Z to undo"));
    // Saved with Bob gone, so that the undo that follows has to reach back past a save.
    press(&list(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(savedNames(QStringLiteral("Friends")), QStringList({"Ann", "Cat"}));

    // One undo has to restore the contact, its row between Ann and Cat, the focus and the
    // selection.
    press(&list(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(names(), QStringList({"Ann", "Bob", "Cat"}));
    QCOMPARE(list().focusedContact()->text("Name"), QStringLiteral("Bob"));
    QVERIFY(list().hasSelectedContact());
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Undone: Delete contact"));
    // The file on disk now holds two contacts and the document three, so undoing counts as a
    // change to be saved.
    QVERIFY(m_form->document().isModified());
    press(&list(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(savedNames(QStringLiteral("Friends")), QStringList({"Ann", "Bob", "Cat"}));

    // Redo has two shortcuts. The first is tried here; then the step is undone once more and made
    // again with the second.
    press(&list(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    QCOMPARE(names(), QStringList({"Ann", "Cat"}));
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Redone: Delete contact"));
    press(&list(), QKeySequence(QStringLiteral("Ctrl+Z")));
    press(&list(), QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(names(), QStringList({"Ann", "Cat"}));
    // The folder's record keeps its own contact count, which has to follow the list through each
    // undo and redo: 3, 2, 3, 2.
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 2);
}

void UndoTest::deletedFolderComesBackWithItsContactsAcrossASave() {
    QTreeView* navigator = m_form->navigatorView();
    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
    navigator->setFocus();
    QTest::keyClick(navigator, Qt::Key_Delete); // answered Yes
    QCoreApplication::processEvents();
    QVERIFY(!folder(QStringLiteral("Friends")));
    press(navigator, QKeySequence(QStringLiteral("Ctrl+S")));
    // A folder missing from the file gives an empty list here.
    QCOMPARE(savedNames(QStringLiteral("Friends")), QStringList());

    press(navigator, QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(folder(QStringLiteral("Friends")));
    // Undo also moves the focus back to the restored folder, which is why names() below shows its
    // contacts without a call to setFocused().
    QCOMPARE(m_form->document().tree().focused(), folder(QStringLiteral("Friends")));
    QCOMPARE(names(), QStringList({"Ann", "Bob", "Cat"}));
    press(navigator, QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(savedNames(QStringLiteral("Friends")), QStringList({"Ann", "Bob", "Cat"}));
    // The neighbouring folder has to pass through both saves and the undo unchanged.
    QCOMPARE(savedNames(QStringLiteral("Work")), QStringList({"Zed"}));
}

void UndoTest::menuNamesTheStepAndIsDisabledWithoutOne() {
    MainActions& actions = m_form->actions();
    // Opening a file is not a step, so a fresh window has nothing to undo or redo.
    QVERIFY(!actions.undo->isEnabled());
    QVERIFY(!actions.redo->isEnabled());
    QCOMPARE(actions.undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(actions.redo->shortcuts(), QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                             QKeySequence(QStringLiteral("Ctrl+Y"))}));

    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
    list().selectAllContacts();
    QTest::keyClick(&list(), Qt::Key_Delete);
    // The menu text carries the step's name, with the number of contacts when there are several.
    QCOMPARE(actions.undo->text(), QStringLiteral("&Undo Delete 3 contacts"));
    QVERIFY(actions.undo->isEnabled());
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Deleted 3 contacts - Ctrl+Z to undo"));
    actions.undo->trigger();
    QCOMPARE(names(), QStringList({"Ann", "Bob", "Cat"}));
    // All three come back selected, not just the focused one.
    QCOMPARE(list().selectedContacts().size(), size_t(3));
    // Nothing was saved since the file was opened, so undoing the only step leads back to the
    // state on disk. In the first test the save in between makes the same undo count as a change.
    QVERIFY2(!m_form->document().isModified(), "back where the file was read");
    QCOMPARE(actions.redo->text(), QStringLiteral("&Redo Delete 3 contacts"));
    // That was the only step, so undo is empty again while redo has taken it over.
    QVERIFY(!actions.undo->isEnabled());
}

// A step that changes a folder's record only: the list shows the folder's contacts all along.
void UndoTest::undoneFolderColourKeepsItsContactsListed() {
    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
    // The record is changed first and the step recorded afterwards: recordChange() names a change
    // already made to the document.
    folder(QStringLiteral("Friends"))->record.setTextColor(0x0000ff);
    m_form->document().recordChange(QStringLiteral("Folder colour"));
    m_form->actions().undo->trigger();
    // Back to the value from before the change, while the list and the contact count below stay as
    // they were.
    QCOMPARE(folder(QStringLiteral("Friends"))->record.textColor(), 0u);
    QCOMPARE(names(), QStringList({"Ann", "Bob", "Cat"}));
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 3);
}

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
