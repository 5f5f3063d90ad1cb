/*
 * Checks that the contact list, the record card, the image pane, the commands and the contacts
 * packed into each folder stay in step in a running main window. For each test, init makes a
 * temporary home with a small theme, saves a fresh file and builds the window: parts are attached
 * first, then it is started, then the file is opened. Tests set the focused folder in the
 * document's tree, move in the list or trigger actions, and read back rows, card text and command
 * states. Where a state may settle later they wait with QTRY_VERIFY or call refreshCommandState.
 */
#include "../core/ContactFixtures.h"
#include "CardTestSupport.h"

#include "ScriptedMessages.h"
#include "core/pictures/ImageEntries.h"
#include "core/settings/AppPaths.h"
#include "core/storage/ContactFile.h"
#include "core/util/DateStyles.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/card/CardPageList.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/common/ShellEvents.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/WelcomePanel.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The main window with the contact list and the record card attached, over a file of a home folder
// and the folders "Friends" (Eve, Dan, Cat, Bob, Ann; Dan and Cat stored as selected), "Work" (Zed,
// Yan) and "Empty".
class ContactsAttachmentTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void focusingAFolderFillsTheListAndShowsTheCard();
    void switchingFoldersPacksAndKeepsTheCounts();
    void deletingRowsTwoAndThree_data();
    void deletingRowsTwoAndThree();
    void emptyFolderAndEmptiedSelectionShowTheirEmptyCards();
    void homeFolderShowsTheWelcomePanel();
    void theImagePaneLetsGoOfAContactTheListLetsGoOf();
    void notesColumnClickShowsTheNotesPage();
    void anotherDateFormatShowsOnTheCardAtOnce();

private:
    // Gives the path of the saved file, or an empty string if saving failed.
    QString writeFile() const;
    // Gives null if no folder has this name.
    Folder* folder(const QString& name) const;
    void focus(const QString& name) const;
    // Dereferences the cast unchecked; init has verified it before a test gets to run.
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    // Plain text leaves out the markup of the theme, so tests can look for "Name: Dan" directly.
    QString cardText() const { return m_form->panes().cardView->toPlainText(); }
    QString focusedName() const {
        const ContactRecord* c = list().focusedContact();
        return c ? c->text("Name") : QString();
    }
    QStringList names() const;

    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // the same order that cleanup follows.
    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<AddressBookForm> m_form;
};

// Qt Test runs this before each test, and a failed check in here keeps that test from running.
void ContactsAttachmentTest::init() {
    m_home = std::make_unique<CardTestHome>();
    // One short page with two fields makes the card's text predictable: for Dan it contains "Name:
    // Dan" and a "Born: " line.
    m_home->addTheme(
        QStringLiteral("Default"),
        {{QStringLiteral("Home.htm"), "<body><p>Name: |~Field=Name|</p><p>Born: |~Field=DateOfBirth|</p></body>"}});
    g_messages.clear();
    // A failed save arrives here as an empty path and is left for the check on open() below to
    // catch.
    const QString path = writeFile();
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    AttachedParts::contactsAndCard(*m_form, *AttachedParts::navigator(*m_form));
    m_form->startUp();
    QVERIFY(m_form->document().open(path, {}).ok());
    // Every use of list() in the tests rests on this cast.
    QVERIFY(qobject_cast<ContactListView*>(m_form->panes().contactListView));
    m_form->resize(900, 700);
}

void ContactsAttachmentTest::cleanup() {
    // The window goes before the home folder, since its open document lies in there.
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

QString ContactsAttachmentTest::writeFile() const {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Friends"), 101,
              {makeContact(QStringLiteral("Eve")), makeContact(QStringLiteral("Dan"), true),
               makeContact(QStringLiteral("Cat"), true), makeContact(QStringLiteral("Bob")),
               makeContact(QStringLiteral("Ann"))});
    addFolder(tree, home, QStringLiteral("Work"), 102,
              {makeContact(QStringLiteral("Zed")), makeContact(QStringLiteral("Yan"))});
    addFolder(tree, home, QStringLiteral("Empty"), 103);
    // The same number as the highest folder id given out above.
    tree.setLastFolderId(103);
    const QString path = m_home->path(QStringLiteral("contacts.qrv"));
    const SafeFileWriter::Result saved = ContactFile::save(path, tree, {}, false);
    // The save result is turned into an empty path, because QVERIFY cannot be used in a function
    // that returns a value.
    return saved.ok ? path : QString();
}

// The walk has no early end, so of two folders with the same name the later one would win. The
// names in writeFile are all different.
Folder* ContactsAttachmentTest::folder(const QString& name) const {
    Folder* found = nullptr;
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

// Goes through the document's tree and not through a click, so the list and the card have to
// follow the tree's own change. An unknown name would pass on null.
void ContactsAttachmentTest::focus(const QString& name) const {
    m_form->document().tree().setFocused(folder(name));
}

// Reads the names in row order, so that comparing the result checks the order as well as the
// contents.
QStringList ContactsAttachmentTest::names() const {
    QStringList out;
    for (int row = 0; row < list().contacts()->contactCount(); ++row)
        out << list().contacts()->contact(row)->text("Name");
    return out;
}

void ContactsAttachmentTest::focusingAFolderFillsTheListAndShowsTheCard() {
    focus(QStringLiteral("Friends"));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Shown, the header spans the list but for the column chooser's button at its right end.
    const QRect header = list().header()->geometry();
    // Geometry means something only once the window has been laid out, hence the wait for it to be
    // exposed above.
    const QRect button = list().columnChooserButton()->geometry();
    QCOMPARE(header.width() + button.width(), list().viewport()->width());
    // QRect::right() is the last column inside the rectangle, so +1 means the two touch with
    // neither gap nor overlap: a header from 0 with width 100 has right() 99, and the button
    // starts at 100.
    QCOMPARE(button.left(), header.right() + 1);
    QCOMPARE(names(), (QStringList{"Eve", "Dan", "Cat", "Bob", "Ann"}));
    QCOMPARE(focusedName(), QStringLiteral("Dan")); // the first selected row
    // The marks come from the file, where Dan and Cat were stored as selected; focusing the folder
    // must bring them back on the same rows.
    QCOMPARE(list().selectedRows(), (std::vector<bool>{false, true, true, false, false}));
    QVERIFY2(cardText().contains(QStringLiteral("Name: Dan")), qPrintable(cardText()));
    QCOMPARE(m_form->panes().contactSide->currentWidget(), m_form->panes().contactPane);
    QVERIFY(m_form->actions().deleteContacts->isEnabled());

    // Moving through the list shows each row's card.
    list().focusRow(3);
    // Rows count from 0, so row 3 is Bob.
    QVERIFY(cardText().contains(QStringLiteral("Name: Bob")));
}

void ContactsAttachmentTest::switchingFoldersPacksAndKeepsTheCounts() {
    focus(QStringLiteral("Friends"));
    list().moveFocusedDown(); // Dan below Cat: a change that only packing keeps
    // Leaving a folder is what packs its rows. When Friends is focused again its list is read from
    // the packed contacts, and Cat standing before Dan shows that the move was kept.
    focus(QStringLiteral("Work"));
    QCOMPARE(names(), (QStringList{"Zed", "Yan"}));
    QVERIFY(cardText().contains(QStringLiteral("Name: Zed")));
    focus(QStringLiteral("Friends"));
    QCOMPARE(names(), (QStringList{"Eve", "Cat", "Dan", "Bob", "Ann"}));
    // Moving a contact changes the order but not the number, and neither folder may take over the
    // other's count.
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 5);
    QCOMPARE(folder(QStringLiteral("Work"))->record.contactCount(), 2);
    QVERIFY(m_form->document().isModified());

    // Saving packs the focused folder first; the list stays as it is.
    folder(QStringLiteral("Friends"))->setContacts({});
    // The packed contacts were emptied just above while the list still holds five rows. The signal
    // alone has to pack them again; without that, the next check would find 0.
    emit m_form->document().aboutToSave();
    QCOMPARE(FolderContactBlock::unpack(folder(QStringLiteral("Friends"))->readContacts().value()).contacts.size(),
             size_t(5));
    QCOMPARE(names().size(), 5);
}

void ContactsAttachmentTest::deletingRowsTwoAndThree_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<QString>("focusedAfter");
    QTest::addColumn<int>("countAfter");
    // Dan and Cat go, and the focus lands on Bob, the first contact after the deleted ones.
    QTest::newRow("yes") << int(MessageResult::Yes) << QStringList{"Eve", "Bob", "Ann"} << QStringLiteral("Bob") << 3;
    // A refusal leaves the rows, the focus and the count as they were.
    QTest::newRow("no") << int(MessageResult::No) << QStringList{"Eve", "Dan", "Cat", "Bob", "Ann"}
                        << QStringLiteral("Dan") << 5;
}

void ContactsAttachmentTest::deletingRowsTwoAndThree() {
    QFETCH(int, answer);
    QFETCH(QStringList, namesAfter);
    QFETCH(QString, focusedAfter);
    QFETCH(int, countAfter);
    // Turns the question on; the test needs it to be asked, because the answer decides the
    // outcome.
    m_form->settings().warnIfDeleting = true;
    focus(QStringLiteral("Friends")); // Dan and Cat, rows 2 and 3, are selected
    // Queued before the trigger, since the question is asked and answered while the trigger runs.
    g_messages.queueAnswer(MessageResult(answer));
    m_form->actions().deleteContacts->trigger();
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(names(), namesAfter);
    QCOMPARE(focusedName(), focusedAfter);
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), countAfter);
    // Yes leaves 3 contacts and a modified document; No leaves 5 and an unmodified one.
    QCOMPARE(m_form->document().isModified(), countAfter != 5);
    QVERIFY(cardText().contains(QStringLiteral("Name: ") + focusedAfter));
    // Going to another folder and back packs the rows and reads them again, so the deletion is
    // shown to hold in the folder and not just in the list.
    focus(QStringLiteral("Work"));
    focus(QStringLiteral("Friends"));
    QCOMPARE(names(), namesAfter);
}

void ContactsAttachmentTest::emptyFolderAndEmptiedSelectionShowTheirEmptyCards() {
    focus(QStringLiteral("Empty"));
    QCOMPARE(names(), QStringList());
    // An empty folder and a folder with nothing selected have different cards. Text and picture
    // are both checked, j2 here and j1 further down, so a mix-up of the two is noticed.
    QVERIFY2(cardText().contains(QStringLiteral("There are no records in this folder to display")),
             qPrintable(cardText()));
    QVERIFY(m_form->panes().cardView->toHtml().contains(QStringLiteral("res:j2.jpg")));
    QVERIFY(!m_form->actions().moveUp->isEnabled()); // nothing to move
    QVERIFY(!m_form->actions().moveDown->isEnabled());

    focus(QStringLiteral("Work"));
    // Commands may be brought up to date only after the event loop has turned, so this waits where
    // a plain check could come too early.
    QTRY_VERIFY(m_form->actions().moveDown->isEnabled());
    m_form->actions().deselectAll->trigger();
    QTRY_VERIFY(cardText().contains(QStringLiteral("No records selected to display")));
    QVERIFY(m_form->panes().cardView->toHtml().contains(QStringLiteral("res:j1.jpg")));
    QVERIFY(!m_form->actions().deleteContacts->isEnabled());
    // The row menu's own edit item follows the command.
    auto* rowMenu = m_form->findChild<QMenu*>(QStringLiteral("contactRowMenu"));
    QVERIFY(rowMenu);
    // The second item of the menu. The check of its text on the next line catches a change in the
    // menu's order.
    QAction* edit = rowMenu->actions().at(1);
    QCOMPARE(edit->text(), QStringLiteral("&Edit selected contact"));
    QVERIFY(!edit->isEnabled());
    // Focusing a row makes a selection again, and with it the edit item comes back.
    list().focusRow(1);
    QTRY_VERIFY(edit->isEnabled());
}

void ContactsAttachmentTest::homeFolderShowsTheWelcomePanel() {
    focus(QStringLiteral("Friends"));
    focus(QStringLiteral("Quorvin"));
    // QCOMPARE needs the same type on both sides, hence the cast to QWidget.
    QCOMPARE(m_form->panes().contactSide->currentWidget(), static_cast<QWidget*>(m_form->panes().welcome));
    QCOMPARE(names(), QStringList());
    // The list is empty now, but that emptiness must not be packed into the folder just left.
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 5);
    QVERIFY(!m_form->actions().selectAll->isEnabled());
}

void ContactsAttachmentTest::theImagePaneLetsGoOfAContactTheListLetsGoOf() {
    // Attached in this test alone, after init has already opened the file.
    AttachedParts::imagePane(*m_form);
    // The picture must lie in the images folder before the pane is asked to show it.
    CardTestHome::writePicture(AppPaths::imagesFolder() + QStringLiteral("/dan.png"), Qt::red);
    focus(QStringLiteral("Friends"));
    ContactRecord* dan = list().focusedContact();
    QCOMPARE(dan->text("Name"), QStringLiteral("Dan"));
    dan->appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("dan.png")));
    // The number of images is a field of its own, so it is set along with the entry.
    dan->setInteger("NumOfImages", 1);
    // Dan was already focused when he got his picture. Moving off his row and back makes the pane
    // look at his entries again.
    list().focusRow(0);
    list().focusRow(1);
    auto* area = m_form->findChild<QLabel*>(QStringLiteral("imageArea"));
    // Brings the pane and the commands up to date now, without waiting for the event loop.
    m_form->refreshCommandState();
    QVERIFY(!area->pixmap().isNull());
    QVERIFY(m_form->actions().showImage->isEnabled());

    // A file opened on a contact with pictures shows them at once, without a click.
    ContactRecord* eve = list().contacts()->contact(0);
    eve->appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("dan.png")));
    eve->setInteger("NumOfImages", 1);
    const QString withPicture = m_home->path(QStringLiteral("with-picture.qrv"));
    // Eve's picture so far exists only in the record in memory; saving and opening again makes it
    // come from a file.
    QVERIFY(m_form->document().saveAs(withPicture, false).ok());
    QVERIFY(m_form->document().open(withPicture, {}).ok());
    m_form->refreshCommandState();
    QCOMPARE(focusedName(), QStringLiteral("Eve"));
    QVERIFY(!area->pixmap().isNull());
    QVERIFY(m_form->actions().showImage->isEnabled());

    // The home folder, another file: the list frees its contacts, and the pane shows none of them.
    for (const bool openAnother : {false, true}) {
        // The first pass goes to the home folder, the second opens another file. Either way the
        // contact on show is given up, so a pane that held on to it would refer to a freed record.
        if (openAnother)
            QVERIFY(m_form->document().open(writeFile(), {}).ok());
        else
            focus(QStringLiteral("Quorvin"));
        m_form->refreshCommandState();
        QVERIFY(area->pixmap().isNull());
        QVERIFY(!m_form->actions().showImage->isEnabled());
        // Puts a contact back in focus so that the next pass again has one to let go of. Dan still
        // has his picture after the first pass.
        focus(QStringLiteral("Friends"));
        list().focusRow(1);
        m_form->refreshCommandState();
    }
}

void ContactsAttachmentTest::notesColumnClickShowsTheNotesPage() {
    focus(QStringLiteral("Friends"));
    auto* pane = m_form->findChild<RecordCardPane*>();
    QVERIFY(pane);
    // The signal is emitted directly in place of a click on the column, so no cell position has to
    // be worked out.
    emit list().notesColumnClicked();
    QVERIFY(!pane->isCardViewShown());
    // Item 11 of the page items belongs to the notes page; item 0, triggered next, leads back to
    // the card view.
    QVERIFY(m_form->actions().pageItems.at(11)->isChecked());
    m_form->actions().pageItems.at(0)->trigger();
    QVERIFY(pane->isCardViewShown());
    QVERIFY(cardText().contains(QStringLiteral("Name: Dan")));
}

void ContactsAttachmentTest::anotherDateFormatShowsOnTheCardAtOnce() {
    focus(QStringLiteral("Friends"));
    // Read from the record and not written out here, so the expected text is formatted from the
    // same value that the card uses.
    const double born = list().focusedContact()->date("DateOfBirth");
    // Style 5 is the one in force before the test changes the setting.
    QVERIFY2(cardText().contains(QStringLiteral("Born: ") + DateStyles::formatDate(5, born, QLocale())),
             qPrintable(cardText()));
    m_form->settings().dateTimeStyle = 1; // "dddd, d mmmm yyyy", as the settings dialog's Apply leaves it
    // Setting the value is a plain assignment that tells nobody; this signal is what makes the
    // card draw itself again.
    emit m_form->events().settingsApplied();
    QVERIFY2(cardText().contains(QStringLiteral("Born: ") + DateStyles::formatDate(1, born, QLocale())),
             qPrintable(cardText()));
}

QTEST_MAIN(ContactsAttachmentTest)
#include "tst_contactsattachment.moc"
