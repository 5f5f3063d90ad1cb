#include "ui/import/CsvExportAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/import/CsvExport.h"
#include "core/settings/AppPaths.h"
#include "core/vcard/VCardExport.h"
#include "ui/common/CommandHost.h"
#include "ui/common/FileChooser.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace {

// The focused folder, or every folder when a home folder (or none) is focused.
std::vector<const Folder*> foldersToExport(const FolderTree& tree) {
    const Folder* focused = tree.focused();
    if (focused && !focused->record.isHome())
        return {focused};
    std::vector<const Folder*> all;
    for (const Folder* f = tree.first(); f; f = tree.next(f))
        all.push_back(f);
    return all;
}

void exportCsvCommand(CommandHost& host, const FileChooser& chooser) {
    static QString startFolder = AppPaths::dataRoot(); // for this run: the folder of the last file chosen
    const QString path =
        chooser.choose({QStringLiteral("Export to CSV"), QStringLiteral("Comma Separated Values files (*.csv)"),
                        QStringLiteral("csv"), FileChooser::Purpose::Write, startFolder});
    if (path.isEmpty())
        return;
    startFolder = QFileInfo(path).absolutePath();
    ContactDocument& document = host.document();
    document.collectHeldContacts(); // the list's changes are in the tree
    QByteArray out;
    CsvExport::Result result;
    QString failed;
    {
        const WaitCursor wait;
        result = CsvExport::write(out, foldersToExport(document.tree()));
        if (result.ok())
            failed = VCardExport::writeFile(path, out);
    }
    if (!result.ok() || !failed.isEmpty()) {
        host.messages().notice(MessageKind::Error,
                               QStringLiteral("%1 was not written: %2")
                                   .arg(QDir::toNativeSeparators(path), failed.isEmpty() ? result.error : failed));
        return;
    }
    host.setStatusText(
        QStringLiteral("Exported %1 contacts to %2").arg(result.exported).arg(QFileInfo(path).fileName()));
}

} // namespace

void attachCsvExport(CommandHost& host, QAction& exportCsv, const FileChooser& chooser) {
    QObject::connect(&exportCsv, &QAction::triggered, host.window(),
                     [&host, chooser] { exportCsvCommand(host, chooser); });
}
