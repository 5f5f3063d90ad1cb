/*
 * Lets the user pick a picture file in a Qt file dialog with a preview beside the list. standard
 * returns a function that builds and runs a new dialog on each call and gives back the chosen
 * path, or an empty string on cancel. An accepted choice goes through remember, so the next dialog
 * opens in the same folder.
 */
#include "ui/pictures/PictureDialog.h"

#include "core/pictures/PictureFile.h"
#include "core/settings/AppPaths.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

namespace PictureDialog {

namespace {

// Kept for this run only.
QString& startFolder() {
    // Returned by reference, so remember can assign to it.
    static QString folder;
    return folder;
}

QLabel* previewFor(QFileDialog& dialog) {
    auto* preview = new QLabel(&dialog);
    preview->setObjectName(QStringLiteral("picturePreview"));
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    // The label is the connection's context, so the handler goes away with it. A path that is not
    // a file, such as a folder, is not read.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        const PictureFile::Read picture =
            QFileInfo(path).isFile() ? PictureFile::read(path, {160, 160}) : PictureFile::Read{};
        // Scaling keeps the proportions and also enlarges: a 32 x 32 icon fills 160 x 160, while
        // 320 x 160 becomes 160 x 80.
        if (picture.ok())
            preview->setPixmap(QPixmap::fromImage(
                picture.image.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        else
            preview->setText(picture.error.isEmpty() ? QString() : QStringLiteral("No preview"));
    });
    return preview;
}

} // namespace

QString filter() {
    return QStringLiteral("All (*.png *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Portable Network Graphics (*.png);;"
                          "Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)");
}

void remember(const QString& chosenPath) {
    // Keeps the folder and drops the file name: C:/Pics/a.png leaves C:/Pics.
    startFolder() = QFileInfo(chosenPath).absolutePath();
}

Chooser standard(QWidget* parent) {
    return [parent](const QString& title) {
        QFileDialog dialog(parent, title, startFolder().isEmpty() ? AppPaths::dataFolder() : startFolder(), filter());
        dialog.setOption(QFileDialog::DontUseNativeDialog); // the preview needs Qt's own dialog
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("jpg"));
        dialog.setSizeGripEnabled(true);
        // The preview takes a new column after the last one and spans the existing rows: with 3
        // columns and 4 rows it sits in column 3, 4 rows high. If the layout is not a grid, the
        // dialog works without a preview.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(previewFor(dialog), 0, grid->columnCount(), grid->rowCount(), 1);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        const QString chosen = dialog.selectedFiles().first();
        remember(chosen);
        return chosen;
    };
}

} // namespace PictureDialog
