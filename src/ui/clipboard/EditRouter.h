#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;
struct EditActions;

// The Edit menu's Cut, Copy and Paste act on the control with the keyboard focus: a registered
// target (the navigator, the contact list) does what it does with them; a text field (the search
// box, the card views, editor fields) cuts, copies and pastes its own text; anything else does
// nothing.
class EditRouter : public QObject {
    Q_OBJECT
public:
    enum class Command { Cut, Copy, Paste };
    struct Target {
        std::function<void()> cut;
        std::function<void()> copy;
        std::function<void()> paste;
    };

    EditRouter(EditActions& actions, QObject* parent);

    // `widget` and its children get these; an empty function does nothing.
    void addTarget(QWidget* widget, Target target);
    void run(Command command);

private:
    const Target* targetOf(const QWidget* focus) const;
    static bool runOnTextField(QWidget* focus, Command command);

    std::vector<std::pair<QPointer<QWidget>, Target>> m_targets;
};
