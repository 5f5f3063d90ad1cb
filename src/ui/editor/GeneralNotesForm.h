#pragma once

#include "ui/editor/EditorPage.h"

class GeneralNotesForm : public EditorPage {
    Q_OBJECT
public:
    GeneralNotesForm(EditorPageContext& context, QWidget* parent);
    void store() override;
};
