/*
 * Checks how NotesView shows the notes kept in a contact's Notes list slot and corrects the
 * contact's NumOfNotes. The helper builds a saved notes buffer from HTML, the tests put it into a
 * ContactRecord, and showNotes then loads the view and reports whether the number changed. Missing
 * or unreadable notes leave the number as it was.
 */
#include "core/card/NotesDocument.h"
#include "core/model/ContactRecord.h"
#include "ui/card/NotesView.h"

#include <QTest>
#include <QTextDocument>

namespace {

// The background goes in before save, so it travels inside the returned bytes; the default QColor
// is invalid and stands for no background.
QByteArray notesOf(const QString& html, const QColor& background = QColor()) {
    QTextDocument document;
    document.setHtml(html);
    NotesDocument::setBackground(document, background);
    return NotesDocument::save(document);
}

} // namespace

class TestNotesView : public QObject {
    Q_OBJECT

private slots:
    void countsNumOfNotesFromTheShownText_data();
    void countsNumOfNotesFromTheShownText();
    void noNotesLeaveNumOfNotesAlone();
    void unreadableNotesSaySo();
    void keepsTheNotesBackground();
};

void TestNotesView::countsNumOfNotesFromTheShownText_data() {
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("numOfNotes");
    // 13 fits 10 characters for "Likes jazz" plus 3 for "Tea": outer blanks and the paragraph
    // break add nothing.
    QTest::newRow("text") << notesOf(QStringLiteral("<p>  Likes jazz  </p><p>Tea</p>")) << 13;
    QTest::newRow("only blanks and empty paragraphs") << notesOf(QStringLiteral("<p>   </p><p></p><p> </p>")) << 0;
    // 4 for "Bold" plus 5 for "plain": the blank between the two runs is not counted.
    QTest::newRow("formatted runs") << notesOf(QStringLiteral("<p><b>Bold</b> plain</p>")) << 9;
}

void TestNotesView::countsNumOfNotesFromTheShownText() {
    QFETCH(QByteArray, buffer);
    QFETCH(int, numOfNotes);
    ContactRecord record;
    record.list(ListSlot::Notes) = buffer;
    // The byte size differs from the text length, which is what makes showNotes return true below.
    record.setInteger("NumOfNotes", buffer.size()); // as the editor stores it
    NotesView view;

    QVERIFY(view.showNotes(record));

    QCOMPARE(view.objectName(), QStringLiteral("rv"));
    QVERIFY(view.isReadOnly());
    QCOMPARE(record.integer("NumOfNotes"), numOfNotes);
    QCOMPARE(NotesDocument::textLength(*view.document()), numOfNotes);
    QVERIFY(!view.showNotes(record)); // counted again: no change
}

void TestNotesView::noNotesLeaveNumOfNotesAlone() {
    ContactRecord record;
    record.setInteger("NumOfNotes", 7);
    NotesView view;
    // Text left from another contact has to go even though showNotes returns false.
    view.setPlainText(QStringLiteral("earlier contact"));

    QVERIFY(!view.showNotes(record));

    QVERIFY(view.toPlainText().isEmpty());
    QCOMPARE(record.integer("NumOfNotes"), 7);
}

void TestNotesView::unreadableNotesSaySo() {
    ContactRecord record;
    record.list(ListSlot::Notes) = QByteArray("{\\rtf1 written elsewhere}");
    record.setInteger("NumOfNotes", 25);
    NotesView view;

    view.showNotes(record);

    QVERIFY(!view.problem().isEmpty());
    QVERIFY(view.toPlainText().startsWith(QStringLiteral("The notes of this contact cannot be shown")));
    QCOMPARE(record.integer("NumOfNotes"), 25);
    // The unreadable bytes stay in the record, so showing them loses nothing.
    QCOMPARE(record.list(ListSlot::Notes), QByteArray("{\\rtf1 written elsewhere}"));

    view.clearNotes();
    QVERIFY(view.problem().isEmpty());
}

void TestNotesView::keepsTheNotesBackground() {
    ContactRecord record;
    record.list(ListSlot::Notes) = notesOf(QStringLiteral("<p>Note</p>"), QColor(255, 250, 200));
    NotesView view;
    view.showNotes(record);
    QCOMPARE(NotesDocument::background(*view.document()), QColor(255, 250, 200));

    view.clearNotes();
    // Clearing also drops the background, or the next contact would inherit it.
    QVERIFY(!NotesDocument::background(*view.document()).isValid());
}

QTEST_MAIN(TestNotesView)
#include "tst_notesview.moc"
