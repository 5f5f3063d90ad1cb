/*
 * Supplies the modal dialogs behind the File commands. Open and save share one runner that differs
 * by mode, and the two password entries forward to the password form. The functions hold just the
 * parent pointer, so they must not be called once that widget is gone.
 */
#include "ui/shell/FileDialogs.h"

#include "ui/shell/InputForm.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

const char kFilter[] = "Lorq Quorvin file (*.qrv)";
const char kExtension[] = "qrv";

QString runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& startFolder) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setDirectory(startFolder);
    dialog.setNameFilter(QLatin1String(kFilter));
    dialog.setDefaultSuffix(QLatin1String(kExtension));
    dialog.setSizeGripEnabled(true);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setWindowTitle(QStringLiteral("Open a file"));
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile); // the overwrite question is the dialog's own
    }
    // Cancelling and an empty selection give the same result, an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

FileDialogs FileDialogs::standard(QWidget* parent) {
    FileDialogs dialogs;
    dialogs.chooseFileToOpen = [parent](const QString& startFolder) {
        return runFileDialog(parent, QFileDialog::AcceptOpen, startFolder);
    };
    dialogs.chooseFileToSave = [parent](const QString& startFolder) {
        return runFileDialog(parent, QFileDialog::AcceptSave, startFolder);
    };
    dialogs.changePassword = [parent](bool passwordInForce, bool showHints) {
        return InputForm::changePassword(parent, passwordInForce, showHints);
    };
    dialogs.askPassword = [parent](const ContactFile::PasswordRequest& request) {
        return InputForm::askPassword(parent, request);
    };
    return dialogs;
}

// An empty path stays empty, so a cancelled dialog does not turn into a bare extension. What
// counts is any text after the last dot: "friends" becomes "friends.qrv", while "friends.txt" and
// "v1.2" stay as they are.
QString FileDialogs::withDefaultExtension(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + QLatin1String(kExtension);
}
