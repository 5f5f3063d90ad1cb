/*
 * Each test drives the real window with synthetic key events and then checks what the list shows,
 * what the status line says and, after Ctrl+S, what the file at m_path holds. Before every test a
 * small address book is written to a temporary home and opened from disk, so loading and saving
 * are covered as well. Text reaches the filter box through type(), which runs the event loop, and
 * names() then reads back the rows the filter left. The message rig g_messages is global, so it is
 * cleared on both sides of a test.
 */
#include "../core/ContactFixtures.h"
#include "MainWindowRig.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/contacts/ContactListColumns.h"
#include "core/document/ContactDocument.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactFilterBox.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The whole main window over "Friends" (Ann Lindqvist, Bob Marley, Cat Adams) and "Work" (Zed), its
// filter box driven by keys: the list narrows as the user types, the card follows the first match,
// Escape gives the list back, and whatever the filter hides stays in the file.
class ContactFilterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typingNarrowsTheListAndEscapeGivesItBack();
    void filterFollowsTheFolderAndHiddenContactsAreSaved();
    void deletingWhileFilteredTakesOnlyTheShownAndUndoes();
    void matchesAreMarkedInTheirCells();
    void largeFolderIsIndexedWhileTypingGoesOn();
    void everyFolderScopeOffersTheOtherFolders();

private:
    // Looks the folder up afresh on each call. Pointers from an earlier call must not be kept
    // across document().open(), which largeFolderIsIndexedWhileTypingGoesOn uses to load another
    // tree.
    Folder* folder(const QString& name) const;
    // Found through the live window, so list() and box() may be called only between a successful
    // init() and cleanup().
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    ContactFilterBox& box() const { return *m_form->findChild<ContactFilterBox*>(QStringLiteral("contactFilter")); }
    QStringList names() const;
    QStringList savedNames(const QString& folderName) const;
    void type(const QString& text) const;
    void press(QWidget* widget, const QKeySequence& keys) const;

    // Declared before m_form so that, even without cleanup(), the window is destroyed before the
    // directory that holds its file.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    QString m_path;
};

void ContactFilterTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    ContactRecord ann = makeContact(QStringLiteral("Ann Lindqvist"));
    // Only Ann has a telephone, so a filter on its digits can match her alone.
    ListEntry phone(Layouts::phoneEntry);
    phone.setText("CountryCode", QStringLiteral("+44"));
    phone.setText("AreaCode", QStringLiteral("20"));
    phone.setText("TelephoneNumber", QStringLiteral("7946 0000"));
    ann.appendEntry(ListSlot::Telephone, phone);
    addFolder(tree, home, QStringLiteral("Friends"), 101,
              {ann, makeContact(QStringLiteral("Bob Marley")), makeContact(QStringLiteral("Cat Adams"))});
    addFolder(tree, home, QStringLiteral("Work"), 102, {makeContact(QStringLiteral("Zed"))});
    tree.setLastFolderId(102);
    m_path = m_home->filePath(QStringLiteral("filter.qrv"));
    // The tree goes through the file rather than straight into the window, so the tests start from
    // loaded contacts and savedNames() has a file to compare with.
    QVERIFY(ContactFile::save(m_path, tree, {}, false).ok);
    m_form = MainWindowRig::openWindow(m_path, &g_messages);
    QVERIFY(m_form);
    // Friends is focused explicitly because the saved last folder is 102, which is Work.
    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
}

void ContactFilterTest::cleanup() {
    // The window goes first: it was given a pointer to g_messages and has its file open from
    // m_home.
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

Folder* ContactFilterTest::folder(const QString& name) const {
    return MainWindowRig::folderNamed(m_form->document().tree(), name);
}

QStringList ContactFilterTest::names() const {
    QStringList out;
    // contactCount() counts the rows the filter lets through, not the whole folder, so the result
    // is what the user sees, in list order.
    for (int row = 0; row < list().contacts()->contactCount(); ++row)
        out << list().contacts()->contactView(row)->text("Name");
    return out;
}

QStringList ContactFilterTest::savedNames(const QString& folderName) const {
    return MainWindowRig::savedNames(m_path, folderName);
}

void ContactFilterTest::type(const QString& text) const {
    // The keys go straight to the box, whatever has the focus, and are added to the text already
    // there: "a" followed by "d" filters on "ad". Call box().clear() first to start a new filter.
    QTest::keyClicks(&box(), text);
    QCoreApplication::processEvents();
}

void ContactFilterTest::press(QWidget* widget, const QKeySequence& keys) const {
    MainWindowRig::press(widget, keys);
}

void ContactFilterTest::typingNarrowsTheListAndEscapeGivesItBack() {
    list().setFocus();
    press(&list(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    QVERIFY(box().hasFocus());
    // Capitals against "Lindqvist" show that case is ignored.
    type(QStringLiteral("LIND"));
    QCOMPARE(names(), QStringList({"Ann Lindqvist"}));
    QCOMPARE(list().focusedContact()->text("Name"), QStringLiteral("Ann Lindqvist")); // the card follows
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Filter: 1 of 3 contacts"));

    box().clear();
    type(QStringLiteral("7946")); // the telephone's digits
    QCOMPARE(names(), QStringList({"Ann Lindqvist"}));
    box().clear();
    // All three names contain an "a"; with the "d" added only "Adams" contains "ad".
    type(QStringLiteral("a"));
    QCOMPARE(names(), QStringList({"Ann Lindqvist", "Bob Marley", "Cat Adams"}));
    type(QStringLiteral("d"));
    QCOMPARE(names(), QStringList({"Cat Adams"}));
    QTest::keyClick(&box(), Qt::Key_Down); // to the matches
    QVERIFY(list().hasFocus());
    QCOMPARE(list().focusedContact()->text("Name"), QStringLiteral("Cat Adams"));
    // Either outcome passes: Move Up is disabled, or the model refuses the move. The model is
    // asked only when the action is enabled.
    QVERIFY(!m_form->actions().moveUp->isEnabled() || !list().contacts()->moveContact(0, 0));

    // Key_Down moved the focus to the list, so it is put back here; otherwise the check after
    // Escape that the list has the focus would prove nothing.
    box().setFocus();
    QTest::keyClick(&box(), Qt::Key_Escape); // the whole list back, the found contact still chosen
    QVERIFY(box().text().isEmpty());
    QVERIFY(list().hasFocus());
    QCOMPARE(names(), QStringList({"Ann Lindqvist", "Bob Marley", "Cat Adams"}));
    QCOMPARE(list().focusedContact()->text("Name"), QStringLiteral("Cat Adams"));
    // Cat was row 0 while filtered and is row 2 now, so the selection has to follow the contact
    // and not the row number.
    QCOMPARE(list().selectedRows(), std::vector<bool>({false, false, true}));
    QCOMPARE(m_form->panes().statusMessage->text(), QString());
}

void ContactFilterTest::filterFollowsTheFolderAndHiddenContactsAreSaved() {
    type(QStringLiteral("bob"));
    QCOMPARE(names(), QStringList({"Bob Marley"}));
    // The filter text is left in the box: "bob" now applies to Work, where Zed does not match, and
    // again to Friends on the way back.
    m_form->document().tree().setFocused(folder(QStringLiteral("Work")));
    QCoreApplication::processEvents();
    QCOMPARE(names(), QStringList());
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Filter: 0 of 1 contacts"));
    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
    QCoreApplication::processEvents();
    QCOMPARE(names(), QStringList({"Bob Marley"}));
    // Saved with the filter still on, when the list shows one of the three contacts.
    press(&list(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(savedNames(QStringLiteral("Friends")), QStringList({"Ann Lindqvist", "Bob Marley", "Cat Adams"}));
    QCOMPARE(savedNames(QStringLiteral("Work")), QStringList({"Zed"}));
}

void ContactFilterTest::deletingWhileFilteredTakesOnlyTheShownAndUndoes() {
    type(QStringLiteral("a"));
    type(QStringLiteral("n"));
    QCOMPARE(names(), QStringList({"Ann Lindqvist"}));
    list().setFocus();
    // Selects the shown rows only; Bob and Cat are hidden by "an" and must survive the Delete.
    list().selectAllContacts();
    QTest::keyClick(&list(), Qt::Key_Delete); // answered Yes
    QCoreApplication::processEvents();
    QCOMPARE(names(), QStringList());
    box().clear();
    QCoreApplication::processEvents();
    QCOMPARE(names(), QStringList({"Bob Marley", "Cat Adams"}));
    press(&list(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(savedNames(QStringLiteral("Friends")), QStringList({"Bob Marley", "Cat Adams"}));
    // Undo still reaches back past the save, and Ann returns to her old first place rather than to
    // the end.
    press(&list(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(names(), QStringList({"Ann Lindqvist", "Bob Marley", "Cat Adams"}));
}

void ContactFilterTest::matchesAreMarkedInTheirCells() {
    type(QStringLiteral("lind ann"));
    const ContactListModel& model = *list().contacts();
    QCOMPARE(model.contactCount(), 1);
    // The marks are a flat list of start and length pairs in the order of the text, not of typing.
    // In "Ann Lindqvist", "ann" starts at 0 with length 3 and "lind" at 4 with length 4, though
    // "lind" was typed first.
    QCOMPARE(model.index(0, ContactListColumns::kName).data(ContactListModel::kFilterMarksRole).value<QList<int>>(),
             QList<int>({0, 3, 4, 4}));
    QVERIFY(!model.index(0, ContactListColumns::kNum).data(ContactListModel::kFilterMarksRole).isValid());
    box().clear();
    QCoreApplication::processEvents();
    // Row 0 is Ann again in the full list, so this is the same cell, now without marks.
    QVERIFY(!model.index(0, ContactListColumns::kName).data(ContactListModel::kFilterMarksRole).isValid());
}

void ContactFilterTest::largeFolderIsIndexedWhileTypingGoesOn() {
    // Large enough to be indexed on a thread of its own.
    std::vector<ContactRecord> many;
    for (int i = 0; i < 2500; ++i)
        many.push_back(makeContact(QStringLiteral("Person %1").arg(i)));
    // The only name with a "z". The filter "zoe q" finds it although the name has "ë", so accents
    // are ignored in matching.
    many[1234].setText("Name", QStringLiteral("Zoë Quint"));
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Many"), 101, many);
    tree.setLastFolderId(101);
    QVERIFY(ContactFile::save(m_path, tree, {}, false).ok);
    // Replaces the document opened by init() in the same window; folder pointers taken earlier are
    // no longer of use.
    QVERIFY(m_form->document().open(m_path, {}).ok());
    m_form->document().tree().setFocused(folder(QStringLiteral("Many")));
    QCoreApplication::processEvents();
    type(QStringLiteral("zo"));
    type(QStringLiteral("e q")); // typed on while the index is made: the newest text counts
    // Polls, because the result arrives from another thread and processEvents() alone does not
    // wait for it.
    QTRY_COMPARE(names(), QStringList({QString::fromUtf8("Zoë Quint")}));
    QCOMPARE(list().focusedContact()->text("Name"), QString::fromUtf8("Zoë Quint"));
    box().clear();
    QCoreApplication::processEvents();
    // Clearing needs no polling: the whole folder is back after one pass of the event loop.
    QCOMPARE(list().contacts()->contactCount(), 2500);
}

void ContactFilterTest::everyFolderScopeOffersTheOtherFolders() {
    QLabel& elsewhere = *m_form->findChild<QLabel*>(QStringLiteral("filterElsewhere"));
    // Set while the box is empty, so the typing that follows is the first to use the new scope.
    m_form->settings().searchAllFolders = false;
    type(QStringLiteral("zed"));
    QCOMPARE(names(), QStringList());
    // isHidden() asks about the label itself, while isVisible() would also be false whenever a
    // parent is not shown.
    QVERIFY(elsewhere.isHidden()); // the selected folder's scope looks no further
    box().clear();
    m_form->settings().searchAllFolders = true;
    type(QStringLiteral("zed"));
    QVERIFY(!elsewhere.isHidden());
    // The label offers each folder as a link followed by its number of matches, here one.
    QVERIFY(elsewhere.text().contains(QStringLiteral(">Work</a> (1)")));
    QTest::keyClick(&box(), Qt::Key_Return); // nothing here: to the first folder with a match
    QCoreApplication::processEvents();
    QCOMPARE(m_form->document().tree().focused(), folder(QStringLiteral("Work")));
    // The filter stays on after the jump, so Work shows its match and the label has nothing more
    // to offer.
    QCOMPARE(names(), QStringList({"Zed"}));
    QCOMPARE(list().focusedContact()->text("Name"), QStringLiteral("Zed"));
    QVERIFY(elsewhere.isHidden());
}

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included after it.
QTEST_MAIN(ContactFilterTest)
#include "tst_contactfilter.moc"
