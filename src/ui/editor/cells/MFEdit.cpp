#include "ui/editor/cells/MFEdit.h"

MFEdit::MFEdit(QWidget* parent) : QLineEdit(parent), m_behaviour(new EditorBehaviour(this, [this] { return text(); })) {
    connect(this, &QLineEdit::textChanged, m_behaviour, &EditorBehaviour::refresh);
}
