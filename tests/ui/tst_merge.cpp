/*
 * Drives the duplicate search and the merge window through real key presses and mouse clicks, then
 * checks the records, the status text and the undo and redo texts that result. The records built
 * by person() are written to a file in a temporary home by open() and loaded back through the main
 * window, so the full test starts from what the file holds. The modal windows are driven from
 * timers queued before the action that opens them. The other two tests build their windows
 * directly and run no modal loop. Each test gets a new home directory and an empty message log,
 * and the window is closed before its directory goes.
 */
#include "../core/ContactFixtures.h"
#include "MainWindowRig.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/card/NotesDocument.h"
#include "core/document/ContactDocument.h"
#include "core/duplicates/ContactMerge.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/duplicates/DuplicatesForm.h"
#include "ui/duplicates/MergeForm.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// The whole main window over "Friends" (Ann, Ada Lindqvist, Bob) and "Work" (Lindqvist, Ada), the
// two Adas sharing an e-mail address in another case: Contacts > Find duplicates lists them, the
// merge window merges them by its keys, and one undo gives both back.
class MergeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupMergedByKeysKeepsEveryValueAndUndoGivesItBack();
    void mergeWindowPicksPerRowByKeyAndMouse();
    void noDuplicatesAndDamagedFoldersAreSaid();

private:
    // The pointer belongs to the document's tree. It is null when no folder has exactly this name.
    Folder* folder(const QString& name) const;
    // Usable only after open() has set m_form, because the cast result is dereferenced at once.
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    QStringList names() const;
    void open(const std::vector<ContactRecord>& friends, const std::vector<ContactRecord>& work);

    // Declared before the window so that it is destroyed after it, should cleanup() not have run.
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
};

namespace {

// Builds a record with one e-mail address and one telephone number. The address goes both into the
// list and into the default address field, and the two count fields are set by hand to match the
// single entry in each list. Anyone adding entries here must raise the counts as well.
ContactRecord person(const QString& name, const QString& mail, const QString& phone, const QString& notes = {}) {
    ContactRecord r;
    r.setText("Name", name);
    ListEntry entry(Layouts::emailEntry);
    entry.setText("EMailAddress", mail);
    r.appendEntry(ListSlot::EMails, entry);
    r.setText("DefEMailAddress", mail);
    ListEntry number(Layouts::phoneEntry);
    number.setText("TelephoneNumber", phone);
    r.appendEntry(ListSlot::Telephone, number);
    r.setInteger("NumOfEMailAddresses", 1);
    r.setInteger("NumOfTelNumbers", 1);
    // Without notes the Notes list stays as the new record has it, rather than holding a saved
    // empty document.
    if (!notes.isEmpty()) {
        QTextDocument document;
        document.setPlainText(notes);
        r.list(ListSlot::Notes) = NotesDocument::save(document);
    }
    return r;
}

// Collects one field of every entry in stored order, so comparing the result checks order and
// duplicates as well as content.
QStringList texts(const ContactRecord& r, ListSlot slot, const char* field) {
    QStringList out;
    for (const ListEntry& e : r.entries(slot))
        out << e.text(field);
    return out;
}

} // namespace

void MergeTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // Must come before any window is made, so that what the program reads and writes at start
    // lands in the temporary directory.
    useAsHome(*m_home);
    g_messages.clear();
}

// Saves a tree of one home folder with two sub-folders and opens it as a user's file would be.
// Folder pointers from the local tree mean nothing afterwards; tests look folders up again with
// folder().
void MergeTest::open(const std::vector<ContactRecord>& friends, const std::vector<ContactRecord>& work) {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Friends"), 101, friends);
    addFolder(tree, home, QStringLiteral("Work"), 102, work);
    // 102 is the highest id given out above, so the next folder made would not reuse one.
    tree.setLastFolderId(102);
    const QString path = m_home->filePath(QStringLiteral("merge.qrv"));
    QVERIFY(ContactFile::save(path, tree, {}, false).ok);
    m_form = MainWindowRig::openWindow(path, &g_messages);
    QVERIFY(m_form);
}

void MergeTest::cleanup() {
    // The window goes first, while its file and home directory still exist.
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

Folder* MergeTest::folder(const QString& name) const {
    Folder* found = nullptr;
    // The walk has no early exit, so with two folders of the same name the last one visited would
    // be returned.
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

// Names in row order as the list shows them, which makes this a check on position as well as on
// presence.
QStringList MergeTest::names() const {
    QStringList out;
    for (int row = 0; row < list().contacts()->contactCount(); ++row)
        out << list().contacts()->contact(row)->text("Name");
    return out;
}

void MergeTest::groupMergedByKeysKeepsEveryValueAndUndoGivesItBack() {
    // Matches the second friend in two ways: the name is the same with its parts turned round, and
    // the address differs only in case. The telephone number, the notes and the job title exist
    // only here, so each shows whether the merge kept it.
    ContactRecord work = person(QStringLiteral("Lindqvist, Ada"), QStringLiteral("ADA@example.org"),
                                QStringLiteral("+46 70 123 4567"), QStringLiteral("Works on Fridays."));
    work.setText("JobTitle", QStringLiteral("Engineer"));
    open({person(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("555 0101")),
          person(QStringLiteral("Ada Lindqvist"), QStringLiteral("ada@example.org"), QStringLiteral("555 0199"),
                 QStringLiteral("Met at the fair.")),
          person(QStringLiteral("Bob"), QStringLiteral("bob@example.org"), QStringLiteral("555 0202"))},
         {work});
    m_form->document().showContact(folder(QStringLiteral("Friends")), 0);
    QCOMPARE(names(), QStringList({"Ann", "Ada Lindqvist", "Bob"}));

    QStringList listed;
    bool merged = false;
    // findDuplicates runs a modal window and does not return until that closes. The timer is
    // therefore queued first and fires inside the modal event loop, where the window is the active
    // one.
    QTimer::singleShot(0, this, [&] {
        auto* found = qobject_cast<DuplicatesForm*>(QApplication::activeModalWidget());
        QVERIFY(found);
        const QTreeWidgetItem* group = found->list()->topLevelItem(0);
        listed << group->text(0) << group->child(0)->text(0) + " | " + group->child(0)->text(1)
               << group->child(1)->text(0) + " | " + group->child(1)->text(1);
        // Queued before the Return key below for the same reason: that key opens the merge window,
        // and keyClick() comes back only once it is closed. This inner step thus runs in the
        // middle of the outer one.
        QTimer::singleShot(0, this, [&] {
            auto* merge = qobject_cast<MergeForm*>(QApplication::activeModalWidget());
            QVERIFY(merge);
            QTest::keyClick(merge->grid(), Qt::Key_Left);   // the first name rather than the longer one
            QTest::keyClick(merge->grid(), Qt::Key_Return); // the fuller values elsewhere
            merged = true;
        });
        QTest::keyClick(found->list(), Qt::Key_Return);
        // Read after the merge, so it shows that the still open list was filled again and no
        // longer has the group.
        listed << found->list()->topLevelItem(0)->text(0);
        // Closes the outer window, which lets trigger() return.
        QTest::keyClick(found->list(), Qt::Key_Escape);
    });
    m_form->actions().findDuplicates->trigger();
    // A failed check inside a timer step leaves only that step, so this flag shows that the merge
    // window was really reached and answered.
    QVERIFY(merged);
    // The first three texts were taken before the merge: the group's heading, then name and folder
    // of each member. The fourth was taken after it.
    QCOMPARE(listed, QStringList({"2 contacts: same name, same e-mail", "Ada Lindqvist | Friends",
                                  "Lindqvist, Ada | Work", "No likely duplicates found."}));
    QVERIFY(g_messages.asked().isEmpty());

    // The merged contact stands in the first one's place, shown selected; the other left its folder.
    QCOMPARE(names(), QStringList({"Ann", "Ada Lindqvist", "Bob"}));
    // The focused contact is read from the list, so this also checks that the merged one was given
    // the focus.
    const ContactRecord* ada = list().focusedContact();
    QVERIFY(ada);
    QCOMPARE(ada->text("Name"), QStringLiteral("Ada Lindqvist"));
    QCOMPARE(ada->text("JobTitle"), QStringLiteral("Engineer"));
    // The two addresses are equal apart from case, so one entry remains, in the first contact's
    // spelling.
    QCOMPARE(texts(*ada, ListSlot::EMails, "EMailAddress"), QStringList({"ada@example.org"}));
    // Different numbers are both kept, with the first contact's ahead of the other's.
    QCOMPARE(texts(*ada, ListSlot::Telephone, "TelephoneNumber"), QStringList({"555 0199", "+46 70 123 4567"}));
    QTextDocument notes;
    QCOMPARE(NotesDocument::load(ada->list(ListSlot::Notes), notes).status, NotesDocument::LoadStatus::Loaded);
    // Both notes survive as separate lines, in the order of the contacts.
    QCOMPARE(notes.toPlainText(), QStringLiteral("Met at the fair.\nWorks on Fridays."));
    QCOMPARE(folder(QStringLiteral("Work"))->record.contactCount(), 0);
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Merged 2 contacts - Ctrl+Z to undo"));
    QCOMPARE(m_form->actions().undo->text(), QStringLiteral("&Undo Merge 2 contacts"));

    // One undo gives both back, as they were.
    m_form->activateWindow(); // the window's shortcuts wait for it after the modal windows
    QTRY_VERIFY(QApplication::activeWindow() == m_form.get());
    QTest::keySequence(&list(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCoreApplication::processEvents();
    // The redo text appears only if the shortcut reached the undo action, so this is checked
    // before the contents.
    QCOMPARE(m_form->actions().redo->text(), QStringLiteral("&Redo Merge 2 contacts"));
    QCOMPARE(folder(QStringLiteral("Work"))->record.contactCount(), 1);
    // Row 1 is Ada's old place. Showing it again focuses the contact whose values are checked
    // next.
    m_form->document().showContact(folder(QStringLiteral("Friends")), 1);
    QCOMPARE(names(), QStringList({"Ann", "Ada Lindqvist", "Bob"}));
    // The number gained from the other contact must be gone again, not merely the other contact
    // restored.
    QCOMPARE(texts(*list().focusedContact(), ListSlot::Telephone, "TelephoneNumber"), QStringList({"555 0199"}));
    QVERIFY(!list().focusedContact()->text("JobTitle").size());
    m_form->document().showContact(folder(QStringLiteral("Work")), 0);
    QCOMPARE(names(), QStringList({"Lindqvist, Ada"}));
    QCOMPARE(m_form->actions().findDuplicates->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
}

// Works on the merge window alone, without the main window. Column 0 holds the values of a and
// column 1 those of b; the key presses and the click change the choices row by row, and the result
// is then read from the merge object.
void MergeTest::mergeWindowPicksPerRowByKeyAndMouse() {
    ContactRecord a = person(QStringLiteral("Ada"), QStringLiteral("ada@example.org"), QStringLiteral("1"));
    ContactRecord b = person(QStringLiteral("Ada Lindqvist"), QStringLiteral("ada@example.org"), QStringLiteral("2"));
    a.setText("JobTitle", QStringLiteral("Engineer"));
    b.setText("JobTitle", QStringLiteral("Senior engineer"));
    // Only a has a nickname, so picking b in that row means picking an empty value.
    a.setText("Nickname", QStringLiteral("Adi"));
    ContactMerge merge({a, b});
    // The window works on this very object and not on a copy: the picks made in the grid are read
    // back from it below. It must outlive the window, as the order of these two declarations
    // ensures.
    MergeForm form(merge, {QStringLiteral("Ada"), QStringLiteral("Ada Lindqvist")});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTableWidget& grid = *form.grid();
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        rows << grid.verticalHeaderItem(row)->text();
    // The numbers "1" and "2" differ, so two are kept, while the shared address counts once.
    QCOMPARE(rows, QStringList({"Name", "Nickname", "Job title", "Telephones: 2 kept", "E-mail addresses: 1 kept"}));
    // The chosen cell carries a check mark and bold type. Before any key is pressed that is column
    // 1 here, as "Ada Lindqvist" is longer than "Ada".
    QVERIFY(grid.item(0, 1)->text().startsWith(QStringLiteral("\u2714 "))); // the longer name
    QVERIFY(grid.item(0, 1)->font().bold());

    QTest::keyClick(&grid, Qt::Key_Left); // Name: the first contact's
    QTest::keyClick(&grid, Qt::Key_Down); // Nickname: the current cell follows its choice
    QCOMPARE(grid.currentColumn(), 0);
    // Picks the second contact's empty nickname over "Adi".
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    // Job title is set to the first contact's here, so that the click below has a choice to
    // change.
    QTest::keyClick(&grid, Qt::Key_Left);
    QTest::keyClick(&grid, Qt::Key_Space); // Space picks the current cell: no change
    // visualItemRect() gives viewport coordinates, so the click has to go to the viewport and not
    // to the grid itself.
    const QRect cell = grid.visualItemRect(grid.item(2, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center()); // Job title: the second again
    QVERIFY(grid.item(2, 1)->text().startsWith(QStringLiteral("\u2714 ")));
    QVERIFY(!grid.item(2, 0)->text().startsWith(QStringLiteral("\u2714 ")));

    const ContactRecord merged = merge.merged().record;
    QCOMPARE(merged.text("Name"), QStringLiteral("Ada"));
    QCOMPARE(merged.text("Nickname"), QString()); // the second contact has none, and it was picked
    QCOMPARE(merged.text("JobTitle"), QStringLiteral("Senior engineer"));

    bool accepted = false;
    connect(&form, &QDialog::accepted, this, [&accepted] { accepted = true; });
    QTest::keyClick(&grid, Qt::Key_Return);
    QVERIFY(accepted);
}

void MergeTest::noDuplicatesAndDamagedFoldersAreSaid() {
    open({person(QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("555 0101"))},
         {person(QStringLiteral("Bob"), QStringLiteral("bob@example.org"), QStringLiteral("555 0202"))});
    // Made directly and never run modally, so it can be checked step by step without timers.
    DuplicatesForm form(m_form->document());
    // The list is never left blank: the text saying that nothing was found takes a row of its own,
    // hence one item and not none.
    QCOMPARE(form.list()->topLevelItemCount(), 1);
    QCOMPARE(form.list()->topLevelItem(0)->text(0), QStringLiteral("No likely duplicates found."));
    QVERIFY(!form.findChild<QPushButton*>(QStringLiteral("mergeButton"))->isEnabled());
    // isHidden() is used because the window is not shown yet; isVisible() would be false here
    // whatever the label's own state.
    QVERIFY(form.damageLabel()->isHidden());

    // A folder whose block ends in bytes that are no whole contact.
    Folder* work = folder(QStringLiteral("Work"));
    // The explicit length is needed to take in the closing zero byte: the literal has 19
    // characters, two control bytes and 17 of text, and 20 adds its terminator. The valid contact
    // in front stays as it was.
    work->setContacts(*work->readContacts() + QByteArray("\x01\x02 no whole contact", 20));
    // The form does not notice the change by itself here; it reads the folders again when
    // refilled.
    form.refill();
    QVERIFY(!form.damageLabel()->isHidden());
    QVERIFY2(form.damageLabel()->text().contains(QStringLiteral("Work: ")), qPrintable(form.damageLabel()->text()));

    bool rejected = false;
    connect(&form, &QDialog::rejected, this, [&rejected] { rejected = true; });
    form.show();
    // The key is sent to the list, not to the window, to check that the list lets Escape through
    // to close it.
    QTest::keyClick(form.list(), Qt::Key_Escape);
    QVERIFY(rejected);
}

QTEST_MAIN(MergeTest)
#include "tst_merge.moc"
