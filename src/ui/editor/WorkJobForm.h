#pragma once

#include "ui/editor/EditorPage.h"

#include <string_view>
#include <vector>

class MultiEdit;

// The "Work - Job" section: position, co-workers and working times, each a free text of the contact.
class WorkJobForm : public EditorPage {
    Q_OBJECT
public:
    WorkJobForm(EditorPageContext& context, QWidget* parent);
    void store() override;
    QWidget* firstField() override;

private:
    struct Binding {
        std::string_view field;
        MultiEdit* edit;
    };
    std::vector<Binding> m_fields;
};
