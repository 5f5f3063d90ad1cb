#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;
class QWidget;
class RecordCardPane;

// The File menu's printing: "Print Contact Record Card" lays the card view's page (on the notes page,
// the notes) out anew on paper with 20 mm margins and prints all pages or a range of them under the job
// title "Quorvin printing"; "Printer setup" opens the printer setup; "Print all Contacts in selected
// folder" and "Print selected contacts" open the print dialog and print nothing.
class CardPrinter : public QObject {
    Q_OBJECT
public:
    static constexpr double kMarginMillimetres = 20;

    // Shows the print dialog for a card of `pageCount` pages, the printer set to offer pages 1 to
    // pageCount; true when the user chose to print. Tests put their own in place of the modal dialog.
    using PrintDialog = std::function<bool(QPrinter& printer, int pageCount)>;
    // Shows the printer setup; true when accepted.
    using PageSetupDialog = std::function<bool(QPrinter& printer)>;

    explicit CardPrinter(QWidget* dialogParent, QObject* parent = nullptr);
    ~CardPrinter() override;

    void setPrintDialog(PrintDialog dialog) { m_printDialog = std::move(dialog); }
    void setPageSetupDialog(PageSetupDialog dialog) { m_pageSetupDialog = std::move(dialog); }

    // The printer kept between the commands, so the setup's choices hold for the next print.
    QPrinter& printer();

    // "Print Contact Record Card": prints what the pane shows. False when nothing was printed (dialog
    // cancelled, a range that is not a page range, or the printer failed: see printingFailed).
    bool printRecordCard(const RecordCardPane& pane);
    // Prints a document as the card is printed.
    bool printDocument(const QTextDocument& document);
    void showPrinterSetup();
    // "Print all Contacts in selected folder" and "Print selected contacts".
    void showPrintDialogOnly();

    // The number of paper pages the document takes on the printer's paper.
    int pageCount(const QTextDocument& document);

signals:
    // The printer or the printing system refused the job; the text says so, for the error display.
    void printingFailed(const QString& message);

private:
    bool askPrintDialog(int pageCount);

    QWidget* m_dialogParent;
    std::unique_ptr<QPrinter> m_printer;
    PrintDialog m_printDialog;
    PageSetupDialog m_pageSetupDialog;
};
