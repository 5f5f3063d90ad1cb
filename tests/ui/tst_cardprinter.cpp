#include "CardTestSupport.h"

#include "core/card/CardPages.h"
#include "core/card/NotesDocument.h"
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
#include <QTextDocument>

Q_DECLARE_METATYPE(QPrinter::PrintRange)

namespace {

// What the print dialog stand-in saw and answers.
struct DialogScript {
    bool accept = true;
    QPrinter::PrintRange range = QPrinter::AllPages;
    int from = 0;
    int to = 0;
    int copies = 1;
    // seen
    int calls = 0;
    int pageCount = -1;
    int offeredFrom = -1;
    int offeredTo = -1;
};

int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// The PDF's text when pdftotext is at hand; a null string when it is not.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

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
    void setupAndDialogOnlyItemsPrintNothing();

private:
    void showLongCard(int lines);
    QString pdfPath() const { return m_home->path(QStringLiteral("card.pdf")); }

    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<RecordCardPane> m_pane;
    std::unique_ptr<RecordCardController> m_controller;
    std::unique_ptr<CardPrinter> m_printer;
    ContactRecord m_contact;
    DialogScript m_script;
};

void TestCardPrinter::init() {
    m_home = std::make_unique<CardTestHome>();
    m_settings = std::make_unique<SettingsStore>();
    m_settings->themeName = QStringLiteral("Default");
    m_pane = std::make_unique<RecordCardPane>();
    m_pane->resize(500, 300);
    m_controller = std::make_unique<RecordCardController>(*m_pane, *m_settings);
    m_contact = sampleContact(QStringLiteral("Grace Hopper"));
    m_controller->setFocusedContactSource([this] { return &m_contact; });
    m_script = DialogScript();

    m_printer = std::make_unique<CardPrinter>(nullptr);
    QPrinter& printer = m_printer->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath());
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(300);
    m_printer->setPrintDialog([this](QPrinter& p, int pageCount) {
        ++m_script.calls;
        m_script.pageCount = pageCount;
        m_script.offeredFrom = p.fromPage();
        m_script.offeredTo = p.toPage();
        p.setPrintRange(m_script.range);
        if (m_script.range == QPrinter::PageRange)
            p.setFromTo(m_script.from, m_script.to);
        p.setCopyCount(m_script.copies);
        return m_script.accept;
    });
}

void TestCardPrinter::cleanup() {
    m_printer.reset();
    m_controller.reset();
    m_pane.reset();
    m_settings.reset();
    m_home.reset();
}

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

    QVERIFY(m_printer->printRecordCard(*m_pane));

    QCOMPARE(m_script.calls, 1);
    QVERIFY2(m_script.pageCount >= 3, qPrintable(QString::number(m_script.pageCount)));
    QCOMPARE(m_script.offeredFrom, 1);
    QCOMPARE(m_script.offeredTo, m_script.pageCount);
    QCOMPARE(m_printer->printer().docName(), QStringLiteral("Quorvin printing"));
    const QPageLayout layout = m_printer->printer().pageLayout();
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    QCOMPARE(pdfPageCount(pdfPath()), m_script.pageCount);
    const QString text = pdfText(pdfPath());
    if (text.isNull()) {
        QVERIFY(QFileInfo(pdfPath()).size() > 3000);
    } else {
        QVERIFY(text.contains(QStringLiteral("Grace Hopper")));
        QVERIFY(text.contains(QStringLiteral("Card line 120")));
    }
}

void TestCardPrinter::printsAPageRange() {
    showLongCard(120);
    m_script.range = QPrinter::PageRange;
    m_script.from = 2;
    m_script.to = 3;

    QVERIFY(m_printer->printRecordCard(*m_pane));

    QCOMPARE(pdfPageCount(pdfPath()), 2);
    const QString text = pdfText(pdfPath());
    if (!text.isNull()) {
        QVERIFY(!text.contains(QStringLiteral("Grace Hopper"))); // the name is on page 1
        QVERIFY(text.contains(QStringLiteral("Card line")));
    }
}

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

    QVERIFY(!m_printer->printRecordCard(*m_pane));

    QCOMPARE(m_script.calls, 1);
    QVERIFY(!QFileInfo::exists(pdfPath()));
}

void TestCardPrinter::printsTheNotesOnTheNotesPage() {
    showLongCard(3);
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Prefers calls after six"));
    m_contact.list(ListSlot::Notes) = NotesDocument::save(notes);
    m_controller->setCurrentPage(CardPages::kNotesPage);

    QVERIFY(m_printer->printRecordCard(*m_pane));

    QCOMPARE(m_script.pageCount, 1);
    QCOMPARE(pdfPageCount(pdfPath()), 1);
    const QString text = pdfText(pdfPath());
    if (!text.isNull()) {
        QVERIFY(text.contains(QStringLiteral("Prefers calls after six")));
        QVERIFY(!text.contains(QStringLiteral("Card line")));
    }
}

void TestCardPrinter::reportsAPrinterThatFails() {
    showLongCard(3);
    m_printer->printer().setOutputFileName(m_home->path(QStringLiteral("no/such/folder/card.pdf")));
    QSignalSpy failed(m_printer.get(), &CardPrinter::printingFailed);

    QVERIFY(!m_printer->printRecordCard(*m_pane));

    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
}

void TestCardPrinter::setupAndDialogOnlyItemsPrintNothing() {
    showLongCard(3);
    int setups = 0;
    m_printer->setPageSetupDialog([&setups](QPrinter&) { return ++setups > 0; });

    m_printer->showPrinterSetup();
    m_printer->showPrintDialogOnly();

    QCOMPARE(setups, 1);
    QCOMPARE(m_script.calls, 1);
    QVERIFY(!QFileInfo::exists(pdfPath()));
}

QTEST_MAIN(TestCardPrinter)
#include "tst_cardprinter.moc"
