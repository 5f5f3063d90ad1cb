#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class ContactRecord;
class QPrinter;
class QTextDocument;
class QWidget;
class RecordCardController;
class RecordCardPane;

// The File menu's printing, laid out anew on paper with 20 mm margins, all pages or a range of them,
// under the job title "Quorvin printing", always in a light style (a dark theme on screen prints in
// the "Default" theme):
// - "Print Contact Record Card": the focused contact's card on the page the view shows (on the notes
//   page, the notes);
// - "Print all pages of the card": the focused contact's twelve card pages, each on new paper (the
//   notes page only when there are notes);
// - "Print selected contacts": the same page of every selected contact, each card on new paper;
// - "Print all Contacts in selected folder": the folder's contacts as a list of names, e-mail
//   addresses, telephone numbers and cities, its column captions on every paper page.
// The print dialog offers to write a PDF named after the contact or the folder, in the folder last
// printed to. What was printed, and where to, is told by `printed`.
class CardPrinter : public QObject {
    Q_OBJECT
public:
    static constexpr double kMarginMillimetres = 20;

    // Shows the print dialog for a printout of `pageCount` pages, the printer set to offer pages 1 to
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

    // Each returns false when nothing was printed (dialog cancelled, a range that is not a page
    // range, or the printer failed: see printingFailed).
    bool printRecordCard(const RecordCardPane& pane, const RecordCardController& card, const ContactRecord& contact);
    bool printAllPages(const RecordCardController& card, const ContactRecord& contact);
    // One card is offered as a PDF under its contact's name, several under `title` (the folder's).
    bool printCards(const RecordCardController& card, const std::vector<const ContactRecord*>& contacts,
                    const QString& title);
    bool printFolderList(const QString& folderName, const std::vector<const ContactRecord*>& contacts);
    // Prints a document as the card is printed; a PDF is offered under `title`.
    bool printDocument(const QTextDocument& document, const QString& title);
    void showPrinterSetup();

    // The number of paper pages the document takes on the printer's paper.
    int pageCount(const QTextDocument& document);

    // The document a card run is printed from: the HTML of card pages rendered from `pageFile`, its
    // pictures answered as the card view answers them.
    static std::unique_ptr<QTextDocument> cardDocument(const QString& html, const QString& pageFile,
                                                       const QStringList& pictures, const QString& imagesFolder);
    // The card's current page of each contact, one after another, each with its own pictures.
    static std::unique_ptr<QTextDocument> cardsDocument(const RecordCardController& card,
                                                        const std::vector<const ContactRecord*>& contacts);
    // Every page of one contact's card, in the order of the page list, each with the contact's pictures;
    // the notes page when the contact has notes.
    static std::unique_ptr<QTextDocument> allPagesDocument(const RecordCardController& card,
                                                           const ContactRecord& contact);

signals:
    // The printer or the printing system refused the job; the text says so, for the error display.
    void printingFailed(const QString& message);
    // Something was printed; the text says where to, for the status bar.
    void printed(const QString& statusText);

private:
    struct PrintedPage {
        const ContactRecord* contact;
        int page; // a card page's index (CardPages)
    };
    // The card pages of a run, one after another, each on new paper.
    static std::unique_ptr<QTextDocument> runDocument(const RecordCardController& card,
                                                      const std::vector<PrintedPage>& run);
    bool askPrintDialog(int pageCount);
    // Offers "<title>.pdf" in the folder last printed to as the dialog's file.
    void suggestOutputFile(const QString& title);
    bool printCardPages(const RecordCardController& card, const std::vector<const ContactRecord*>& contacts,
                        const QString& title);

    QWidget* m_dialogParent;
    std::unique_ptr<QPrinter> m_printer;
    PrintDialog m_printDialog;
    PageSetupDialog m_pageSetupDialog;
    QString m_outputFolder; // where the last PDF went
};
