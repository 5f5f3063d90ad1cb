/*
 * Adds and edits contacts through the main window's actions and checks the list, the folder, the
 * card and the files on disk afterwards. init() saves a small address book and opens it in an
 * AddressBookForm, so the contacts have been through the file format. Each test first gives the
 * command an editor runner that plays the user inside the ItemForm, and then triggers the action,
 * which returns once the runner is done. Message boxes are answered from the queue in g_messages,
 * which the tests share and which is therefore cleared before and after each one.
 */
#include "../core/ContactFixtures.h"
#include "../core/FullContact.h"
#include "CardTestSupport.h"
#include "ScriptedMessages.h"

#include "core/editor/EditorSections.h"
#include "core/storage/ContactFile.h"
#include "core/util/DayNumber.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardView.h"
#include "ui/contacts/ContactEditCommands.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/editor/ItemForm.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// Adding and editing contacts from the main window, over a file with the folders "Friends" (Bob, Eve)
// and "Full" (one contact with every field and list filled, twelve home addresses).
class ContactEditingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addStoresANewContactInTheFocusedFolder();
    void cancelledOrNamelessAddStoresNothing();
    void editOpensOnTheCardsPageAndStampsTheChange();
    void editWithoutChangesKeepsTheContact();
    void cancelledEditPutsThePicturesBack();

private:
    Folder* folder(const QString& name) const;
    // The name must be that of an existing folder; otherwise the tree is given a null pointer.
    void focus(const QString& name) const { m_form->document().tree().setFocused(folder(name)); }
    // Valid only after init() has attached the parts, as the list is created there.
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    ContactEditCommands& commands() const { return *list().findChild<ContactEditCommands*>(); }
    QStringList names() const;
    // Runs the next editor with `steps` instead of showing it.
    void whenEditorOpens(std::function<void(ItemForm&)> steps) {
        // The runner returns the form's result just as a modal exec() would, so the command goes
        // on as after a real dialog. The steps are captured by value because they run later, when
        // the action is triggered. A failed QVERIFY inside them leaves only the steps, not the
        // test.
        commands().setEditorRunner([steps](ItemForm& form) {
            form.show();
            steps(form);
            return form.result();
        });
    }

    // Declared first and so destroyed last: the form works on files in this home folder.
    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<AddressBookForm> m_form;
};

void ContactEditingTest::init() {
    m_home = std::make_unique<CardTestHome>();
    // The page shows just the name, enough to tell whether the card follows the contact.
    m_home->addTheme(QStringLiteral("Default"),
                     {{QStringLiteral("Home.htm"), "<body><p>Name: |~Field=Name|</p></body>"}});
    g_messages.clear();
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Friends"), 101,
              {makeContact(QStringLiteral("Bob")), makeContact(QStringLiteral("Eve"))});
    addFolder(tree, home, QStringLiteral("Full"), 102, {fullContact(12)});
    // The highest id given out above, so that a new folder would not get an id already in use.
    tree.setLastFolderId(102);
    const QString path = m_home->path(QStringLiteral("contacts.qrv"));
    QVERIFY(ContactFile::save(path, tree, {}, false).ok);
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    // The list and the card must be in place before the form starts up and opens the file.
    AttachedParts::contactsAndCard(*m_form, *AttachedParts::navigator(*m_form));
    m_form->startUp();
    QVERIFY(m_form->document().open(path, {}).ok());
    m_form->resize(900, 700);
}

// The form goes first, while the message script and the home folder it uses are still there.
void ContactEditingTest::cleanup() {
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

Folder* ContactEditingTest::folder(const QString& name) const {
    // The walk does not stop at a match, so with two folders of one name the last would win; null
    // means there is none.
    Folder* found = nullptr;
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

QStringList ContactEditingTest::names() const {
    QStringList out;
    // Read from the list's model and not from the folder, so the order is the one on screen.
    for (int row = 0; row < list().contacts()->contactCount(); ++row)
        out << list().contacts()->contact(row)->text("Name");
    return out;
}

void ContactEditingTest::addStoresANewContactInTheFocusedFolder() {
    focus(QStringLiteral("Friends"));
    // Cleared so that the modified flag checked at the end can only come from the add.
    m_form->document().setModified(false);
    whenEditorOpens([](ItemForm& form) {
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvin - Add / Edit Contact"));
        QCOMPARE(form.currentSection(), EditorSections::kHome);
        QCOMPARE(form.sectionTitle(), QStringLiteral(" Home"));
        // 4 + 116 = 120 characters are typed one by one, because a length limit applies to typing.
        // The field stops at 100, which leaves "Cat " and 96 times "x".
        QTest::keyClicks(form.fullNameEdit(), QStringLiteral("Cat ") + QString(116, QLatin1Char('x')));
        form.nicknameEdit()->setText(QStringLiteral("Kitty"));
        form.save();
    });
    // Runs the whole edit: when this returns, the editor has been closed and the contact stored.
    m_form->actions().addContact->trigger();

    // The new contact is focused after the add, so it can be fetched without searching the list.
    ContactRecord* added = list().focusedContact();
    QVERIFY(added);
    QCOMPARE(added->text("Name"), QStringLiteral("Cat ") + QString(96, QLatin1Char('x'))); // 100 of the 120 typed
    QCOMPARE(added->text("Nickname"), QStringLiteral("Kitty"));
    QVERIFY(added->selected());
    // The id of "Friends", the folder that had the focus.
    QCOMPARE(added->integer("FolderId"), 101);
    QCOMPARE(added->date("DateEntered"), DayNumber::fromDate(QDate::currentDate()));
    // Zero stands for never changed; adding sets only the date of entry.
    QCOMPARE(added->date("DateModified"), 0.0);
    QCOMPARE(added->text("Currency"), m_form->settings().defCurrencySymbol);
    // The new contact comes after the two that were there.
    QCOMPARE(names(), (QStringList{"Bob", "Eve", added->text("Name")}));
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 3);
    QVERIFY(m_form->document().isModified());
    QVERIFY(m_form->panes().cardView->toPlainText().contains(QStringLiteral("Name: Cat")));
}

void ContactEditingTest::cancelledOrNamelessAddStoresNothing() {
    focus(QStringLiteral("Friends"));
    m_form->document().setModified(false);
    whenEditorOpens([](ItemForm& form) {
        form.save(); // no name: refused, the window stays
        QVERIFY(form.isVisible());
        // The refusal is told by a message, and nothing has been stored yet.
        QCOMPARE(g_messages.asked().size(), 1);
        QCOMPARE(g_messages.asked().first().text, ItemForm::missingNameText());
        form.fullNameEdit()->setText(QStringLiteral("Dan"));
        QTest::keyClick(form.fullNameEdit(), Qt::Key_Return); // does not close the window
        QVERIFY(form.isVisible());
        // Escape asks before it throws a change away; No keeps the editor open.
        g_messages.queueAnswer(MessageResult::No);
        QTest::keyClick(form.fullNameEdit(), Qt::Key_Escape);
        QVERIFY(form.isVisible());
        QCOMPARE(g_messages.asked().last().text, QStringLiteral("Discard the changes to Dan?"));
        g_messages.queueAnswer(MessageResult::Yes);
        // The second Escape is answered with Yes and closes the window without storing.
        QTest::keyClick(form.fullNameEdit(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        // One message for the missing name and one for each Escape; Return raised none.
        QCOMPARE(g_messages.asked().size(), 3);
    });
    m_form->actions().addContact->trigger();
    QCOMPARE(names(), (QStringList{"Bob", "Eve"}));
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 2);
    // An add that was given up must not leave the document marked as changed.
    QVERIFY(!m_form->document().isModified());
}

void ContactEditingTest::editOpensOnTheCardsPageAndStampsTheChange() {
    focus(QStringLiteral("Friends"));
    // Row 1 is Eve, the second contact in the folder.
    list().focusRow(1);
    // The editor's sections and the card's pages share their numbers, so page 9 of the card opens
    // section 9.
    m_form->findChild<RecordCardController*>()->setCurrentPage(9);
    // Remembered because an edit may change only the date of modification.
    const double entered = list().focusedContact()->date("DateEntered");
    whenEditorOpens([](ItemForm& form) {
        QCOMPARE(form.currentSection(), 9);
        QCOMPARE(form.sectionTitle(), QStringLiteral(" Holidays"));
        QCOMPARE(form.fullNameEdit()->text(), QStringLiteral("Eve"));
        QVERIFY(form.fullNameEdit()->isReadOnly()); // the header is edited on "Home" only
        form.sectionButton(EditorSections::kHome)->click();
        QVERIFY(!form.fullNameEdit()->isReadOnly());
        form.nicknameEdit()->setText(QStringLiteral("Evie"));
        form.save();
    });
    // Taken a second early, as the stored day number is a fraction of a day and may come back
    // slightly rounded.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    m_form->actions().editContact->trigger();
    const ContactRecord* edited = list().focusedContact();
    QCOMPARE(edited->text("Nickname"), QStringLiteral("Evie"));
    QCOMPARE(edited->date("DateEntered"), entered);
    QVERIFY(DayNumber::toDateTime(edited->date("DateModified")) >= before);
    QVERIFY(m_form->document().isModified());
    // The edit replaced the contact in its place and added none.
    QCOMPARE(folder(QStringLiteral("Friends"))->record.contactCount(), 2);
}

// Every section is opened and closed; the stored contact differs only where saving always writes.
void ContactEditingTest::editWithoutChangesKeepsTheContact() {
    focus(QStringLiteral("Full"));
    list().focusRow(0);
    // A copy, not a reference, because saving changes the stored contact itself.
    const ContactRecord before = *list().focusedContact();
    whenEditorOpens([](ItemForm& form) {
        for (int page = 0; page < EditorSections::kCount; ++page) {
            // Opening a page loads its fields into controls, and saving reads them back, so each
            // section gets the chance to spoil a value on the way.
            form.chooseSection(page);
            QVERIFY(form.openPage());
        }
        form.save();
    });
    m_form->actions().editContact->trigger();
    const ContactRecord& after = *list().focusedContact();
    // The list is compared in order. The date is stamped on each save, while the other two change
    // because the entries of the missing pictures are dropped.
    QStringList expected{QStringLiteral("DefThumbnailId"), QStringLiteral("DateModified"),
                         QStringLiteral("NumOfImages")};
    QCOMPARE(differingFields(after, before), expected); // the two pictures' files are missing
    for (const ListSlotInfo& info : allListSlots()) {
        // The pictures are left out here and checked below, where the list must have become empty.
        if (info.slot != ListSlot::Images)
            QVERIFY2(after.list(info.slot) == before.list(info.slot), std::string(info.name).c_str());
    }
    QVERIFY(after.list(ListSlot::Images).isEmpty());
}

void ContactEditingTest::cancelledEditPutsThePicturesBack() {
    focus(QStringLiteral("Friends"));
    list().focusRow(0);
    // A reference into the list's contact, still used after the edit, to show that cancelling left
    // it as it was.
    ContactRecord& bob = *list().focusedContact();
    ListEntry image(Layouts::imageEntry);
    image.setText("FileName", QStringLiteral("bob.png"));
    bob.appendEntry(ListSlot::Images, image);
    // The count is a field of its own beside the list, so both are set to agree.
    bob.setInteger("NumOfImages", 1);
    const QString picture = AppPaths::imagesFolder() + QStringLiteral("/bob.png");
    // The file has to exist, since the editor can only stage a picture that is there.
    CardTestHome::writePicture(picture, Qt::red);
    QString staged;
    whenEditorOpens([&staged](ItemForm& form) {
        // Set inside the steps but kept outside, so the test can check after the edit that the
        // staged file is gone.
        staged = AppPaths::imagesFolder() + QStringLiteral("/tmp53798/bob.png");
        QVERIFY(QFile::exists(staged)); // in staging while the editor is open
        form.reject();
    });
    m_form->actions().editContact->trigger();
    QVERIFY(QFile::exists(picture));
    QVERIFY(!QFile::exists(staged));
    // The staging folder itself is removed too, not just emptied.
    QVERIFY(!QDir(AppPaths::imagesFolder() + QStringLiteral("/tmp53798")).exists());
    QCOMPARE(bob.integer("NumOfImages"), 1);
}

QTEST_MAIN(ContactEditingTest)
#include "tst_contactediting.moc"
