#pragma once

#include "ui/editor/cells/EditorBehaviour.h"

#include <QComboBox>

// The combo editor of the in-place family: an editable drop-down (free text and choices) or a fixed
// drop-down list, with the family's shared behaviour. Enter is swallowed only while the list is closed.
class MFComboEdit : public QComboBox {
    Q_OBJECT
public:
    explicit MFComboEdit(QWidget* parent = nullptr);

    EditorBehaviour& behaviour() const { return *m_behaviour; }
    bool isListOpen() const { return m_listOpen; }

    void showPopup() override;
    void hidePopup() override;

private:
    EditorBehaviour* m_behaviour;
    bool m_listOpen = false;
};
