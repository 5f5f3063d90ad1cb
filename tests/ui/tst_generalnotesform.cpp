/*
 * Tests the notes page of the contact editor through its own controls: typed keys, triggered
 * actions and clicks on colour swatches. The notes are bytes in one ContactWorkCopy that the tests
 * share. Opening a page loads them, close() stores them back, and opening a page again shows what
 * survived. The checks read the formats in the page's text document, the state of the toolbar
 * actions or the stored bytes. init() empties the notes, so a test that needs some must write them
 * before it opens the page.
 */
#include "ScriptedMessages.h"
#include "UiTestHome.h"
#include "core/card/NotesDocument.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/GeneralNotesForm.h"
#include "ui/editor/notes/ColourBar.h"
#include "ui/editor/notes/ColourSwatch.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace {

// Puts a selection over [from, to) of the page's text, or the caret at `from` when they are equal.
void select(QTextEdit* text, int from, int to) {
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
}

// Reads through a cursor of its own, so the page's caret, which the toolbar follows, stays where
// it is.
QTextCharFormat formatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1); // the format of the character before the cursor
    return cursor.charFormat();
}

} // namespace

class TestGeneralNotesForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void noNotesOpenInVerdanaTenAndStoreAnEmptyDocument();
    void boldSurvivesReopeningAndFollowsTheCaret();
    void sizeBoxAppliesTheTypedSize_data();
    void sizeBoxAppliesTheTypedSize();
    void swatchesSetAndRemoveTheHighlight();
    void backgroundSurvivesReopening();
    void alignmentButtonsFollowTheParagraph();
    void untouchedNotesGoBackByteForByte_data();
    void untouchedNotesGoBackByteForByte();
    void popupMenuOffersTheEditingCommands();
    void keyboardReachesEveryControl();

private:
    std::unique_ptr<GeneralNotesForm> openPage();
    // The page's text holding `plain`, with the caret at its end.
    std::unique_ptr<GeneralNotesForm> openPageWith(const QString& plain);
    QTextEdit* textOf(GeneralNotesForm& page) { return page.findChild<QTextEdit*>(QStringLiteral("rv")); }
    // Controls are found by object name, so the strings used in the tests must match the names set
    // in the form.
    QAction* action(GeneralNotesForm& page, const char* name) {
        return page.findChild<QAction*>(QString::fromLatin1(name));
    }
    // Stores the page into the working copy and frees it, as the editor window does.
    void close(std::unique_ptr<GeneralNotesForm>& page) {
        // Storing has to come first, because the page holds the edits. Taking the pointer by
        // reference leaves the caller's own null and ready for the next openPage().
        page->store();
        page.reset();
    }

    // Members are destroyed in reverse order: the context goes before the settings, working copy
    // and logo it was built from, and the temporary home outlasts them all.
    QTemporaryDir m_home;
    std::unique_ptr<SettingsStore> m_settings;
    ContactWorkCopy m_copy;
    QImage m_logo;
    std::unique_ptr<EditorPageContext> m_context;
};

void TestGeneralNotesForm::initTestCase() {
    useAsHome(m_home);
    m_settings = std::make_unique<SettingsStore>();
    m_context = std::make_unique<EditorPageContext>(EditorPageContext{m_copy, g_messages, *m_settings, m_logo});
}

void TestGeneralNotesForm::init() {
    // This runs before each data row as well, so the notes stored by one row do not reach the
    // next.
    m_copy.notes().clear();
}

std::unique_ptr<GeneralNotesForm> TestGeneralNotesForm::openPage() {
    return std::make_unique<GeneralNotesForm>(*m_context, nullptr);
}

std::unique_ptr<GeneralNotesForm> TestGeneralNotesForm::openPageWith(const QString& plain) {
    auto page = openPage();
    // The text arrives as key presses, so it takes the page's current format and leaves the caret
    // behind the last character.
    QTest::keyClicks(textOf(*page), plain);
    return page;
}

void TestGeneralNotesForm::noNotesOpenInVerdanaTenAndStoreAnEmptyDocument() {
    auto page = openPage();
    QCOMPARE(page->findChild<QFontComboBox*>()->currentText(), QStringLiteral("Verdana"));
    QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("fontSize"))->currentText(), QStringLiteral("10"));
    QCOMPARE(page->firstField(), textOf(*page));

    close(page);
    // An empty page still writes a document: there are stored bytes, and they load without error
    // into a document that has no text.
    QVERIFY(!m_copy.notes().isEmpty());
    QTextDocument stored;
    QCOMPARE(NotesDocument::load(m_copy.notes(), stored).status, NotesDocument::LoadStatus::Loaded);
    QVERIFY(stored.isEmpty());
}

void TestGeneralNotesForm::boldSurvivesReopeningAndFollowsTheCaret() {
    auto page = openPageWith(QStringLiteral("plain abc"));
    // Positions 6 to 9 enclose "abc"; "plain " stays as it was.
    select(textOf(*page), 6, 9);
    action(*page, "bold")->trigger();
    QVERIFY(action(*page, "bold")->isChecked());
    close(page);

    page = openPage();
    QTextEdit* text = textOf(*page);
    QCOMPARE(text->toPlainText(), QStringLiteral("plain abc"));
    QVERIFY(formatAt(*text->document(), 7).font().bold());
    QVERIFY(!formatAt(*text->document(), 2).font().bold());
    // The button shows the format of the character before the caret: at 8 that is the bold b, at 2
    // the plain l.
    select(text, 8, 8);
    QVERIFY(action(*page, "bold")->isChecked());
    select(text, 2, 2);
    QVERIFY(!action(*page, "bold")->isChecked());
}

void TestGeneralNotesForm::sizeBoxAppliesTheTypedSize_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("size");
    QTest::newRow("a size not in the list") << QStringLiteral("11") << 11;
    // Input that is no number ends as size 8, in the box as well as in the text.
    QTest::newRow("a letter") << QStringLiteral("x") << 8;
}

void TestGeneralNotesForm::sizeBoxAppliesTheTypedSize() {
    QFETCH(QString, typed);
    QFETCH(int, size);
    auto page = openPageWith(QStringLiteral("some notes"));
    QTextEdit* text = textOf(*page);
    // Only "some" is selected, so character 6, inside "notes", has to keep size 10.
    select(text, 0, 4);
    QLineEdit* sizeEdit = page->findChild<QComboBox*>(QStringLiteral("fontSize"))->lineEdit();
    sizeEdit->selectAll();
    QTest::keyClicks(sizeEdit, typed);
    QTest::keyClick(sizeEdit, Qt::Key_Return);

    QCOMPARE(sizeEdit->text(), QString::number(size));
    QCOMPARE(formatAt(*text->document(), 1).fontPointSize(), qreal(size));
    QCOMPARE(formatAt(*text->document(), 6).font().pointSize(), 10); // outside the selection
}

// A right click on a swatch sets the highlight and a left click the text colour. The X swatch
// takes away the highlight and nothing else.
void TestGeneralNotesForm::swatchesSetAndRemoveTheHighlight() {
    auto page = openPageWith(QStringLiteral("red alert"));
    QTextEdit* text = textOf(*page);
    auto* bar = page->findChild<ColourBar*>();
    ColourSwatch* red = bar->swatch(QStringLiteral("Red"));
    QCOMPARE(red->toolTip(), QStringLiteral("Red"));
    QCOMPARE(red->statusTip(), QStringLiteral("Left click: Text color    Right click: Text highlight color"));
    QCOMPARE(bar->swatch(QStringLiteral("X"))->toolTip(), QStringLiteral("Removes highlight back color"));

    select(text, 0, 3);
    QTest::mouseClick(red, Qt::RightButton);
    QCOMPARE(formatAt(*text->document(), 1).background().color(), QColor(Qt::red));
    // Asks whether the property exists and not which colour it has, so a highlight painted in the
    // page's own colour would not pass as none.
    QVERIFY(!formatAt(*text->document(), 5).hasProperty(QTextFormat::BackgroundBrush));

    QTest::mouseClick(bar->swatch(QStringLiteral("Navy blue")), Qt::LeftButton);
    QTest::mouseClick(bar->swatch(QStringLiteral("X")), Qt::LeftButton);
    const QTextCharFormat cleared = formatAt(*text->document(), 1);
    QVERIFY(!cleared.hasProperty(QTextFormat::BackgroundBrush));
    QCOMPARE(cleared.foreground().color(), QColor(0, 0, 128)); // the text colour stays
}

void TestGeneralNotesForm::backgroundSurvivesReopening() {
    auto page = openPage();
    // Replaces the page's colour chooser, so the action gets yellow without anyone having to pick
    // it.
    page->setColourChooser([](const QColor&, QWidget*) { return std::optional<QColor>(Qt::yellow); });
    action(*page, "backgroundColour")->trigger();
    close(page);

    page = openPage();
    QCOMPARE(NotesDocument::background(*textOf(*page)->document()), QColor(Qt::yellow));
}

void TestGeneralNotesForm::alignmentButtonsFollowTheParagraph() {
    // Returns the names of all checked buttons, so a comparison also fails when two are checked at
    // once.
    const auto checkedButtons = [this](GeneralNotesForm& page) {
        QStringList checked;
        for (const char* name : {"left", "centre", "right", "full"})
            if (action(page, name)->isChecked())
                checked << QString::fromLatin1(name);
        return checked;
    };
    auto page = openPageWith(QStringLiteral("first"));
    QTextEdit* text = textOf(*page);
    QCOMPARE(checkedButtons(*page), QStringList{QStringLiteral("left")});

    action(*page, "centre")->trigger();
    QCOMPARE(checkedButtons(*page), QStringList{QStringLiteral("centre")});
    // The mask drops the vertical alignment bits, so only the horizontal part is compared.
    QCOMPARE(text->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // A paragraph aligned in a way none of the buttons offers, as pasted text can be.
    QTextCursor cursor = text->textCursor();
    // The new paragraph would carry on with the centred format, so its block format is replaced.
    // The cursor is a copy; the page's caret gets there only through setTextCursor() below.
    cursor.insertBlock();
    QTextBlockFormat absolute;
    absolute.setAlignment(Qt::AlignAbsolute | Qt::AlignRight);
    cursor.setBlockFormat(absolute);
    text->setTextCursor(cursor);
    QVERIFY(checkedButtons(*page).isEmpty());

    select(text, 1, 1);
    QCOMPARE(checkedButtons(*page), QStringList{QStringLiteral("centre")});
}

void TestGeneralNotesForm::untouchedNotesGoBackByteForByte_data() {
    QTest::addColumn<QByteArray>("notes");
    QTextDocument own;
    own.setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
    own.setHtml(QStringLiteral("<p align=\"center\"><b>Heading</b> <span style=\"color:#ff0000\">red</span></p>"));
    NotesDocument::setBackground(own, Qt::yellow);
    QTest::newRow("written by the page") << NotesDocument::save(own);
    // A different default font would give different bytes if the notes were written again.
    QTextDocument other;
    other.setDefaultFont(QFont(QStringLiteral("Courier"), 14));
    other.setHtml(QStringLiteral("<p>Plain <i>text</i></p>"));
    QTest::newRow("written with another default font") << NotesDocument::save(other);
    // These bytes cannot be loaded as notes. They must still come back as they were, because
    // storing the page's own document in their place would lose them.
    QTest::newRow("unreadable") << QByteArray("not notes at all");
}

void TestGeneralNotesForm::untouchedNotesGoBackByteForByte() {
    QFETCH(QByteArray, notes);
    m_copy.notes() = notes;
    auto page = openPage();
    // Moving about and leaving the size box without typing is no change.
    textOf(*page)->moveCursor(QTextCursor::End);
    // Emitted by hand, as the box does when it loses the focus. If the page applied the size here,
    // that would count as an edit and the notes would be written anew.
    emit page->findChild<QComboBox*>(QStringLiteral("fontSize"))->lineEdit()->editingFinished();
    close(page);
    QCOMPARE(m_copy.notes(), notes);
}

// Turns the menu into a list of texts with "-" for each separator, so one comparison covers the
// items, their order and their grouping.
void TestGeneralNotesForm::popupMenuOffersTheEditingCommands() {
    auto page = openPage();
    QStringList items;
    for (QAction* item : page->findChild<QMenu*>()->actions())
        items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    QCOMPARE(items,
             (QStringList{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("-"),
                          QStringLiteral("Delete"), QStringLiteral("-"), QStringLiteral("Select all")}));
}

void TestGeneralNotesForm::keyboardReachesEveryControl() {
    auto page = openPageWith(QStringLiteral("abc def"));
    // Keyboard focus needs an active window, so the page is shown and waited for. The other tests
    // send their events straight to a widget and can leave the page hidden.
    page->show();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    QTextEdit* text = textOf(*page);
    text->setFocus();

    select(text, 0, 3);
    QTest::keyClick(text, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(formatAt(*text->document(), 1).font().bold());
    QTest::keyClick(text, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(action(*page, "centre")->isChecked());

    // Tab runs from the text through the toolbar to the colour bar, whose arrows pick the swatch.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page->findChild<QFontComboBox*>());
    auto* bar = page->findChild<ColourBar*>();
    // Tabs on until the focus is on a child of the colour bar. Coming round to the text again also
    // ends the loop, so a bar that Tab does not reach fails the next check instead of looping for
    // ever.
    while (QApplication::focusWidget()->parentWidget() != bar && QApplication::focusWidget() != text)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar->swatch(QStringLiteral("X")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), bar->swatch(QStringLiteral("Black")));
}

QTEST_MAIN(TestGeneralNotesForm)
#include "tst_generalnotesform.moc"
