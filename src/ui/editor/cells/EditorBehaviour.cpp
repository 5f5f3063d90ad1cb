/*
 * Hooks into a control as an event filter to colour its background and to act on certain keys
 * before the control sees them. Focus events and setters lead to refresh(), which works out the
 * colour afresh from the current state; key presses go to handleKey(), whose true result stops the
 * event there.
 */
#include "ui/editor/cells/EditorBehaviour.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

// The control is the parent and so owns this object. Its base colour is taken now, before
// refresh() can change it.
EditorBehaviour::EditorBehaviour(QWidget* control, std::function<QString()> text)
    : QObject(control), m_control(control), m_text(std::move(text)) {
    m_homeColor = control->palette().color(QPalette::Base);
    control->installEventFilter(this);
}

void EditorBehaviour::setFocusedColor(const QColor& colour) {
    m_focusedColor = colour;
    refresh();
}

void EditorBehaviour::setRequired(bool on) {
    m_required = on;
    refresh();
}

void EditorBehaviour::setRequiredColor(const QColor& colour) {
    m_requiredColor = colour;
    refresh();
}

// The later test wins: a required, empty control shows the required colour even while focused.
void EditorBehaviour::refresh() {
    QColor colour = m_homeColor;
    if (m_control->hasFocus() && m_focusedColor.isValid())
        colour = m_focusedColor;
    if (m_required && m_text().isEmpty())
        colour = m_requiredColor;
    QPalette look = m_control->palette();
    // Leaving an unchanged palette alone spares the control a needless palette change and repaint.
    if (look.color(QPalette::Base) == colour)
        return;
    look.setColor(QPalette::Base, colour);
    m_control->setPalette(look);
}

void EditorBehaviour::moveFocus(bool forward) {
    // The next (previous) control of the same window that takes the focus by Tab.
    QWidget* candidate = m_control;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        const bool takesFocus = candidate->focusPolicy() & Qt::TabFocus;
        // Descendants are skipped, since an inner line edit would keep the focus inside the same
        // control.
        if (takesFocus && candidate->isVisible() && candidate->isEnabled() &&
            candidate->window() == m_control->window() && !m_control->isAncestorOf(candidate)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate != m_control);
}

bool EditorBehaviour::handleKey(QKeyEvent* key) {
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && !(m_enterBusy && m_enterBusy())) {
        if (m_keys.testFlag(EditKey::Return))
            moveFocus(true);
        return true; // an Enter nobody uses makes no line break and no beep
    }
    if (key->key() == Qt::Key_Escape && m_keys.testFlag(EditKey::Escape)) {
        moveFocus(false);
        return true;
    }
    // Sends a capital in place of the first lower-case letter: "a" arrives as "A". The new event
    // passes through this filter again, but is no longer lower case and so reaches the control.
    if (m_firstCharUpperCase && m_text().isEmpty() && key->text().size() == 1 && key->text().front().isLower()) {
        QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), key->text().toUpper(), key->isAutoRepeat());
        QCoreApplication::sendEvent(m_control, &upper);
        return true;
    }
    return false;
}

bool EditorBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            refresh();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
