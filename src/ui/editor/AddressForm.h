#pragma once

#include "core/editor/AddressPageState.h"
#include "ui/editor/EditorPage.h"

#include <array>

class ChoiceBox;
class MultiEdit;
class QAction;

// The "Home" and "Work - Address" sections: the same page over the Home or the Work list, one
// address at a time with Add, Delete, previous and next.
class AddressForm : public EditorPage {
    Q_OBJECT
public:
    enum class Kind { Home, Work };
    AddressForm(Kind kind, EditorPageContext& context, QWidget* parent);
    void store() override;
    QWidget* firstField() override;
    bool keepsOwnSize() const override { return true; }

private:
    QWidget* buildToolbar();
    void addAddress();
    void deleteAddress();
    void step(bool forward);
    void fieldChanged();
    void showCurrent();
    void updateStates();
    AddressPageState::Texts fieldTexts() const;

    Kind m_kind;
    AddressPageState m_state;
    ChoiceBox* m_label = nullptr;
    ChoiceBox* m_country = nullptr;
    // The six text fields, in entry order: three street lines, city, state, zip code.
    std::array<MultiEdit*, 6> m_lines{};
    QAction* m_add = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_next = nullptr;
    // Set while the page fills the fields itself, so that doing so stores nothing.
    bool m_filling = false;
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
