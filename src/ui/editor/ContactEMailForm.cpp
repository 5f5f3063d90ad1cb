/*
 * Sets up the two-list page over the e-mail and URL descriptions and gives the URL column its
 * commit rule.
 */
#include "ui/editor/ContactEMailForm.h"

#include "core/editor/UrlCellRule.h"
#include "ui/editor/ListGrid.h"

namespace {
constexpr int kUrlColumn = 3;
}

ContactEMailForm::ContactEMailForm(EditorPageContext& context, QWidget* parent)
    : TwoListPage(ListDescriptions::emails(), ListDescriptions::urls(), context, parent) {
    setObjectName(QStringLiteral("ContactEMailForm"));
    urls()->state().setCommitRule(kUrlColumn, UrlCellRule::commit);
}
