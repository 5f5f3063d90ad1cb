/*
 * Turns record card pages, notes and contact lists into text documents and sends them to one
 * printer that is kept between jobs. Card runs are rendered page by page into a single HTML text
 * with a single picture list, loaded into a view that is never shown, and copied with their
 * pictures. Every job then passes through printDocument: count the pages, suggest a file name, ask
 * the user, lay out again for the chosen paper, print and report. The documents handed in are
 * never laid out themselves, only copies of them, so what is on screen stays as it is.
 */
#include "ui/card/CardPrinter.h"

#include "core/card/CardContactPictures.h"
#include "core/card/CardContext.h"
#include "core/card/CardPageRenderer.h"
#include "core/card/CardPages.h"
#include "core/card/NotesDocument.h"
#include "core/card/PrintOutput.h"
#include "core/card/PrintSheets.h"
#include "core/card/PrintStyle.h"
#include "core/model/ContactRecord.h"
#include "core/model/FocusedContactDetails.h"
#include "core/pictures/ImageEntries.h"
#include "core/settings/AppPaths.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"
#include "ui/common/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

namespace {

// The printer's document name is briefly replaced by a file name while the print dialog is open;
// printDocument puts this one back.
const QString kJobTitle = QStringLiteral("Quorvin printing");

// The resolution the document is laid out at without a paint device of its own.
qreal layoutDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi) || !screen)
        return 96;
    return qRound(screen->logicalDotsPerInchY());
}

// A copy of a document for the paper. The copy gets the pictures of the original (asking its view for
// any not yet answered), so it never looks for a picture file on its own.
std::unique_ptr<QTextDocument> paperCopy(const QTextDocument& shown) {
    std::unique_ptr<QTextDocument> copy(shown.clone());
    // An inline picture is a piece of text whose format carries the picture's name, so all
    // fragments of all blocks are visited, those in table cells included. A name met twice just
    // stores the same picture again.
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            copy->addResource(QTextDocument::ImageResource, name, shown.resource(QTextDocument::ImageResource, name));
        }
    }
    return copy;
}

// Lays the copy out in pages of the printer's printable area (the paper less its margins).
void layOutForPaper(QTextDocument& copy, QPrinter& printer) {
    // In full-page mode the paint rectangle would cover the margins too, so the mode is switched
    // off before the rectangle is read.
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(CardPrinter::kMarginMillimetres, CardPrinter::kMarginMillimetres,
                                     CardPrinter::kMarginMillimetres, CardPrinter::kMarginMillimetres),
                           QPageLayout::Millimeter);
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    // Converts printer dots to layout units. On A4 at 1200 dpi, 20 mm margins leave about 8031 by
    // 12141 dots; with a layout at 96 dpi the scale is 12.5 and the page becomes about 642 by 971
    // units. Setting a page size also fixes the page breaks, so the pages counted are the pages
    // printed.
    const qreal scale = printer.resolution() / layoutDpi();
    copy.setPageSize(QSizeF(printable.width() / scale, printable.height() / scale));
}

// A printer with a file name writes that file, whatever its output format.
QString outputFileOf(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() ? QString() : QFileInfo(printer.outputFileName()).absoluteFilePath();
}

QString failureText(const QPrinter& printer) {
    // A file name decides the wording, because a job written to a file can fail without any
    // printer being involved.
    const QString file = outputFileOf(printer);
    if (!file.isEmpty())
        return QStringLiteral("Nothing was printed: the file \"%1\" could not be written.").arg(file);
    return QStringLiteral("Nothing was printed: the printer \"%1\" refused the job.").arg(printer.printerName());
}

// The contact's notes as HTML, for a run of notes pages.
QString notesHtml(const ContactRecord& contact) {
    QTextDocument notes;
    NotesDocument::load(contact.list(ListSlot::Notes), notes);
    return notes.toHtml();
}

// Whether the notes hold any text: a run of all pages leaves out an empty notes page, not a blank sheet.
bool hasNotes(const ContactRecord& contact) {
    QTextDocument notes;
    NotesDocument::load(contact.list(ListSlot::Notes), notes);
    // Notes made up only of spaces and line breaks count as empty.
    return !notes.toPlainText().trimmed().isEmpty();
}

} // namespace

CardPrinter::CardPrinter(QWidget* dialogParent, QObject* parent) : QObject(parent), m_dialogParent(dialogParent) {}

CardPrinter::~CardPrinter() = default;

QPrinter& CardPrinter::printer() {
    // Created on first use, so no printer is set up until something needs one.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setDocName(kJobTitle);
        m_printer->setPageMargins(
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter);
    }
    return *m_printer;
}

int CardPrinter::pageCount(const QTextDocument& document) {
    const std::unique_ptr<QTextDocument> copy = paperCopy(document);
    layOutForPaper(*copy, printer());
    return copy->pageCount();
}

std::unique_ptr<QTextDocument> CardPrinter::cardDocument(const QString& html, const QString& pageFile,
                                                         const QStringList& pictures, const QString& imagesFolder) {
    // A view that is never shown answers the pictures exactly as the card on screen does.
    RecordCardView view;
    // The folder and the picture list go in before the page that refers to them.
    view.setImagesFolder(imagesFolder);
    view.setContactPictures(pictures);
    view.showPage({true, html, pageFile});
    // The view and its document end with this function, so the copy takes its pictures while the
    // view can still answer for them.
    return paperCopy(*view.document());
}

bool CardPrinter::printRecordCard(const RecordCardPane& pane, const RecordCardController& card,
                                  const ContactRecord& contact) {
    // When the notes are shown, their live document is printed as it stands in the view; a card
    // page is rendered anew from the contact instead.
    if (!pane.isCardViewShown())
        return printDocument(*pane.notesView()->document(), contact.text("Name"));
    return printCardPages(card, {&contact}, contact.text("Name"));
}

bool CardPrinter::printAllPages(const RecordCardController& card, const ContactRecord& contact) {
    return printDocument(*allPagesDocument(card, contact), contact.text("Name"));
}

bool CardPrinter::printCards(const RecordCardController& card, const std::vector<const ContactRecord*>& contacts,
                             const QString& title) {
    // Nothing selected means no dialog at all.
    if (contacts.empty())
        return false;
    return printCardPages(card, contacts, contacts.size() == 1 ? contacts.front()->text("Name") : title);
}

bool CardPrinter::printCardPages(const RecordCardController& card, const std::vector<const ContactRecord*>& contacts,
                                 const QString& title) {
    return printDocument(*cardsDocument(card, contacts), title);
}

std::unique_ptr<QTextDocument> CardPrinter::cardsDocument(const RecordCardController& card,
                                                          const std::vector<const ContactRecord*>& contacts) {
    std::vector<PrintedPage> run;
    // The page number comes from the card on screen, so every contact is printed on the page the
    // user is looking at.
    for (const ContactRecord* contact : contacts)
        run.push_back({contact, card.currentPage()});
    return runDocument(card, run);
}

std::unique_ptr<QTextDocument> CardPrinter::allPagesDocument(const RecordCardController& card,
                                                             const ContactRecord& contact) {
    std::vector<PrintedPage> run;
    for (const CardPage& page : CardPages::all())
        if (page.index != CardPages::kNotesPage || hasNotes(contact))
            run.push_back({&contact, page.index});
    return runDocument(card, run);
}

std::unique_ptr<QTextDocument> CardPrinter::runDocument(const RecordCardController& card,
                                                        const std::vector<PrintedPage>& run) {
    const QString themesFolder = AppPaths::themesFolder();
    // The theme and settings are read once, so all pages of a run look alike.
    const QString theme = PrintStyle::themeFor(themesFolder, card.themeName());
    const CardSettings settings = card.cardSettings();
    QStringList pages;
    QString pageFile;
    // Every page's pictures in one list, each page's numbers moved past the pages before it; a slot a
    // page numbers beyond its contact's pictures stays empty and shows nothing.
    QStringList pictures;
    for (const auto& [contact, index] : run) {
        if (index == CardPages::kNotesPage) {
            pages << notesHtml(*contact);
            // Notes pages add nothing to the picture list and leave the numbering of later pages
            // untouched.
            continue;
        }
        // Fresh for each entry, so no details carry over from the contact before.
        FocusedContactDetails details;
        details.load(*contact);
        const RenderedCardPage page =
            CardPageRenderer::render(themesFolder, theme, index, {*contact, details, settings});
        // One path serves the whole run: that of the last page found, or an empty one if none was.
        if (page.found)
            pageFile = page.pageFilePath;
        int usedNumbers = 0;
        // The offset is the list's length before this page's own pictures are added. If the first
        // page uses three numbers but its contact has two pictures, one empty name is added and
        // the second page is shifted by 3. If the contact has five pictures and the page uses two,
        // all five are added and the shift is 5.
        pages << CardContactPictures::shifted(CardContactPictures::numbered(page.html),
                                              static_cast<int>(pictures.size()), &usedNumbers);
        QStringList own = ImageEntries::storedNames(contact->entries(ListSlot::Images));
        while (own.size() < usedNumbers)
            own << QString();
        pictures << own;
    }
    return cardDocument(PrintSheets::cardRun(pages), pageFile, pictures, settings.imagesFolder);
}

bool CardPrinter::printFolderList(const QString& folderName, const std::vector<const ContactRecord*>& contacts) {
    std::vector<PrintSheets::ListRow> rows;
    rows.reserve(contacts.size());
    // An empty folder is not turned away here; its list still goes to the print dialog.
    for (const ContactRecord* contact : contacts)
        rows.push_back(PrintSheets::rowOf(*contact));
    QTextDocument document;
    document.setHtml(PrintSheets::folderList(folderName, rows));
    return printDocument(document, folderName);
}

bool CardPrinter::printDocument(const QTextDocument& document, const QString& title) {
    QPrinter& paper = printer();
    const int pages = pageCount(document);
    // The printer remembers the range of the previous job, so each job starts again from all
    // pages.
    paper.setPrintRange(QPrinter::AllPages);
    paper.setFromTo(1, pages);
    suggestOutputFile(title);
    const bool chosen = askPrintDialog(pages);
    // Restored before the cancel check, so a cancelled dialog does not leave the suggested file
    // name behind as the job title.
    paper.setDocName(kJobTitle);
    if (!chosen)
        return false;
    // Drops the range set before the dialog. If the document took 3 pages then and takes 5 on the
    // paper chosen in the dialog, a kept range of 1 to 3 would lose the last two. Choices other
    // than all pages or a page range, such as a selection, end the job.
    if (paper.printRange() == QPrinter::AllPages)
        paper.setPageRanges({});
    else if (paper.printRange() != QPrinter::PageRange)
        return false;

    const WaitCursor wait;
    // The dialog may have changed the paper: lay the pages out again for it.
    const std::unique_ptr<QTextDocument> copy = paperCopy(document);
    layOutForPaper(*copy, paper);
    copy->print(&paper);
    if (paper.printerState() == QPrinter::Error) {
        emit printingFailed(failureText(paper));
        return false;
    }
    const QString file = outputFileOf(paper);
    // Only a job that succeeded and went to a file changes the folder offered next time.
    if (!file.isEmpty())
        m_outputFolder = QFileInfo(file).absolutePath();
    emit printed(PrintOutput::statusText(file, paper.printerName()));
    return true;
}

void CardPrinter::suggestOutputFile(const QString& title) {
    QPrinter& paper = printer();
    if (paper.outputFileName().isEmpty() && paper.outputFormat() == QPrinter::NativeFormat) {
        // A printer without a file: the dialog names the file it offers after the document. The name
        // ends in ".pdf" so that the dialog takes all of it, dots and all.
        paper.setDocName(PrintOutput::fileName(title));
        return;
    }
    // The folder last printed to comes first, then the folder of the file already set on the
    // printer, then the home folder.
    QString folder = m_outputFolder;
    if (folder.isEmpty() && !paper.outputFileName().isEmpty())
        folder = QFileInfo(paper.outputFileName()).absolutePath();
    if (folder.isEmpty())
        folder = QDir::homePath();
    paper.setOutputFileName(PrintOutput::suggestedPath(title, folder));
}

void CardPrinter::showPrinterSetup() {
    // Works on the kept printer, so the paper chosen here applies to the next job. The margins do
    // not depend on it: layOutForPaper sets them again for each layout.
    if (m_pageSetupDialog) {
        m_pageSetupDialog(printer());
        return;
    }
    QPageSetupDialog dialog(&printer(), m_dialogParent);
    dialog.exec();
}

bool CardPrinter::askPrintDialog(int pageCount) {
    // A dialog put in by setPrintDialog replaces the modal one completely, including its options
    // and page limits.
    if (m_printDialog)
        return m_printDialog(printer(), pageCount);
    QPrintDialog dialog(&printer(), m_dialogParent);
    // This replaces the default options, and neither a selection nor the current page is among
    // them.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}
