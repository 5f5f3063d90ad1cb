#pragma once

#include "ui/common/DynaMess.h"

// Where the program's questions and notices go. Commands and parts are given one, so tests answer
// messages without a dialog on the screen.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageResult present(const DynaMess::Message& message) = 0;

    MessageResult askYesNo(MessageKind kind, const QString& text, const QString& helpTopic = {}) {
        return present({kind, DynaMess::Buttons::YesNo, text, helpTopic});
    }
    void notice(MessageKind kind, const QString& text, const QString& helpTopic = {}) {
        present({kind, DynaMess::Buttons::Ok, text, helpTopic});
    }
    MessageResult askYesNoCancel(MessageKind kind, const QString& text, const QString& helpTopic = {}) {
        return present({kind, DynaMess::Buttons::YesNoCancel, text, helpTopic});
    }

    // The message dialog itself.
    static MessagePresenter& dialogs();
};
