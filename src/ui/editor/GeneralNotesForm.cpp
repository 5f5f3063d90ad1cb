#include "ui/editor/GeneralNotesForm.h"

GeneralNotesForm::GeneralNotesForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {}

void GeneralNotesForm::store() {}
