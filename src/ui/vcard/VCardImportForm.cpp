/*
 * Shows what an import would add before anything is changed: the number of contacts, the target
 * folder and the first names. It works only from the finished preview, opens no file and leaves
 * the import to the caller once accepted.
 */
#include "ui/vcard/VCardImportForm.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

VCardImportForm::VCardImportForm(const QString& fileName, const VCardImport::Preview& preview,
                                 const QString& folderName, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("VCardImportForm"));
    setWindowTitle(QStringLiteral("Quorvin - Import from vCard"));
    auto* summary =
        new QLabel(QStringLiteral("%1 holds %2 %3. They will be added to the folder \"%4\".")
                       .arg(QFileInfo(fileName).fileName())
                       .arg(preview.count)
                       .arg(preview.count == 1 ? QStringLiteral("contact") : QStringLiteral("contacts"), folderName),
                   this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);

    auto* names = new QListWidget(this);
    names->setObjectName(QStringLiteral("names"));
    // The list can be shorter than the count above it, since the preview was limited to the first
    // names. A contact without a name still gets a row, so the rows match the cards.
    for (const QString& name : preview.firstNames)
        names->addItem(name.isEmpty() ? QStringLiteral("(no name)") : name);
    auto* namesLabel = new QLabel(QStringLiteral("&First contacts:"), this);
    // The buddy makes the label's Alt+F shortcut move the focus to the list.
    namesLabel->setBuddy(names);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the caption changes; the button keeps its accept role and still fires accepted().
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Import"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(preview.count > 0);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(namesLabel);
    layout->addWidget(names);
    layout->addWidget(buttons);
    resize(420, 360);
}
