#include "ui/editor/AddressForm.h"

AddressForm::AddressForm(Kind kind, EditorPageContext& context, QWidget* parent)
    : EditorPage(context, parent), m_kind(kind) {}

void AddressForm::store() {}
