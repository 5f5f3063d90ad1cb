#pragma once

#include "ui/editor/EditorPage.h"

class WorkCompanyForm : public EditorPage {
    Q_OBJECT
public:
    WorkCompanyForm(EditorPageContext& context, QWidget* parent);
    void store() override;
};
