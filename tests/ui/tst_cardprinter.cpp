/*
 * Prints contact cards, notes and folder lists through CardPrinter and checks what reaches the
 * paper. A scripted callback answers in place of the print dialog and records what it was offered,
 * while the printer writes a PDF into the test's home folder. The PDF is then read back for its
 * page count and, where pdftotext is installed, for its text. Some tests stop earlier and inspect
 * the QTextDocument that CardPrinter builds, because pictures can be looked up there by name. A
 * card must have its theme written and be shown by the controller before it is printed.
 */
#include "CardTestSupport.h"

#include "core/card/CardPages.h"
#include "core/card/NotesDocument.h"
#include "core/card/PrintSheets.h"
#include "core/pictures/ImageEntries.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "ui/card/CardPrinter.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// Lets the enum travel in a QVariant, which is how addColumn and QFETCH carry a test row's print
// range.
Q_DECLARE_METATYPE(QPrinter::PrintRange)

namespace {

// What the print dialog stand-in saw and answers.
struct DialogScript {
    bool accept = true;
    QPrinter::PrintRange range = QPrinter::AllPages;
    // Read only when range is PageRange. Pages count from 1 and both ends are printed.
    int from = 0;
    int to = 0;
    int copies = 1;
    // Left empty, the printout goes to the test's own card.pdf.
    QString outputFile; // the file the user picks
    // seen
    int calls = 0;
    // No dialog reports -1 pages, so a comparison with these fields fails if the callback never
    // ran.
    int pageCount = -1;
    int offeredFrom = -1;
    int offeredTo = -1;
    QString offeredFile;
    QString offeredDocName;
};

// Counts the page objects in the raw bytes, so it needs no PDF library; -1 means the file could
// not be opened. This works while the page dictionaries are stored uncompressed.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps the page tree out: "/Type /Page" counts, "/Type /Pages" does not.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    // Latin-1 maps each byte to one character, so the binary streams in the file cannot upset the
    // decoding.
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// The PDF's text when pdftotext is at hand; a null string when it is not.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    // The last argument "-" sends the text to standard output, and -layout keeps the columns of a
    // table row on one line.
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text page by page (pdftotext ends each page with a form feed); empty without pdftotext.
QStringList pdfPages(const QString& path) {
    const QString text = pdfText(path);
    if (text.isNull())
        return {};
    QStringList pages = text.split(u'\f');
    // The form feed ends a page rather than parting two, so "a\fb\fc\f" splits into four parts for
    // three pages, and the blank last one is dropped.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The picture names of a document's image fragments, in document order.
QStringList imageSources(const QTextDocument& document) {
    // Pictures sit in the text as characters with an image format, so walking the fragments of
    // each block finds them in reading order.
    QStringList sources;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                sources << it.fragment().charFormat().toImageFormat().name();
    return sources;
}

// The colour of a picture the document holds; invalid for none or a placeholder.
QColor pictureColour(const QTextDocument& document, const QString& source) {
    // Resources are stored under their URL, so the source must be spelled exactly as in the image
    // format. Pixel (1, 1) exists only from a width of 2 on, which is why narrower pictures count
    // as none.
    const QImage picture = document.resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
    return picture.isNull() || picture.width() < 2 ? QColor() : picture.pixelColor(1, 1);
}

// The pointers lead into the given vector, so it must outlive them and must not grow while they
// are in use.
std::vector<const ContactRecord*> pointersTo(const std::vector<ContactRecord>& contacts) {
    std::vector<const ContactRecord*> pointers;
    for (const ContactRecord& contact : contacts)
        pointers.push_back(&contact);
    return pointers;
}

} // namespace

// init() and cleanup() run around each test and each data row, so every run starts with a new
// printer, controller and script.
class TestCardPrinter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsTheCardToPdfWithItsPages();
    void printsAPageRange();
    void printsNothingWhenCancelledOrForAnotherRange_data();
    void printsNothingWhenCancelledOrForAnotherRange();
    void printsTheNotesOnTheNotesPage();
    void reportsAPrinterThatFails();
    void printerSetupPrintsNothing();
    void printsTheFolderListWithItsHeaderOnEveryPage();
    void printsEachSelectedCardOnPaperOfItsOwn();
    void printsADarkThemeInTheLightTheme();
    void cardDocumentKeepsThePictures();
    void eachPrintedCardShowsItsContactsOwnPictures();
    void printsAllPagesOfTheCardWithThePictures();
    void printsNoEmptyNotesPage();
    void offersAFileNamedAfterWhatIsPrinted();
    void namesTheDocumentForAPrinterWithoutAFile();
    void saysWhereThePrintoutWent();

private:
    void showLongCard(int lines);
    // True when a printout was made, false when it was cancelled, refused or failed.
    bool printCard() { return m_printer->printRecordCard(*m_pane, *m_controller, m_contact); }
    // Where the scripted dialog sends the output by default; tests that expect no printout check
    // that this file is absent.
    QString pdfPath() const { return m_home->path(QStringLiteral("card.pdf")); }

    // The controller works on references to the pane and the settings, so both are declared before
    // it and are destroyed after it.
    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<RecordCardPane> m_pane;
    std::unique_ptr<RecordCardController> m_controller;
    std::unique_ptr<CardPrinter> m_printer;
    // The controller is given this member's address, so a test may change the contact in place
    // after it was shown.
    ContactRecord m_contact;
    DialogScript m_script;
};

void TestCardPrinter::init() {
    m_home = std::make_unique<CardTestHome>();
    m_settings = std::make_unique<SettingsStore>();
    // Has to match the theme name that showLongCard() writes, or the card would not come from that
    // page.
    m_settings->themeName = QStringLiteral("Default");
    m_pane = std::make_unique<RecordCardPane>();
    m_pane->resize(500, 300);
    m_controller = std::make_unique<RecordCardController>(*m_pane, *m_settings);
    m_contact = sampleContact(QStringLiteral("Grace Hopper"));
    m_controller->setFocusedContactSource([this] { return &m_contact; });
    // QTest uses one object for all tests, so the answers of the test before must be wiped.
    m_script = DialogScript();

    m_printer = std::make_unique<CardPrinter>(nullptr);
    QPrinter& printer = m_printer->printer();
    // PDF output needs no installed printer. Paper size and resolution are fixed as well, so that
    // the page breaks do not follow the machine's default printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath());
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(300);
    m_printer->setPrintDialog([this](QPrinter& p, int pageCount) {
        // The offered values are copied first, because the answers below overwrite the same
        // printer settings.
        ++m_script.calls;
        m_script.pageCount = pageCount;
        m_script.offeredFrom = p.fromPage();
        m_script.offeredTo = p.toPage();
        m_script.offeredFile = p.outputFileName();
        m_script.offeredDocName = p.docName();
        // The offered name is only recorded. The file written is the scripted one, which lets a
        // test tell the proposal from the choice.
        p.setOutputFileName(m_script.outputFile.isEmpty() ? pdfPath() : m_script.outputFile);
        p.setPrintRange(m_script.range);
        // QPrinter takes the two page numbers only for a page range; for the other ranges the
        // offered ones stay.
        if (m_script.range == QPrinter::PageRange)
            p.setFromTo(m_script.from, m_script.to);
        p.setCopyCount(m_script.copies);
        // The answers are already set on the printer when this says no, as with a user who changes
        // settings and then cancels.
        return m_script.accept;
    });
}

// Takes things down in the reverse order of init(), so that the controller is gone before the pane
// and settings it refers to, and the home folder goes last.
void TestCardPrinter::cleanup() {
    m_printer.reset();
    m_controller.reset();
    m_pane.reset();
    m_settings.reset();
    m_home.reset();
}

// Writes a home page with the contact's name on top and numbered lines below, then shows it. The
// line count steers the length: 120 lines take at least three pages, 3 lines fit on one. The theme
// is written before showContact(), which reads it.
void TestCardPrinter::showLongCard(int lines) {
    QByteArray page = "<body><h2>|~Field=Name|</h2>";
    for (int i = 1; i <= lines; ++i)
        page += "<p>Card line " + QByteArray::number(i) + "</p>";
    page += "</body>";
    m_home->addTheme(QStringLiteral("Default"), {{QStringLiteral("Home.htm"), page}});
    m_controller->showContact(&m_contact);
}

void TestCardPrinter::printsTheCardToPdfWithItsPages() {
    showLongCard(120);

    QVERIFY(printCard());

    QCOMPARE(m_script.calls, 1);
    // A lower bound, since the exact number of pages depends on the fonts of the machine.
    QVERIFY2(m_script.pageCount >= 3, qPrintable(QString::number(m_script.pageCount)));
    // The dialog opens with the whole card as its range, from 1 to the last page.
    QCOMPARE(m_script.offeredFrom, 1);
    QCOMPARE(m_script.offeredTo, m_script.pageCount);
    // During the dialog the document may carry another name; after printing, the fixed one is
    // back.
    QCOMPARE(m_printer->printer().docName(), QStringLiteral("Quorvin printing"));
    const QPageLayout layout = m_printer->printer().pageLayout();
    // init() sets no margins, so the 20 mm on each side come from CardPrinter.
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    // The count told to the dialog and the pages written must come from the same layout, or a
    // chosen range would hit the wrong pages.
    QCOMPARE(pdfPageCount(pdfPath()), m_script.pageCount);
    const QString text = pdfText(pdfPath());
    if (text.isNull()) {
        // Without pdftotext the size is the only sign that something was drawn on the pages.
        QVERIFY(QFileInfo(pdfPath()).size() > 3000);
    } else {
        QVERIFY(text.contains(QStringLiteral("Grace Hopper")));
        // The last line proves that the end of the card was not cut off.
        QVERIFY(text.contains(QStringLiteral("Card line 120")));
    }
}

void TestCardPrinter::printsAPageRange() {
    showLongCard(120);
    m_script.range = QPrinter::PageRange;
    m_script.from = 2;
    m_script.to = 3;

    QVERIFY(printCard());

    // Both ends are included: from 2 to 3 makes 3 - 2 + 1 = 2 pages.
    QCOMPARE(pdfPageCount(pdfPath()), 2);
    const QString text = pdfText(pdfPath());
    if (!text.isNull()) {
        QVERIFY(!text.contains(QStringLiteral("Grace Hopper"))); // the name is on page 1
        // No line number is checked, because fonts decide which lines land on page 2.
        QVERIFY(text.contains(QStringLiteral("Card line")));
    }
}

// The first row says no with a valid range. The other two say yes with a range that CardPrinter
// does not print, so they too must end without a file.
void TestCardPrinter::printsNothingWhenCancelledOrForAnotherRange_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QPrinter::PrintRange>("range");
    QTest::newRow("cancelled") << false << QPrinter::AllPages;
    QTest::newRow("selection") << true << QPrinter::Selection;
    QTest::newRow("current page") << true << QPrinter::CurrentPage;
}

void TestCardPrinter::printsNothingWhenCancelledOrForAnotherRange() {
    QFETCH(bool, accept);
    QFETCH(QPrinter::PrintRange, range);
    showLongCard(3);
    m_script.accept = accept;
    m_script.range = range;

    QVERIFY(!printCard());

    // The dialog did open, so it was its answer that stopped the printing and not an earlier
    // refusal.
    QCOMPARE(m_script.calls, 1);
    QVERIFY(!QFileInfo::exists(pdfPath()));
}

void TestCardPrinter::printsTheNotesOnTheNotesPage() {
    showLongCard(3);
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Prefers calls after six"));
    // The notes are stored in the contact in their saved form before the controller turns to the
    // notes page.
    m_contact.list(ListSlot::Notes) = NotesDocument::save(notes);
    m_controller->setCurrentPage(CardPages::kNotesPage);

    QVERIFY(printCard());

    QCOMPARE(m_script.pageCount, 1);
    QCOMPARE(pdfPageCount(pdfPath()), 1);
    const QString text = pdfText(pdfPath());
    if (!text.isNull()) {
        QVERIFY(text.contains(QStringLiteral("Prefers calls after six")));
        // The controller's current page decides what printRecordCard() prints, so the home page
        // shown before must not appear.
        QVERIFY(!text.contains(QStringLiteral("Card line")));
    }
}

void TestCardPrinter::reportsAPrinterThatFails() {
    showLongCard(3);
    // The folders do not exist, so the printer cannot create the file although the dialog was
    // accepted.
    m_script.outputFile = m_home->path(QStringLiteral("no/such/folder/card.pdf"));
    QSignalSpy failed(m_printer.get(), &CardPrinter::printingFailed);

    QVERIFY(!printCard());

    // One failure gives one signal, and its first argument is the message for the user.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
}

void TestCardPrinter::printerSetupPrintsNothing() {
    showLongCard(3);
    int setups = 0;
    // Counts the call and returns true, as if the user had accepted the setup. Even then no print
    // dialog may open and no file may appear.
    m_printer->setPageSetupDialog([&setups](QPrinter&) { return ++setups > 0; });

    m_printer->showPrinterSetup();

    QCOMPARE(setups, 1);
    QCOMPARE(m_script.calls, 0);
    QVERIFY(!QFileInfo::exists(pdfPath()));
}

void TestCardPrinter::printsTheFolderListWithItsHeaderOnEveryPage() {
    // 120 rows are enough to run past one page, which the repeated header needs to be seen.
    std::vector<ContactRecord> contacts(120);
    for (int i = 0; i < 120; ++i) {
        // The list's order: the last numbers first.
        ContactRecord& contact = contacts[i];
        // Padded to three digits and counted down: i = 0 gives "Contact 120", i = 119 gives
        // "Contact 001". The mail address below stays unpadded.
        contact.setText("Name", QStringLiteral("Contact %1").arg(120 - i, 3, 10, QChar(u'0')));
        contact.setText("DefEMailAddress", QStringLiteral("c%1@example.org").arg(120 - i));
        // The city column is filled from a home address entry, so each contact gets exactly one.
        ListEntry home(Layouts::addressEntry);
        home.setText("City", QStringLiteral("Uppsala"));
        contact.appendEntry(ListSlot::Home, home);
    }

    QVERIFY(m_printer->printFolderList(QStringLiteral("Friends"), pointersTo(contacts)));

    QVERIFY2(m_script.pageCount > 1, qPrintable(QString::number(m_script.pageCount)));
    QCOMPARE(pdfPageCount(pdfPath()), m_script.pageCount);
    const QStringList pages = pdfPages(pdfPath());
    if (pages.isEmpty())
        return; // no pdftotext
    QCOMPARE(pages.size(), m_script.pageCount);
    QVERIFY(pages.first().contains(QStringLiteral("Friends")));
    for (const QString& page : pages) {
        // The four headings must be on each page, while the folder's name is looked for on the
        // first page only.
        QVERIFY2(page.contains(QStringLiteral("Name")) && page.contains(QStringLiteral("E-mail")) &&
                     page.contains(QStringLiteral("Telephone")) && page.contains(QStringLiteral("City")),
                 qPrintable(page.left(300)));
    }
    const QString all = pages.join(QString());
    // The list is printed in the order it is given; sorting by name would put "Contact 001" first.
    QVERIFY(all.indexOf(QStringLiteral("Contact 120")) < all.indexOf(QStringLiteral("Contact 001")));
    // A row deep in the list, at i = 113. The leading "c" keeps c17 or c107 from matching.
    QVERIFY(all.contains(QStringLiteral("c7@example.org")));
    // One city for each contact: a row lost or printed twice at a page break would change the 120.
    QCOMPARE(all.count(QStringLiteral("Uppsala")), 120);
}

void TestCardPrinter::printsEachSelectedCardOnPaperOfItsOwn() {
    // Supplies the theme page that each selected contact is filled into; the contact shown on
    // screen is not among those printed.
    showLongCard(3);
    const std::vector<ContactRecord> contacts = {sampleContact(QStringLiteral("Ada Lovelace")),
                                                 sampleContact(QStringLiteral("Alan Turing")),
                                                 sampleContact(QStringLiteral("Edsger Dijkstra"))};

    QVERIFY(m_printer->printCards(*m_controller, pointersTo(contacts), QStringLiteral("Friends")));

    QCOMPARE(m_script.pageCount, 3);
    QCOMPARE(pdfPageCount(pdfPath()), 3);
    // With several contacts, the file takes the name passed in. A single contact gives its own
    // name instead, as offersAFileNamedAfterWhatIsPrinted() shows.
    QCOMPARE(QFileInfo(m_script.offeredFile).fileName(), QStringLiteral("Friends.pdf"));
    const QStringList pages = pdfPages(pdfPath());
    if (pages.isEmpty())
        return;
    QCOMPARE(pages.size(), 3);
    const QStringList names = {"Ada Lovelace", "Alan Turing", "Edsger Dijkstra"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(pages[i].contains(names[i]), qPrintable(pages[i]));
        // The card's last line stands on the same page as its name, so no card spills over to the
        // next sheet.
        QVERIFY(pages[i].contains(QStringLiteral("Card line 3")));
    }
}

void TestCardPrinter::printsADarkThemeInTheLightTheme() {
    // The light theme's card runs over several pages, the dark one's fits on one: the page count says
    // which was printed.
    showLongCard(120);
    // The dark colours are what make this theme unfit for paper; its single paragraph keeps it to
    // one page.
    m_home->addTheme(
        QStringLiteral("Night"),
        {{QStringLiteral("ProfileMain.htm"), "<body bgcolor=\"#1f2a33\" text=\"#e3e9ee\">x</body>"},
         {QStringLiteral("Home.htm"), "<body bgcolor=\"#1f2a33\" text=\"#e3e9ee\"><p>Dark card</p></body>"}});
    m_controller->setThemeName(QStringLiteral("Night"));
    // Makes sure the dark card really is on screen, since otherwise the checks below would prove
    // nothing.
    QVERIFY(m_pane->cardView()->toPlainText().contains(QStringLiteral("Dark card")));

    QVERIFY(printCard());
    QVERIFY2(m_script.pageCount >= 3, qPrintable(QString::number(m_script.pageCount)));
    // The second way of printing must swap the theme too. It writes to the same file, so the text
    // checked below comes from this printout.
    QVERIFY(m_printer->printCards(*m_controller, {&m_contact}, QStringLiteral("Friends")));
    QVERIFY2(m_script.pageCount >= 3, qPrintable(QString::number(m_script.pageCount)));

    const QString text = pdfText(pdfPath());
    if (!text.isNull()) {
        QVERIFY(text.contains(QStringLiteral("Card line 120")));
        QVERIFY(!text.contains(QStringLiteral("Dark card")));
    }
}

void TestCardPrinter::cardDocumentKeepsThePictures() {
    m_home->addTheme(QStringLiteral("Default"));
    CardTestHome::writePicture(m_home->themeFolder(QStringLiteral("Default")) + QStringLiteral("/images/dot.png"),
                               QColor(Qt::red));
    // The picture's path in the HTML is relative, so the document needs the page file to find the
    // "images" folder beside it.
    const QString pageFile = m_home->themeFolder(QStringLiteral("Default")) + QStringLiteral("/Home.htm");
    const QString html = QStringLiteral("<body><img src=\"images/dot.png\" width=\"8\" height=\"6\"></body>");

    const std::unique_ptr<QTextDocument> document =
        CardPrinter::cardDocument(PrintSheets::cardRun({html, html}), pageFile, {}, {});

    // The document has to hold the picture itself under the name used in the HTML, so that it can
    // be drawn later without the card view.
    const QImage picture =
        document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/dot.png"))).value<QImage>();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::red));
}

void TestCardPrinter::eachPrintedCardShowsItsContactsOwnPictures() {
    // A theme row of thumbnails, one line a picture, as the shipped themes write it.
    m_home->addTheme(
        QStringLiteral("Default"),
        {{QStringLiteral("Home.htm"), "<body><p>|~Field=Name|</p>\r\n"
                                      "<img src=\"contact-picture:\" width=\"16\" height=\"16\">\r\n</body>"}});
    const QString images = AppPaths::imagesFolder();
    CardTestHome::writePicture(images + QStringLiteral("/red.png"), Qt::red);
    CardTestHome::writePicture(images + QStringLiteral("/blue.png"), Qt::blue);
    std::vector<ContactRecord> contacts = {sampleContact(QStringLiteral("Ann")), sampleContact(QStringLiteral("Bob")),
                                           sampleContact(QStringLiteral("Cy"))};
    // Ann and Cy get pictures of different colours and Bob gets none, so a picture that strays to
    // the wrong card shows.
    contacts[0].appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("red.png")));
    contacts[2].appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("blue.png")));
    // Ann is the contact on screen; her picture must not turn up on the cards of the others.
    m_controller->showContact(&contacts[0]);

    const std::unique_ptr<QTextDocument> document = CardPrinter::cardsDocument(*m_controller, pointersTo(contacts));
    const QStringList sources = imageSources(*document);
    QVERIFY2(sources.size() == 3, qPrintable(sources.join(u' '))); // Bob, without pictures, has the single pass
    // A document keeps one resource for each name. The three cards share the same
    // "contact-picture:" source in the theme, so red here and blue on the third card can only come
    // out if each card's source is made its own.
    QCOMPARE(pictureColour(*document, sources[0]), QColor(Qt::red));
    QVERIFY2(pictureColour(*document, sources[1]) == QColor(), qPrintable(sources.join(u' '))); // nothing for Bob
    QCOMPARE(pictureColour(*document, sources[2]), QColor(Qt::blue));
}

// "All pages of the card": the twelve pages of one contact in the page list's order, each on paper of
// its own and each with the contact's picture.
void TestCardPrinter::printsAllPagesOfTheCardWithThePictures() {
    // The notes page is left out because its content comes from the contact and not from a theme
    // file. Page indexes start at 0, so index 0 reads "Page 1".
    QList<QPair<QString, QByteArray>> pages;
    for (const CardPage& page : CardPages::all())
        if (page.index != CardPages::kNotesPage)
            pages.append({CardPages::fileName(page.index),
                          "<body><p>Page " + QByteArray::number(page.index + 1) +
                              " of |~Field=Name|</p>\r\n<img src=\"contact-picture:\" width=\"16\" height=\"16\">\r\n"
                              "</body>"});
    m_home->addTheme(QStringLiteral("Default"), pages);
    CardTestHome::writePicture(AppPaths::imagesFolder() + QStringLiteral("/red.png"), Qt::red);
    m_contact.appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("red.png")));
    QTextDocument notes;
    // Worded like the theme pages, so that the loop at the end finds "Page 12" on the notes sheet
    // as well.
    notes.setHtml(QStringLiteral("<p>Page 12: the notes</p>"));
    m_contact.list(ListSlot::Notes) = NotesDocument::save(notes);
    m_controller->showContact(&m_contact);

    // The pictures are checked in the document first, as the PDF's text would not show them.
    const std::unique_ptr<QTextDocument> document = CardPrinter::allPagesDocument(*m_controller, m_contact);
    const QStringList sources = imageSources(*document);
    QCOMPARE(sources.size(), CardPages::kCount - 1); // the notes page shows no thumbnails
    for (const QString& source : sources)
        QCOMPARE(pictureColour(*document, source), QColor(Qt::red));

    QVERIFY(m_printer->printAllPages(*m_controller, m_contact));
    QCOMPARE(m_script.pageCount, CardPages::kCount);
    QCOMPARE(pdfPageCount(pdfPath()), CardPages::kCount);
    QCOMPARE(QFileInfo(m_script.offeredFile).fileName(), QStringLiteral("Grace Hopper.pdf"));
    const QStringList printed = pdfPages(pdfPath());
    if (printed.isEmpty())
        return;
    QCOMPARE(printed.size(), CardPages::kCount);
    // Sheet order follows the page list, with the notes on the last sheet.
    for (int page = 1; page <= CardPages::kCount; ++page)
        QVERIFY2(printed[page - 1].contains(QStringLiteral("Page %1").arg(page)), qPrintable(printed[page - 1]));
}

// A contact without notes gets no blank notes sheet at the end.
void TestCardPrinter::printsNoEmptyNotesPage() {
    m_home->addTheme(QStringLiteral("Default"), {{QStringLiteral("Home.htm"), "<body><p>|~Field=Name|</p></body>"}});
    QVERIFY(m_printer->printAllPages(*m_controller, m_contact));
    // Only the notes sheet is dropped; the other pages are printed whatever they contain.
    QCOMPARE(m_script.pageCount, CardPages::kCount - 1);
    QCOMPARE(pdfPageCount(pdfPath()), CardPages::kCount - 1);
}

void TestCardPrinter::offersAFileNamedAfterWhatIsPrinted() {
    showLongCard(3);
    QVERIFY(printCard());
    // The folder comes from the output file set in init(), and only the file name is replaced by
    // the contact's name.
    QCOMPARE(m_script.offeredFile, m_home->path(QStringLiteral("Grace Hopper.pdf")));

    // The next file is offered in the folder last printed to, "/" and all made a file name.
    QDir().mkpath(m_home->path(QStringLiteral("out")));
    // The folder is created beforehand, because printing into a missing one fails.
    m_script.outputFile = m_home->path(QStringLiteral("out/list.pdf"));
    QVERIFY(m_printer->printFolderList(QStringLiteral("Work/Clients"), {&m_contact}));
    // The offer is made before the user picks "out", so it still lies in the old folder.
    // "Work/Clients" becomes "Work_Clients", or the slash would be read as a folder.
    QCOMPARE(m_script.offeredFile, m_home->path(QStringLiteral("Grace Hopper.pdf"))
                                       .replace(QStringLiteral("Grace Hopper"), QStringLiteral("Work_Clients")));
    QVERIFY(m_printer->printCards(*m_controller, {&m_contact}, QStringLiteral("Friends")));
    // Now the folder of the last printout is used. With just one contact its name wins over the
    // "Friends" passed in.
    QCOMPARE(m_script.offeredFile, m_home->path(QStringLiteral("out/Grace Hopper.pdf")));
    QCOMPARE(m_printer->printer().docName(), QStringLiteral("Quorvin printing"));
}

void TestCardPrinter::namesTheDocumentForAPrinterWithoutAFile() {
    showLongCard(3);
    QPrinter& printer = m_printer->printer();
    // Clearing the file name comes before the switch of format, so that the printer is no longer
    // bound to a PDF.
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::NativeFormat);
    // QPrinter stays with PDF when the system has no native printing, and the case cannot be
    // tested there.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        QSKIP("no printing system here");
    // Cancelled on purpose, so that no sheet goes to a real printer.
    m_script.accept = false;

    QVERIFY(!printCard());

    // Without a file name to offer, the document's name carries the proposal, for instance to a
    // printer that saves files.
    QCOMPARE(m_script.offeredDocName, QStringLiteral("Grace Hopper.pdf"));
    // The name is put back even after a cancelled dialog.
    QCOMPARE(printer.docName(), QStringLiteral("Quorvin printing"));
}

void TestCardPrinter::saysWhereThePrintoutWent() {
    showLongCard(3);
    QSignalSpy printed(m_printer.get(), &CardPrinter::printed);
    m_script.accept = false;
    QVERIFY(!printCard());
    // A cancelled printout must not be announced; the same spy then counts the one that succeeds.
    QCOMPARE(printed.count(), 0);

    m_script.accept = true;
    QVERIFY(printCard());
    QCOMPARE(printed.count(), 1);
    // The leading space is part of the message.
    QCOMPARE(printed.first().first().toString(), QStringLiteral(" Printed to ") + pdfPath());
}

QTEST_MAIN(TestCardPrinter)
#include "tst_cardprinter.moc"
