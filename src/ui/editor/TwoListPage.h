#pragma once

#include "ui/editor/EditorPage.h"

class ListGrid;
struct ListDescription;

// A page of two lists, one above the other; the upper one takes the focus when the page is shown.
// Closing the page stores both.
class TwoListPage : public EditorPage {
    Q_OBJECT
public:
    TwoListPage(const ListDescription& upper, const ListDescription& lower, EditorPageContext& context,
                QWidget* parent);
    void store() override;
    QWidget* firstField() override;

    ListGrid* upper() const { return m_upper; }
    ListGrid* lower() const { return m_lower; }

private:
    ListGrid* m_upper = nullptr;
    ListGrid* m_lower = nullptr;
};
