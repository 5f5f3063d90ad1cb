/*
 * Runs Cut, Copy and Paste through the actions of a real form and checks the folder tree, the
 * system clipboard and the questions asked. A test focuses a folder or another pane, triggers an
 * action, moves the focus and pastes, because the focus decides both what is copied and where it
 * lands. The rig with its form is new for each test, while the clipboard and g_messages are
 * shared, so the clipboard is emptied first. Some tests put text or damaged data on the clipboard
 * themselves to see what Paste makes of it.
 */
#include "FolderClipboardRig.h"

#include "core/clipboard/FolderClipboard.h"
#include "core/model/FolderContactBlock.h"
#include "ui/navigator/FolderClipboardCommands.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QtTest>

class FolderClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyAndPasteAFolderAddsItsSubTreeAndSurvivesSaving();
    void copyAsksFirstAndNoKeepsTheClipboard();
    void cutIntoItsOwnSubFolderMovesNothing();
    void cutAndPasteElsewhereMovesOnce();
    void damagedClipboardDataShowsTheCorruptionMessage_data();
    void damagedClipboardDataShowsTheCorruptionMessage();
    void editCommandsFollowTheKeyboardFocus();
    void copiedContactsPasteAsTextIntoAPlainEditor();

private:
    void trigger(QAction* action) const { action->trigger(); }
    MainActions& actions() const { return m_rig->form->actions(); }
    std::unique_ptr<FolderClipboardRig> m_rig;
};

// The clipboard belongs to the whole application and would otherwise carry data from one test to
// the next. The window has to be active because keyboard focus, which the edit commands go by,
// needs an active window.
void FolderClipboardTest::init() {
    m_rig = std::make_unique<FolderClipboardRig>();
    QVERIFY(m_rig->opened);
    QVERIFY(m_rig->active);
    QApplication::clipboard()->clear();
}

void FolderClipboardTest::cleanup() {
    m_rig.reset();
}

// Pastes one copy twice: into Work, where the name is free, and then beside the original, where it
// is taken. In between, the file is saved and opened again to show that the copied contacts reach
// the disk.
void FolderClipboardTest::copyAndPasteAFolderAddsItsSubTreeAndSurvivesSaving() {
    FolderClipboardRig& r = *m_rig;
    r.focusFolder(QStringLiteral("Friends"));
    // Triggering a disabled action does nothing, so this is checked first to make a failure easy
    // to understand.
    QVERIFY(actions().copy->isEnabled());
    trigger(actions().copy);
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked()[0].text, FolderClipboardCommands::copyQuestion());
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // The folder data has to come first among the formats offered.
    QCOMPARE(mime->formats().first(), QString::fromLatin1(FolderClipboard::kDataMimeType));
    QVERIFY(mime->hasFormat(QString::fromLatin1(FolderClipboard::kReferenceMimeType)));

    r.focusFolder(QStringLiteral("Work"));
    // Reset here so that the check for a modified document below can only be met by the paste.
    r.form->document().setModified(false);
    trigger(actions().paste);
    QCOMPARE(r.childNames(QStringLiteral("Work")), QStringList{QStringLiteral("Friends")});
    const Folder* copy = r.folder(QStringLiteral("Work"))->child(0);
    const Folder* original = r.folder(QStringLiteral("Friends"));
    QCOMPARE(original->parent()->record.name(), QStringLiteral("Quorvin")); // stays where it was
    QCOMPARE(copy->record.folderId(), 101);
    QCOMPARE(copy->record.iconIndex(), 9);
    QCOMPARE(copy->record.flagIndex(), 3);
    QCOMPARE(copy->record.textColor(), 0x0000c0u);
    QCOMPARE(copy->record.contactCount(), 3);
    QCOMPARE(copy->childCount(), 2);
    QCOMPARE(copy->child(1)->record.name(), QStringLiteral("Far"));
    // The counter for folder ids is part of the document, so it is checked along with the folders.
    QCOMPARE(r.tree().lastFolderId(), 104);
    QVERIFY(r.form->document().isModified());
    QCOMPARE(g_messages.asked().size(), 1); // no duplicate message for the copy's own name

    QVERIFY(r.form->document().save(false).ok());
    ContactDocument reopened;
    QVERIFY(reopened.open(r.form->document().fileName(), {}).ok());
    int friendsFolders = 0;
    reopened.tree().forEach([&](Folder& f) {
        if (f.record.name() == QStringLiteral("Friends")) {
            ++friendsFolders;
            // The cast gives both sides the same type for QCOMPARE. Original and copy both pass
            // through here, so each has to have three contacts and two sub folders.
            QCOMPARE(FolderContactBlock::unpackFolder(f).contacts.size(), size_t(3));
            QCOMPARE(f.childCount(), 2);
        }
    });
    QCOMPARE(friendsFolders, 2);

    // Beside the original the copy gets a name of its own, and the status bar says so.
    r.focusFolder(QStringLiteral("Quorvin"));
    // Copied data stays on the clipboard, so it can be pasted again without a new copy.
    trigger(actions().paste);
    // Still only the question of the first copy: a name already taken is solved by a new name, not
    // by a message.
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(r.childNames(QStringLiteral("Quorvin")).contains(QStringLiteral("Friends (2)")),
             qPrintable(r.childNames(QStringLiteral("Quorvin")).join(u',')));
    QVERIFY2(r.form->panes().statusMessage->text().contains(QStringLiteral("\"Friends (2)\"")),
             qPrintable(r.form->panes().statusMessage->text()));
}

// Cut and Copy each ask a question of their own, Cut as a warning. After No the text put there
// before has to be untouched, so the clipboard may only be written once the answer is in.
void FolderClipboardTest::copyAsksFirstAndNoKeepsTheClipboard() {
    m_rig->focusFolder(QStringLiteral("Friends"));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    g_messages.queueAnswer(MessageResult::No);
    trigger(actions().copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    g_messages.queueAnswer(MessageResult::No);
    trigger(actions().cut);
    QCOMPARE(g_messages.asked().last().text, FolderClipboardCommands::cutQuestion());
    QCOMPARE(g_messages.asked().last().kind, MessageKind::Warning);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

// Near lies inside Friends, so moving Friends there would make it its own ancestor and cut it off
// from the tree. Paste must leave parent, children and folder count as they were.
void FolderClipboardTest::cutIntoItsOwnSubFolderMovesNothing() {
    FolderClipboardRig& r = *m_rig;
    const int folders = r.tree().folderCount();
    r.focusFolder(QStringLiteral("Friends"));
    trigger(actions().cut);
    QCOMPARE(r.folder(QStringLiteral("Friends"))->parent()->record.name(),
             QStringLiteral("Quorvin")); // stays until pasted
    r.focusFolder(QStringLiteral("Near"));
    trigger(actions().paste);
    QCOMPARE(r.folder(QStringLiteral("Friends"))->parent()->record.name(), QStringLiteral("Quorvin"));
    QCOMPARE(r.childNames(QStringLiteral("Near")), QStringList());
    QCOMPARE(r.tree().folderCount(), folders);
}

// A move keeps the number of folders and takes sub folders and contacts along. The second paste
// finds no cut any more and works as a copy.
void FolderClipboardTest::cutAndPasteElsewhereMovesOnce() {
    FolderClipboardRig& r = *m_rig;
    const int folders = r.tree().folderCount();
    r.focusFolder(QStringLiteral("Friends"));
    trigger(actions().cut);
    r.focusFolder(QStringLiteral("Work"));
    r.form->document().setModified(false);
    trigger(actions().paste);
    QCOMPARE(r.childNames(QStringLiteral("Work")), QStringList{QStringLiteral("Friends")});
    QCOMPARE(r.childNames(QStringLiteral("Friends")), (QStringList{QStringLiteral("Near"), QStringLiteral("Far")}));
    QCOMPARE(r.tree().folderCount(), folders);
    QCOMPARE(r.folder(QStringLiteral("Friends"))->record.contactCount(), 3);
    QVERIFY(r.form->document().isModified());
    // The cut is over: pasting again adds a copy beside it.
    trigger(actions().paste);
    // Three more folders: Friends with its sub folders Near and Far.
    QCOMPARE(r.tree().folderCount(), folders + 3);
}

// Each row gives the raw bytes, the message expected and how many folders Paste still adds before
// it stops.
void FolderClipboardTest::damagedClipboardDataShowsTheCorruptionMessage_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("added");
    // A whole node of 33 bytes: two heads of 8 bytes and 17 more. Byte 4 holds 25, the length of
    // what follows the first head, and byte 12 holds 17, the length of what follows the second.
    QByteArray node(8 + 8 + 17, '\0');
    node[0] = 1;
    node[4] = 8 + 17;
    node[8] = 2;
    node[12] = 17;
    // The length is given because the data contains zero bytes; without it the array would end
    // after the first byte.
    QTest::newRow("not a node") << QByteArray("\x05\0\0\0\0\0\0\0", 8) << FolderClipboard::anchorMissingText() << 0;
    // 20 of the 33 bytes are both heads and 4 of the 17 bytes announced after them. The whole node
    // in front is still added, hence the 1.
    QTest::newRow("a node, then a cut-short one") << node + node.left(20) << FolderClipboard::unexpectedDataText() << 1;
}

// Puts the bytes on the clipboard under the program's own format, so Paste takes them for copied
// folders. The clipboard takes ownership of the mime object, which is why it is not deleted here.
void FolderClipboardTest::damagedClipboardDataShowsTheCorruptionMessage() {
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QFETCH(int, added);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(FolderClipboard::kDataMimeType), data);
    QApplication::clipboard()->setMimeData(mime);
    m_rig->focusFolder(QStringLiteral("Work"));
    trigger(actions().paste);
    QCOMPARE(g_messages.asked().size(), 1);
    QCOMPARE(g_messages.asked()[0].text, message);
    QCOMPARE(m_rig->folder(QStringLiteral("Work"))->childCount(), added);
}

// The same three actions go to the contact list, the card and the caption editor in turn,
// depending on which has the keyboard focus. None of them may bring up a question meant for
// folders.
void FolderClipboardTest::editCommandsFollowTheKeyboardFocus() {
    FolderClipboardRig& r = *m_rig;
    r.focusFolder(QStringLiteral("Friends"));
    // The contact list copies its selected contacts as text; cut and paste leave it alone.
    r.list().selectAllContacts();
    r.list().setFocus();
    // A known text shows whether Cut or Paste touched the clipboard while the list had the focus.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    trigger(actions().cut);
    trigger(actions().paste);
    QCOMPARE(r.listNames().size(), 3);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    trigger(actions().copy);
    // Each name ends with a line break, so the empty part after the last one is skipped.
    QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cat")}));
    QVERIFY(g_messages.asked().isEmpty());

    // The card copies its selected text.
    QTextBrowser* card = r.form->panes().cardView;
    // The card may be filled a little later than the focus changes, so the test waits for its
    // text.
    QTRY_VERIFY(card->toPlainText().contains(QStringLiteral("Name:")));
    card->setFocus();
    card->selectAll();
    trigger(actions().copy);
    QCOMPARE(QApplication::clipboard()->text(), card->textCursor().selectedText());

    // The caption editor is a text field: Paste puts the clipboard's text into it.
    r.focusFolder(QStringLiteral("Work"));
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    // Starts editing the caption in the tree, which creates the line edit looked up next.
    r.navigator()->edit(r.model->indexOf(r.folder(QStringLiteral("Work"))));
    auto* editor = r.navigator()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setFocus();
    // With everything selected the paste replaces the old caption instead of adding to it.
    editor->selectAll();
    trigger(actions().paste);
    QCOMPARE(editor->text(), QStringLiteral("Pasted"));
    QVERIFY(g_messages.asked().isEmpty());
}

// Folders and contacts are also offered as plain text, which is what a foreign editor takes.
void FolderClipboardTest::copiedContactsPasteAsTextIntoAPlainEditor() {
    FolderClipboardRig& r = *m_rig;
    r.focusFolder(QStringLiteral("Friends"));
    trigger(actions().copy);
    QPlainTextEdit mail;
    mail.paste();
    const QStringList lines = mail.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The three contacts of Friends come first, then Dan and Eve from its sub folders.
    QCOMPARE(lines, (QStringList{"Ann", "Bob", "Cat", "Dan", "Eve"}));
    r.focusFolder(QStringLiteral("Work"));
    r.list().selectAllContacts();
    r.list().setFocus();
    trigger(actions().copy);
    mail.clear();
    mail.paste();
    // The names are in the order of the list, not sorted, and each one ends with a line break.
    QCOMPARE(mail.toPlainText(), QStringLiteral("Zed\nYan\n"));
}

QTEST_MAIN(FolderClipboardTest)
#include "tst_folderclipboard.moc"
