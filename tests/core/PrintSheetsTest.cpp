/*
 * Parses the HTML made for printing back with QTextDocument and checks the tables, blocks and
 * formats that result, so the markup may change while the document still reads the same. Raw
 * strings are searched as well where parsing would hide the answer, as with escaping or a style
 * sheet held twice. The rules for themes, file names and status texts are plain calls compared
 * with expected results. The tests share no state.
 */
#include "core/card/PrintSheets.h"
#include "core/card/PageColours.h"
#include "core/card/PrintOutput.h"
#include "core/card/PrintStyle.h"
#include "core/model/ContactRecord.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Looks only at the direct children of the root frame, so a table nested in another frame is not
// found. The table belongs to the document and must not be used after it.
QTextTable* firstTable(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

QString cellText(QTextTable& table, int row, int column) {
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    // KeepAnchor leaves the anchor at the cell's start, so the move selects the cell; a plain move
    // would select nothing and give an empty text.
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

} // namespace

TEST(PrintSheetsRow, takesTheDefaultsAndTheFirstHomeCity) {
    ContactRecord record;
    record.setText("Name", QStringLiteral("Anna Berg"));
    record.setText("DefEMailAddress", QStringLiteral("anna@example.org"));
    record.setText("DefTelephoneNumber", QStringLiteral("555 0100"));
    for (const char* city : {"Uppsala", "Lund"}) {
        ListEntry home(Layouts::addressEntry);
        home.setText("City", QString::fromLatin1(city));
        record.appendEntry(ListSlot::Home, home);
    }

    const PrintSheets::ListRow row = PrintSheets::rowOf(record);

    EXPECT_EQ(row.name, QStringLiteral("Anna Berg"));
    EXPECT_EQ(row.email, QStringLiteral("anna@example.org"));
    EXPECT_EQ(row.telephone, QStringLiteral("555 0100"));
    EXPECT_EQ(row.city, QStringLiteral("Uppsala"));
    EXPECT_EQ(PrintSheets::rowOf(ContactRecord()).city, QString());
}

TEST(PrintSheetsFolderList, isATableWithARepeatedHeaderAndOneRowPerContact) {
    // The first name holds characters that HTML would take as markup. The others have gaps: Rome
    // must still land in column 3 although the two cells before it are empty.
    const std::vector<PrintSheets::ListRow> rows = {
        {QStringLiteral("Tom <\"Tommy\"> & Co"), QStringLiteral("tom@example.org"), QStringLiteral("1"),
         QStringLiteral("Oslo")},
        {QStringLiteral("Ada"), {}, QStringLiteral("2"), {}},
        {QStringLiteral("Bo"), {}, {}, QStringLiteral("Rome")},
    };
    QTextDocument document;
    document.setHtml(PrintSheets::folderList(QStringLiteral("Friends & <Family>"), rows));

    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("Friends & <Family>")));
    QTextTable* table = firstTable(document);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->format().headerRowCount(), 1);
    // One header row and three contacts make four. A wrong size ends the test here, because the
    // cell lookups below need these rows and columns.
    ASSERT_EQ(table->rows(), 4);
    ASSERT_EQ(table->columns(), 4);
    const QStringList header = {cellText(*table, 0, 0), cellText(*table, 0, 1), cellText(*table, 0, 2),
                                cellText(*table, 0, 3)};
    EXPECT_EQ(header, (QStringList{"Name", "E-mail", "Telephone", "City"}));
    EXPECT_EQ(cellText(*table, 1, 0), QStringLiteral("Tom <\"Tommy\"> & Co"));
    EXPECT_EQ(cellText(*table, 1, 3), QStringLiteral("Oslo"));
    EXPECT_EQ(cellText(*table, 2, 0), QStringLiteral("Ada"));
    EXPECT_EQ(cellText(*table, 3, 3), QStringLiteral("Rome"));
}

TEST(PrintSheetsFolderList, escapesWhatTheContactsHold) {
    const QString html = PrintSheets::folderList(QStringLiteral("A&B"), {{QStringLiteral("<b>x</b>"), {}, {}, {}}});
    EXPECT_FALSE(html.contains(QStringLiteral("<b>x")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("A&amp;B")));
}

TEST(PrintSheetsCardRun, startsEveryCardButTheFirstOnANewPage) {
    const QString page =
        QStringLiteral("<html><head><style>p.x { color: #123456; }</style></head>"
                       "<body bgcolor=\"#1f2a33\" style=\"font-size: 9pt\"><p class=\"x\">Card %1</p></body></html>");
    QTextDocument document;
    document.setHtml(PrintSheets::cardRun({page.arg(1), page.arg(2), page.arg(3)}));

    // The cards and the page breaks in document order.
    QStringList seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The policy is a set of flags, hence the bit test. A break is noted before the text of
        // its block, so the list comes out alike whether it sits on the card's paragraph or on an
        // empty one ahead of it.
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            seen << QStringLiteral("break");
        if (block.text().startsWith(QStringLiteral("Card")))
            seen << block.text();
    }
    EXPECT_EQ(seen, (QStringList{"Card 1", "break", "Card 2", "break", "Card 3"}));
    // The style sheet is kept once; the dark body colour is not.
    const QString html = PrintSheets::cardRun({page.arg(1), page.arg(2)});
    EXPECT_EQ(html.count(QStringLiteral("p.x {")), 1);
    EXPECT_FALSE(html.contains(QStringLiteral("1f2a33")));
    // Qt puts the background of a body on the root frame, so no brush there means that the paper
    // stays unpainted.
    EXPECT_EQ(document.rootFrame()->frameFormat().background().style(), Qt::NoBrush);
}

TEST(PrintSheetsCardRun, takesAPageWithoutABody) {
    QTextDocument document;
    document.setHtml(PrintSheets::cardRun({QStringLiteral("<p>One</p>"), QStringLiteral("<p>Two</p>")}));
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("One\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nTwo")));
}

TEST(PrintStyleTest, printsDarkThemesInTheDefaultTheme) {
    struct Case {
        QColor background, text;
        bool dark;
    };
    // An invalid QColor stands for a colour that is not set. Without a background the text
    // decides: white text means a dark page, black text a light one, and with neither the page
    // counts as light.
    const Case cases[] = {
        {QColor(0x1f, 0x2a, 0x33), QColor(0xe3, 0xe9, 0xee), true},
        {QColor(Qt::white), QColor(0x24, 0x29, 0x2f), false},
        {QColor(), QColor(Qt::white), true},
        {QColor(), QColor(Qt::black), false},
        {QColor(), QColor(), false},
    };
    for (const Case& c : cases) {
        const PageColours colours{c.background, c.text};
        EXPECT_EQ(PrintStyle::isDark(colours), c.dark) << c.background.name().toStdString();
        EXPECT_EQ(PrintStyle::themeFor(QStringLiteral("Mine"), colours),
                  c.dark ? QStringLiteral("Default") : QStringLiteral("Mine"));
    }
}

TEST(PrintOutputTest, namesTheFileAfterWhatIsPrinted) {
    // A slash, tab or line break becomes one underscore each, blanks at both ends and leading dots
    // go, and a name with nothing left becomes Contacts. The dot inside Dr. Who and the angle
    // brackets stay.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Anna Berg"), QStringLiteral("Anna Berg.pdf")},
        {QStringLiteral("AC/DC"), QStringLiteral("AC_DC.pdf")},
        {QStringLiteral("Tab\there\nnow"), QStringLiteral("Tab_here_now.pdf")},
        {QStringLiteral("  Dr. Who  "), QStringLiteral("Dr. Who.pdf")},
        {QStringLiteral("..hidden"), QStringLiteral("hidden.pdf")},
        {QStringLiteral(".."), QStringLiteral("Contacts.pdf")},
        {QStringLiteral("   "), QStringLiteral("Contacts.pdf")},
        {QStringLiteral("Zoë <Ü>"), QStringLiteral("Zoë <Ü>.pdf")},
    };
    for (const auto& [title, expected] : cases)
        EXPECT_EQ(PrintOutput::fileName(title), expected) << title.toStdString();
    EXPECT_EQ(PrintOutput::suggestedPath(QStringLiteral("Anna"), QStringLiteral("/home/u")),
              QStringLiteral("/home/u/Anna.pdf"));
}

TEST(PrintOutputTest, cutsALongNameToALinuxFileName) {
    // The 200 signs take 600 bytes. With four bytes for .pdf, 251 remain, room for at most 83
    // whole signs (249 bytes).
    const QString name = PrintOutput::fileName(QString(200, QChar(0x20AC))); // three bytes each
    EXPECT_LE(name.toUtf8().size(), 255);
    // A cut inside a sign would spoil the last one, and a cut made after adding the ending would
    // lose .pdf.
    EXPECT_TRUE(name.endsWith(QStringLiteral("€.pdf")));
}

TEST(PrintOutputTest, saysWhereThePrintoutWent) {
    // A path wins over the printer's name when both are given.
    EXPECT_EQ(PrintOutput::statusText(QStringLiteral("/home/u/Anna Berg.pdf"), QStringLiteral("Office")),
              QStringLiteral(" Printed to /home/u/Anna Berg.pdf"));
    EXPECT_EQ(PrintOutput::statusText({}, QStringLiteral("Office")), QStringLiteral(" Sent to printer Office"));
}
