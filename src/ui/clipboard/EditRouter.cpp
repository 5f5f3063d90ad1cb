/*
 * Sends Cut, Copy and Paste to whatever has the keyboard focus. A focused text field handles the
 * command itself; otherwise the first registered target that is the focused widget or contains it
 * supplies the action. With no focus, no matching target or no action for the command, nothing
 * happens.
 */
#include "ui/clipboard/EditRouter.h"

#include "ui/common/EditActions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

EditRouter::EditRouter(EditActions& actions, QObject* parent) : QObject(parent) {
    connect(actions.cut, &QAction::triggered, this, [this] { run(Command::Cut); });
    connect(actions.copy, &QAction::triggered, this, [this] { run(Command::Copy); });
    connect(actions.paste, &QAction::triggered, this, [this] { run(Command::Paste); });
}

void EditRouter::addTarget(QWidget* widget, Target target) {
    m_targets.emplace_back(widget, std::move(target));
}

const EditRouter::Target* EditRouter::targetOf(const QWidget* focus) const {
    // Registration order decides when one target's widget lies inside another's: the one added
    // first wins.
    for (const auto& [widget, target] : m_targets)
        if (widget && (focus == widget || widget->isAncestorOf(focus)))
            return &target;
    return nullptr;
}

void EditRouter::run(Command command) {
    QWidget* focus = QApplication::focusWidget();
    // Text fields come before the targets, so pasting while a folder's caption is being edited
    // inserts text instead of pasting folders.
    if (!focus || runOnTextField(focus, command))
        return;
    const Target* target = targetOf(focus);
    if (!target)
        return;
    const std::function<void()>& action = command == Command::Cut    ? target->cut
                                          : command == Command::Copy ? target->copy
                                                                     : target->paste;
    // Calling an empty std::function would throw, so a target may leave out commands it does not
    // support.
    if (action)
        action();
}

namespace {

// A template because the text field classes each declare these slots themselves, with no common
// base class that offers them.
template <typename Field> void apply(Field* field, EditRouter::Command command) {
    if (command == EditRouter::Command::Cut)
        field->cut();
    else if (command == EditRouter::Command::Copy)
        field->copy();
    else
        field->paste();
}

} // namespace

// A read-only field copies and ignores cut and paste by itself. Line editors inside a view (the
// navigator's caption editor) are text fields too.
bool EditRouter::runOnTextField(QWidget* focus, Command command) {
    // Only an editable combo box has a line editor; any other stays as it is, matches no field
    // type below and is left to the targets.
    if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit())
        focus = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        apply(line, command);
    else if (auto* text = qobject_cast<QTextEdit*>(focus))
        apply(text, command);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        apply(plain, command);
    else
        return false;
    // True means the field was given the command, even if it ignored it, so a cut in a read-only
    // field does not go on to a surrounding target.
    return true;
}
