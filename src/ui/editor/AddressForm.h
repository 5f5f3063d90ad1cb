#pragma once

#include "ui/editor/EditorPage.h"

// The "Home" and "Work - Address" sections: the same page over the Home or the Work list.
class AddressForm : public EditorPage {
    Q_OBJECT
public:
    enum class Kind { Home, Work };
    AddressForm(Kind kind, EditorPageContext& context, QWidget* parent);
    void store() override;
    bool keepsOwnSize() const override { return true; }

private:
    Kind m_kind;
};

class HomeAddressForm : public AddressForm {
    Q_OBJECT
public:
    HomeAddressForm(EditorPageContext& context, QWidget* parent) : AddressForm(Kind::Home, context, parent) {}
};

class WorkAddressForm : public AddressForm {
    Q_OBJECT
public:
    WorkAddressForm(EditorPageContext& context, QWidget* parent) : AddressForm(Kind::Work, context, parent) {}
};
