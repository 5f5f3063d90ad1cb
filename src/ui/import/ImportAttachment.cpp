#include "ui/import/ImportAttachment.h"

#include "core/document/ContactDocument.h"
#include "core/settings/AppPaths.h"
#include "ui/common/CommandHost.h"
#include "ui/common/FileChooser.h"
#include "ui/common/MessagePresenter.h"
#include "ui/import/ImportForm.h"

#include <QAction>
#include <QFileInfo>
#include <QTreeView>

namespace {

// The folder of the last chosen file, for this run only; the program's folder at first.
QString& startFolder() {
    static QString folder;
    return folder;
}

void importCsvCommand(CommandHost& host, const FileChooser& chooser) {
    if (startFolder().isEmpty())
        startFolder() = AppPaths::dataRoot();
    const QString chosen =
        chooser.choose({QStringLiteral("Import from CSV"), QStringLiteral("Comma Separated Values files (*.csv)"),
                        QStringLiteral("csv"), FileChooser::Purpose::Read, startFolder()});
    if (chosen.isEmpty())
        return;
    startFolder() = QFileInfo(chosen).absolutePath();
    ImportForm form(host.document(), host.messages(), host.window());
    const CsvPreview& preview = form.loadCsvPreview(chosen);
    if (preview.rows.isEmpty() && !preview.error.isEmpty()) {
        host.messages().notice(
            MessageKind::Error,
            QStringLiteral("%1 cannot be imported: %2").arg(QFileInfo(chosen).fileName(), preview.error));
        return;
    }
    if (form.exec() != QDialog::Accepted)
        return;
    host.navigatorView()->viewport()->update();
    host.document().recordChange(QStringLiteral("Import CSV"));
    host.refreshCommandState();
}

} // namespace

void attachImport(CommandHost& host, QAction& importCsv, const FileChooser& chooser) {
    QObject::connect(&importCsv, &QAction::triggered, host.window(),
                     [&host, chooser] { importCsvCommand(host, chooser); });
}
