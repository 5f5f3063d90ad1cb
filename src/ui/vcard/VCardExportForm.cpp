/*
 * Asks which contacts to export through three radio buttons that share one parent and so exclude
 * each other. The constructor always ticks one of them, and scope() turns the ticked button into a
 * value, also after the dialog has closed.
 */
#include "ui/vcard/VCardExportForm.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

// The minimum width is the larger of the layout's own and the title's width times 3/2 plus 140: a
// title 200 pixels wide asks for 440.
VCardExportForm::VCardExportForm(bool hasSelection, const QString& folderName, QWidget* parent)
    : QDialog(parent), m_selected(new QRadioButton(QStringLiteral("&Selected contacts"), this)),
      m_folder(new QRadioButton(QStringLiteral("All contacts of the &folder \"%1\"").arg(folderName), this)),
      m_file(new QRadioButton(QStringLiteral("All contacts of the &whole file"), this)) {
    setObjectName(QStringLiteral("VCardExportForm"));
    setWindowTitle(QStringLiteral("Quorvin - Export to vCard"));
    m_selected->setObjectName(QStringLiteral("selectedContacts"));
    m_folder->setObjectName(QStringLiteral("focusedFolder"));
    m_file->setObjectName(QStringLiteral("wholeFile"));
    // Without a selection the folder choice is ticked instead, so the form never opens with a
    // disabled button as its answer.
    m_selected->setEnabled(hasSelection);
    (hasSelection ? m_selected : m_folder)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Write these contacts to a vCard file:"), this));
    layout->addWidget(m_selected);
    layout->addWidget(m_folder);
    layout->addWidget(m_file);
    layout->addStretch();
    layout->addWidget(buttons);
    // Wide enough that the window manager's title bar shows the whole title beside its buttons.
    setMinimumWidth(std::max(minimumSizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 140));
}

// The whole file is the remaining case and is not tested for itself.
VCardExportForm::Scope VCardExportForm::scope() const {
    if (m_selected->isChecked())
        return Scope::SelectedContacts;
    return m_folder->isChecked() ? Scope::FocusedFolder : Scope::WholeFile;
}
