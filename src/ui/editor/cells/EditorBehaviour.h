#pragma once

#include <QColor>
#include <QFlags>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Keys a single-line editor passes on to the form: Enter to the next control, Escape to the previous.
enum class EditKey { Return = 0x1, Escape = 0x2 };
Q_DECLARE_FLAGS(EditKeys, EditKey)
Q_DECLARE_OPERATORS_FOR_FLAGS(EditKeys)

// What the in-place editors share, whatever widget they are: the background while focused, the
// required colour while empty, an upper-case first character, and the Enter and Escape keys. It
// watches the control's events; the control calls refresh() when its text changes.
class EditorBehaviour : public QObject {
    Q_OBJECT
public:
    // `text` gives the control's current text, for the required colour and the first character.
    EditorBehaviour(QWidget* control, std::function<QString()> text);

    QColor focusedColor() const { return m_focusedColor; }
    void setFocusedColor(const QColor& colour);
    bool required() const { return m_required; }
    void setRequired(bool on);
    QColor requiredColor() const { return m_requiredColor; }
    void setRequiredColor(const QColor& colour);
    bool firstCharUpperCase() const { return m_firstCharUpperCase; }
    void setFirstCharUpperCase(bool on) { m_firstCharUpperCase = on; }
    EditKeys keys() const { return m_keys; }
    void setKeys(EditKeys keys) { m_keys = keys; }
    // Consulted before Enter is swallowed: while it says true (an open list) Enter goes to the control.
    void setEnterBusy(std::function<bool()> busy) { m_enterBusy = std::move(busy); }

    // Puts the background right for the focus and the required state.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* key);
    void moveFocus(bool forward);

    QWidget* m_control;
    std::function<QString()> m_text;
    std::function<bool()> m_enterBusy;
    QColor m_homeColor; // the background the control had before it was coloured
    QColor m_focusedColor;
    QColor m_requiredColor = QColor(255, 255, 0);
    bool m_required = false;
    bool m_firstCharUpperCase = false;
    EditKeys m_keys;
};
