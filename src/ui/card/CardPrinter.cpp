#include "ui/card/CardPrinter.h"

#include "ui/card/NotesView.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"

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

const QString kJobTitle = QStringLiteral("Quorvin printing");

// Restores the normal cursor also when printing fails.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The resolution the document is laid out at without a paint device of its own.
qreal layoutDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi) || !screen)
        return 96;
    return qRound(screen->logicalDotsPerInchY());
}

// A copy of the shown document for the paper. The copy gets the pictures the view already answered,
// so it never looks for a picture file on its own.
std::unique_ptr<QTextDocument> paperCopy(const QTextDocument& shown) {
    std::unique_ptr<QTextDocument> copy(shown.clone());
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
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(CardPrinter::kMarginMillimetres, CardPrinter::kMarginMillimetres,
                                     CardPrinter::kMarginMillimetres, CardPrinter::kMarginMillimetres),
                           QPageLayout::Millimeter);
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scale = printer.resolution() / layoutDpi();
    copy.setPageSize(QSizeF(printable.width() / scale, printable.height() / scale));
}

} // namespace

CardPrinter::CardPrinter(QWidget* dialogParent, QObject* parent) : QObject(parent), m_dialogParent(dialogParent) {}

CardPrinter::~CardPrinter() = default;

QPrinter& CardPrinter::printer() {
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

bool CardPrinter::printRecordCard(const RecordCardPane& pane) {
    if (pane.isCardViewShown())
        return printDocument(*pane.cardView()->document());
    return printDocument(*pane.notesView()->document());
}

bool CardPrinter::printDocument(const QTextDocument& document) {
    QPrinter& paper = printer();
    const int pages = pageCount(document);
    paper.setPrintRange(QPrinter::AllPages);
    paper.setFromTo(1, pages);
    if (!askPrintDialog(pages))
        return false;
    if (paper.printRange() == QPrinter::AllPages)
        paper.setPageRanges({});
    else if (paper.printRange() != QPrinter::PageRange)
        return false;

    const WaitCursor wait;
    // The dialog may have changed the paper: lay the pages out again for it.
    const std::unique_ptr<QTextDocument> copy = paperCopy(document);
    layOutForPaper(*copy, paper);
    paper.setDocName(kJobTitle);
    copy->print(&paper);
    if (paper.printerState() == QPrinter::Error) {
        emit printingFailed(QStringLiteral("The record card could not be printed: the printer refused the job."));
        return false;
    }
    return true;
}

void CardPrinter::showPrinterSetup() {
    if (m_pageSetupDialog) {
        m_pageSetupDialog(printer());
        return;
    }
    QPageSetupDialog dialog(&printer(), m_dialogParent);
    dialog.exec();
}

void CardPrinter::showPrintDialogOnly() {
    printer().setPrintRange(QPrinter::AllPages);
    askPrintDialog(0);
}

bool CardPrinter::askPrintDialog(int pageCount) {
    if (m_printDialog)
        return m_printDialog(printer(), pageCount);
    QPrintDialog dialog(&printer(), m_dialogParent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}
