#include "ui/editor/WorkCompanyForm.h"

WorkCompanyForm::WorkCompanyForm(EditorPageContext& context, QWidget* parent) : EditorPage(context, parent) {}

void WorkCompanyForm::store() {}
