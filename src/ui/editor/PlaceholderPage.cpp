#include "ui/editor/PlaceholderPage.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& caption, EditorPageContext& context, QWidget* parent)
    : EditorPage(context, parent) {
    auto* note = new QLabel(
        QStringLiteral("The \"%1\" section cannot be edited in this version yet.\n"
                       "Its details are kept unchanged when you save the contact.")
            .arg(caption),
        this);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
}
