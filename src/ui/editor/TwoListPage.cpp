/*
 * Builds a page from two list grids over the same editor context and hands focus and storing on to
 * them.
 */
#include "ui/editor/TwoListPage.h"

#include "core/contacts/ContactWorkCopy.h"
#include "ui/editor/ListGrid.h"

#include <QTreeView>
#include <QVBoxLayout>

TwoListPage::TwoListPage(const ListDescription& upper, const ListDescription& lower, EditorPageContext& context,
                         QWidget* parent)
    : EditorPage(context, parent) {
    m_upper = new ListGrid(upper, context);
    m_lower = new ListGrid(lower, context);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    // Equal stretch factors share the spare height evenly between both lists.
    layout->addWidget(m_upper, 1);
    layout->addWidget(m_lower, 1);
}

QWidget* TwoListPage::firstField() {
    return m_upper->view();
}

void TwoListPage::store() {
    m_upper->store();
    m_lower->store();
}
