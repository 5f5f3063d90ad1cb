/*
 * Sets up the two-list page over the telephone and ICQ descriptions and adds a row command that
 * writes a dialing code picked in a dialog into the focused telephone row.
 */
#include "ui/editor/ContactTelForm.h"

#include "core/settings/AppPaths.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/LookupCCForm.h"
#include "ui/resources/Icons.h"

#include <QAction>

namespace {
constexpr int kCountryCodeColumn = 3;
constexpr int kLookupImage = 65;
} // namespace

ContactTelForm::ContactTelForm(EditorPageContext& context, QWidget* parent)
    : TwoListPage(ListDescriptions::telephone(), ListDescriptions::icq(), context, parent) {
    setObjectName(QStringLiteral("ContactTelForm"));
    QAction* lookup =
        telephones()->addRowCommand(QStringLiteral("LookupCountryCode"), QStringLiteral("Lookup Country Code"),
                                    QStringLiteral("Lookup Country Dialing Codes"), Icons::listImage(kLookupImage));
    connect(lookup, &QAction::triggered, this, &ContactTelForm::lookUpCountryCode);
}

void ContactTelForm::lookUpCountryCode() {
    const int row = telephones()->focusedRow();
    if (row < 0)
        return;
    // An edit still open in the grid is ended before the dialog, so that the chosen code is
    // written after it.
    telephones()->commitActiveEdit();
    // The file is read afresh each time, so a code list changed meanwhile shows at once.
    LookupCCForm dialog(AppPaths::dialingCodesFile(), this);
    // Cancelling the dialog leaves the cell as it was.
    if (dialog.exec() == QDialog::Accepted)
        telephones()->setCell(row, kCountryCodeColumn, dialog.code());
}
