#include "ui/editor/WorkJobForm.h"

WorkJobForm::WorkJobForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {}

void WorkJobForm::store() {}
