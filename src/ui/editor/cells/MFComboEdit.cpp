/*
 * Joins a combo box to the shared editor behaviour; the open-list flag, raised before the popup
 * shows and cleared after it hides, lets Enter reach the list.
 */
#include "ui/editor/cells/MFComboEdit.h"

MFComboEdit::MFComboEdit(QWidget* parent)
    : QComboBox(parent), m_behaviour(new EditorBehaviour(this, [this] { return currentText(); })) {
    setInsertPolicy(QComboBox::NoInsert);
    m_behaviour->setEnterBusy([this] { return m_listOpen; });
    connect(this, &QComboBox::currentTextChanged, m_behaviour, &EditorBehaviour::refresh);
}

void MFComboEdit::showPopup() {
    m_listOpen = true;
    QComboBox::showPopup();
}

void MFComboEdit::hidePopup() {
    QComboBox::hidePopup();
    m_listOpen = false;
}
