/*
 * Shows the lines of a file in a list and keeps the code of the selected line when the dialog is
 * accepted. The OK button, Enter and a double click all end in accept(), which sets m_code before
 * QDialog::accept() closes the dialog. Cancelling leaves m_code untouched.
 */
#include "ui/editor/LookupCCForm.h"

#include "core/editor/DialingCodes.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

LookupCCForm::LookupCCForm(const QString& codesFile, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LookupCCForm"));
    setWindowTitle(QStringLiteral("Quorvin - Lookup Country Codes"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(410, 363);

    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("lb"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->addItems(DialingCodes::readFile(codesFile));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(ok, &QPushButton::clicked, this, &LookupCCForm::accept);
    connect(cancel, &QPushButton::clicked, this, &LookupCCForm::reject);
    // A double click or Enter on a line chooses it.
    connect(m_list, &QListWidget::itemActivated, this, &LookupCCForm::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Installing the layout makes the dialog the parent, and so the owner, of the list and buttons
    // created without one.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

void LookupCCForm::accept() {
    const QListWidgetItem* line = m_list->currentItem();
    // An empty list has no current item, and a current line can be deselected. Both give an empty
    // code while the dialog still ends as accepted, so callers must check for it.
    m_code = line && line->isSelected() ? DialingCodes::codeOf(line->text()) : QString();
    QDialog::accept();
}
