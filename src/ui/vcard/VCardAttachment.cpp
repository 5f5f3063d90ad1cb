/*
 * Carries out the two vCard commands of the File menu, from the first question to the closing
 * message. Export asks for the scope and then the file, builds the whole text in memory and writes
 * it in one step. Import needs a focused folder other than home, reads the file once, shows a
 * preview and then feeds the same bytes to the importer under a progress dialog. Both share one
 * remembered start folder, and cancelling a dialog before the work starts ends the command without
 * a message.
 */
#include "ui/vcard/VCardAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/settings/AppPaths.h"
#include "core/util/DayNumber.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"
#include "ui/common/CommandHost.h"
#include "ui/common/FileChooser.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/vcard/VCardExportForm.h"
#include "ui/vcard/VCardImportForm.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTreeView>

namespace {

const QString kFilter = QStringLiteral("vCard files (*.vcf *.vcard);;All files (*)");

// The folder of the last chosen vCard file, for this run only; the data root at first.
QString& startFolder() {
    // The static is returned by reference so that chooseFile() can assign to it. It is filled on
    // first use, not at program start, when the paths may not be ready to ask for.
    static QString folder;
    if (folder.isEmpty())
        folder = AppPaths::dataRoot();
    return folder;
}

// The chosen file, or an empty text when the user cancelled.
QString chooseFile(const FileChooser& chooser, const QString& title, FileChooser::Purpose purpose) {
    const QString chosen = chooser.choose({title, kFilter, QStringLiteral("vcf"), purpose, startFolder()});
    // Cancelling keeps the earlier folder; only a real choice moves it.
    if (!chosen.isEmpty())
        startFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

// Selected contacts and the focused folder both yield the focused folder alone; exportCommand()
// passes the difference on as a separate flag. Without a focused folder the list is empty. For the
// whole file the tree is walked from its first folder until next() gives null.
std::vector<const Folder*> foldersOf(const ContactDocument& document, VCardExportForm::Scope scope) {
    std::vector<const Folder*> folders;
    if (scope != VCardExportForm::Scope::WholeFile) {
        if (const Folder* focused = document.tree().focused())
            folders.push_back(focused);
        return folders;
    }
    for (const Folder* f = document.tree().first(); f; f = document.tree().next(f))
        folders.push_back(f);
    return folders;
}

void exportCommand(CommandHost& host, const FileChooser& chooser) {
    ContactDocument& document = host.document();
    // The contact list packs the focused folder, so its block and selection marks are current.
    document.collectHeldContacts();
    const Folder* focused = document.tree().focused();
    // The home folder counts as no folder here: the form then gets an empty name and its choice of
    // selected contacts is off.
    const bool inFolder = focused && !focused->record.isHome();
    VCardExportForm form(inFolder, inFolder ? focused->record.name() : QString(), host.window());
    if (form.exec() != QDialog::Accepted)
        return;
    const QString path = chooseFile(chooser, QStringLiteral("Export to vCard"), FileChooser::Purpose::Write);
    if (path.isEmpty())
        return;
    QByteArray out;
    VCardExport::Result result;
    {
        // The inner block ends the wait cursor before a message is shown.
        WaitCursor wait;
        result = VCardExport::appendFolders(out, foldersOf(document, form.scope()),
                                            form.scope() == VCardExportForm::Scope::SelectedContacts,
                                            AppPaths::imagesFolder());
        // The file is touched only when there is something to write, so a failed or empty export
        // leaves an existing file as it was. A write error goes into the same result, and the one
        // check below covers both stages.
        if (result.ok() && result.exported > 0)
            result.error = VCardExport::writeFile(path, out);
    }
    if (!result.ok())
        host.messages().notice(MessageKind::Error, QStringLiteral("Nothing was exported: %1").arg(result.error));
    else if (result.exported == 0)
        host.messages().notice(MessageKind::Information, QStringLiteral("There are no contacts to export."));
    else
        host.messages().notice(
            MessageKind::Information,
            QStringLiteral("%1 contacts were exported to %2.").arg(result.exported).arg(QFileInfo(path).fileName()));
}

QString importSummary(const VCardImport::Result& result, const QString& folderName) {
    // The folder name is filled in last, so a "%1" inside it is not taken for a place marker.
    QString text =
        QStringLiteral("%1 contacts were imported into the folder \"%2\".").arg(result.imported).arg(folderName);
    // A stopped import still reports what it added: after 12 contacts the text reads "The import
    // was stopped. 12 contacts were imported into..." and so on.
    if (result.cancelled)
        text = QStringLiteral("The import was stopped. ") + text;
    if (result.unplaced > 0)
        text += QStringLiteral(
                    "\n%1 values with no field of their own were kept with the contacts and go out again with them.")
                    .arg(result.unplaced);
    if (result.skippedLines > 0)
        text +=
            QStringLiteral("\n%1 lines of the file were not vCard data and were left out.").arg(result.skippedLines);
    return text;
}

VCardImport::Result runImport(CommandHost& host, Folder& folder, const QByteArray& data, int cards) {
    QProgressDialog progress(QStringLiteral("Importing contacts..."), QStringLiteral("Cancel"), 0, cards,
                             host.window());
    progress.setWindowTitle(QStringLiteral("Quorvin - Import from vCard"));
    // Blocks the host window while the document is being filled. For a modal progress dialog
    // setValue() also handles pending events, which is how a click on Cancel gets noticed during
    // the import.
    progress.setWindowModality(Qt::WindowModal);
    // A file with more cards than kProgressStep shows the dialog at once. For a smaller one the
    // delay is a million milliseconds, nearly 17 minutes, so in practice it does not appear.
    progress.setMinimumDuration(cards > VCardImport::kProgressStep ? 0 : 1000000);
    WaitCursor wait;
    // The importer calls back with the number of cards done, and a false return asks it to stop.
    return VCardImport::importInto(
        host.document(), folder, data, DayNumber::fromDate(QDate::currentDate()),
        [&progress](int done, qint64, qint64) {
            progress.setValue(done);
            return !progress.wasCanceled();
        },
        AppPaths::imagesFolder());
}

void importCommand(CommandHost& host, const FileChooser& chooser) {
    // Checked before any dialog opens, so the user does not pick a file only to learn that there
    // is no folder to receive it.
    Folder* folder = host.document().tree().focused();
    if (!folder || folder->record.isHome()) {
        host.messages().notice(MessageKind::Information,
                               QStringLiteral("Choose the folder the contacts go into first."));
        return;
    }
    const QString path = chooseFile(chooser, QStringLiteral("Import from vCard"), FileChooser::Purpose::Read);
    if (path.isEmpty())
        return;
    QString why;
    const QByteArray data = VCardImport::readFile(path, &why);
    // Failure is told by the reason, not by empty data: an empty file that reads well goes on to
    // the preview and is reported there as holding no vCard.
    if (!why.isEmpty()) {
        host.messages().notice(MessageKind::Error,
                               QStringLiteral("%1 cannot be read: %2").arg(QFileInfo(path).fileName(), why));
        return;
    }
    const VCardImport::Preview preview = VCardImport::preview(data, VCardImportForm::kShownNames);
    if (preview.count == 0) {
        host.messages().notice(
            MessageKind::Error,
            QStringLiteral("%1 holds no vCard, so there is nothing to import.").arg(QFileInfo(path).fileName()));
        return;
    }
    VCardImportForm form(path, preview, folder->record.name(), host.window());
    if (form.exec() != QDialog::Accepted)
        return;
    // The previewed card count becomes the upper end of the progress range.
    const VCardImport::Result result = runImport(host, *folder, data, preview.count);
    if (!result.ok()) {
        host.messages().notice(MessageKind::Error, result.error);
        return;
    }
    host.navigatorView()->viewport()->update();
    // Recorded once for the whole import, not per contact, and before the command state is
    // refreshed so that the refresh can take the change into account.
    host.document().recordChange(QStringLiteral("Import vCards"));
    host.refreshCommandState();
    host.messages().notice(MessageKind::Information, importSummary(result, folder->record.name()));
}

} // namespace

// The chooser is copied into both handlers, so the caller's object may go away. The host is held
// by reference and must outlive the connections, which end when its window is destroyed.
void attachVCard(CommandHost& host, QAction& exportVCard, QAction& importVCard, const FileChooser& chooser) {
    QObject::connect(&exportVCard, &QAction::triggered, host.window(),
                     [&host, chooser] { exportCommand(host, chooser); });
    QObject::connect(&importVCard, &QAction::triggered, host.window(),
                     [&host, chooser] { importCommand(host, chooser); });
}
