#pragma once

#include "ui/editor/EditorPage.h"

class ListGrid;
struct ListDescription;

// The "Family Members" section: the contact's children above and relatives below, each with the
// age worked out from the date of birth.
class FamilyMembersForm : public EditorPage {
    Q_OBJECT
public:
    FamilyMembersForm(EditorPageContext& context, QWidget* parent);
    void store() override;
    QWidget* firstField() override;

private:
    ListGrid* familyList(const ListDescription& description);

    ListGrid* m_children = nullptr;
    ListGrid* m_relatives = nullptr;
};
