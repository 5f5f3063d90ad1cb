#pragma once

#include "ui/editor/EditorPage.h"

class WorkJobForm : public EditorPage {
    Q_OBJECT
public:
    WorkJobForm(EditorPageContext& context, QWidget* parent);
    void store() override;
};
