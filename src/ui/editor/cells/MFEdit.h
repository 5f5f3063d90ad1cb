#pragma once

#include "ui/editor/cells/EditorBehaviour.h"

#include <QLineEdit>

// The text editor of the in-place family: a line edit with the family's shared behaviour.
class MFEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MFEdit(QWidget* parent = nullptr);

    // Focused colour, required colour, first character upper-case, Enter and Escape keys.
    EditorBehaviour& behaviour() const { return *m_behaviour; }

private:
    EditorBehaviour* m_behaviour;
};
