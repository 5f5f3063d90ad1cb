/*
 * Supplies a chooser that opens a modal Qt file dialog for each request and returns the chosen
 * path.
 */
#include "ui/common/FileChooser.h"

#include <QFileDialog>

FileChooser FileChooser::standard(QWidget* parent) {
    // The parent is captured as a plain pointer, so it must outlive the returned chooser.
    return {[parent](const Request& request) {
        QFileDialog dialog(parent, request.title, request.startFolder, request.nameFilter);
        const bool writing = request.purpose == Purpose::Write;
        dialog.setAcceptMode(writing ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Writing accepts a name that doesn't exist yet; reading insists on an existing file.
        dialog.setFileMode(writing ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(request.defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }};
}
