#pragma once

#include "core/editor/NumEditValue.h"
#include "ui/editor/cells/MFEdit.h"

class QToolButton;

// The number editor of the in-place family. It shows its value with Precision decimals and the unit;
// text that cannot be read or lies outside the limits brings back the last good value when the value is
// next read or the field is left. The spin arrows and the Up and Down keys step by Increment.
class MFNumEdit : public MFEdit {
    Q_OBJECT
public:
    explicit MFNumEdit(QWidget* parent = nullptr);

    // Reads what the field shows first, so the answer is the value the user sees afterwards.
    double value();
    void setValue(double value);
    double minValue() const { return m_number.minValue(); }
    void setMinValue(double value);
    double maxValue() const { return m_number.maxValue(); }
    void setMaxValue(double value);
    double increment() const { return m_number.increment(); }
    void setIncrement(double step) { m_number.setIncrement(step); }
    int precision() const { return m_number.precision(); }
    void setPrecision(int decimals);
    QString valueUnit() const { return m_number.unit(); }
    void setValueUnit(const QString& unit);
    // Off: pasting into and cutting from the field do nothing.
    bool editorEnabled() const { return m_editorEnabled; }
    void setEditorEnabled(bool on) { m_editorEnabled = on; }

    void stepUp();
    void stepDown();
    QToolButton* upButton() const { return m_upButton; }
    QToolButton* downButton() const { return m_downButton; }

signals:
    // The value was set or the text changed.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void takeText();
    void showValue(double value);
    void placeButtons();

    NumEditValue m_number;
    bool m_editorEnabled = true;
    QToolButton* m_upButton;
    QToolButton* m_downButton;
};
