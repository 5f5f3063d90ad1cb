#include "GuiApplicationSuite.h"

#include "core/card/NotesDocument.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtEndian>

#include <cstdlib>

namespace {

class NotesDocumentTest : public GuiApplicationSuite {};

// Notes with a heading in bold red, a highlighted centred paragraph and a background colour.
void writeSampleNotes(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(200, 0, 0));
    bold.setFontFamilies({QStringLiteral("Verdana")});
    bold.setFontPointSize(14);
    cursor.insertText(QStringLiteral("Birthday"), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    QTextCharFormat marked;
    marked.setFontItalic(true);
    marked.setFontUnderline(true);
    marked.setBackground(QColor(255, 255, 0));
    cursor.insertText(QStringLiteral("likes tea"), marked);
    NotesDocument::setBackground(doc, QColor(230, 240, 255));
}

QTextCharFormat formatAt(const QTextDocument& doc, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&doc));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST_F(NotesDocumentTest, roundTripKeepsTextFormatsAndBackground) {
    QTextDocument written;
    writeSampleNotes(written);
    const QByteArray buffer = NotesDocument::save(written);

    QTextDocument read;
    read.setPlainText(QStringLiteral("left over from the previous contact"));
    EXPECT_EQ(NotesDocument::load(buffer, read).status, NotesDocument::LoadStatus::Loaded);
    EXPECT_EQ(read.toPlainText(), QStringLiteral("Birthday\nlikes tea"));
    EXPECT_EQ(NotesDocument::background(read), QColor(230, 240, 255));

    const QTextCharFormat heading = formatAt(read, 0);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.foreground().color(), QColor(200, 0, 0));
    EXPECT_EQ(heading.fontPointSize(), 14);
    EXPECT_TRUE(heading.fontFamilies().toStringList().contains(QStringLiteral("Verdana")));
    const QTextCharFormat tea = formatAt(read, 10);
    EXPECT_TRUE(tea.fontItalic());
    EXPECT_TRUE(tea.fontUnderline());
    EXPECT_EQ(tea.background().color(), QColor(255, 255, 0));
    EXPECT_EQ(read.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    EXPECT_EQ(NotesDocument::save(read), buffer); // a second round gives the same bytes
}

TEST_F(NotesDocumentTest, emptyDocumentSavesAsADocumentWithoutBackground) {
    QTextDocument empty;
    const QByteArray buffer = NotesDocument::save(empty);
    EXPECT_FALSE(buffer.isEmpty());
    QTextDocument read;
    EXPECT_EQ(NotesDocument::load(buffer, read).status, NotesDocument::LoadStatus::Loaded);
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(NotesDocument::background(read).isValid());
}

struct BadBuffer {
    const char* what;
    QByteArray bytes;
    NotesDocument::LoadStatus status;
};

QByteArray withU32(QByteArray buffer, int at, quint32 value) {
    qToLittleEndian(value, buffer.data() + at);
    return buffer;
}

TEST_F(NotesDocumentTest, unreadableBuffersGiveAnEmptyDocument) {
    QTextDocument sample;
    writeSampleNotes(sample);
    const QByteArray good = NotesDocument::save(sample);
    using S = NotesDocument::LoadStatus;
    const BadBuffer cases[] = {
        {"empty", QByteArray(), S::Empty},
        {"another program's notes", QByteArray("{\\rtf1\\ansi hello}"), S::Foreign},
        {"magic alone", QByteArray("QRVNOTES"), S::Damaged},
        {"cut in the header", good.left(14), S::Damaged},
        {"cut in the text", good.left(good.size() - 5), S::Damaged},
        {"bytes to spare", good + "xx", S::Damaged},
        {"newer version", withU32(good, 8, 2), S::Damaged},
        {"size beyond the buffer", withU32(good, 16, 0xFFFFFFFFu), S::Damaged},
    };
    for (const BadBuffer& c : cases) {
        QTextDocument read;
        read.setPlainText(QStringLiteral("previous"));
        const NotesDocument::LoadResult result = NotesDocument::load(c.bytes, read);
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(result.message.isEmpty(), c.status == S::Empty) << c.what;
        EXPECT_TRUE(read.isEmpty()) << c.what;
        EXPECT_EQ(NotesDocument::measure(c.bytes), std::nullopt) << c.what; // NumOfNotes stays as stored
    }
}

TEST_F(NotesDocumentTest, measureOfReadableNotesIsTheirTextLength) {
    QTextDocument sample;
    writeSampleNotes(sample);
    EXPECT_EQ(NotesDocument::measure(NotesDocument::save(sample)), 8 + 9); // "Birthday", "likes tea"
    EXPECT_EQ(NotesDocument::measure(NotesDocument::save(QTextDocument())), 0);
}

TEST_F(NotesDocumentTest, textLengthCountsTextRunsWithoutOuterBlanks) {
    const struct {
        const char* html;
        int length;
    } cases[] = {
        {"<p>   </p><p></p><p>\t</p>", 0},                       // only blanks and empty paragraphs
        {"<p>  Hello  </p>", 5},                                 // one run, trimmed
        {"<p>Hello <b>big</b> world</p>", 5 + 3 + 5},            // three runs: "Hello ", "big", " world"
        {"<p>a&nbsp;&nbsp;</p><p>  b c  </p>", 1 + 3},           // no-break spaces trimmed too
        {"<p>x<img src=\"none.png\" width=4 height=4>y</p>", 2}, // a picture is no text
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        doc.setHtml(QString::fromLatin1(c.html));
        EXPECT_EQ(NotesDocument::textLength(doc), c.length) << c.html;
    }
}

} // namespace
