#include "ui/editor/FamilyMembersForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/FamilyAge.h"
#include "core/editor/ListDescription.h"
#include "ui/editor/ListGrid.h"

#include <QTreeView>
#include <QVBoxLayout>

namespace {
constexpr int kAgeColumn = 4; // after the label, the name and the date of birth
} // namespace

FamilyMembersForm::FamilyMembersForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {
    setObjectName(QStringLiteral("FamilyMembersForm"));
    m_children = familyList(ListDescriptions::children());
    m_relatives = familyList(ListDescriptions::relatives());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->addWidget(m_children, 1);
    column->addWidget(m_relatives, 1);
    // Tab goes from one list to the other, not through their toolbars.
    QWidget::setTabOrder(m_children->view(), m_relatives->view());
}

ListGrid* FamilyMembersForm::familyList(const ListDescription& description) {
    auto* grid = new ListGrid(description, context());
    // Read at every paint, so an age follows a date of birth at once and is right on any day.
    grid->state().setDisplayRule(kAgeColumn,
                                 [](const ListEntry& row) { return FamilyAge::text(row, QDate::currentDate()); });
    grid->refresh();
    return grid;
}

QWidget* FamilyMembersForm::firstField() {
    return m_children;
}

void FamilyMembersForm::store() {
    m_children->store();
    m_relatives->store();
}
