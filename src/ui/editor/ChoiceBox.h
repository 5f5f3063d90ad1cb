#pragma once

#include <QComboBox>

// The editable drop-down of the editor's form pages: fixed choices plus free text, sixteen lines
// dropped down, a little air left and right of the text. Its text is exactly what was set or typed;
// a typed text never joins the choices by itself.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(const QStringList& choices, QWidget* parent = nullptr);

    // The shown text; setting it leaves the choices and does not pick one whose text differs.
    QString text() const { return currentText(); }
    void setText(const QString& text);
};
