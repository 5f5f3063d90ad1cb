/*
 * Provides the presenter that sends each message to DynaMess::ask() and waits for the answer.
 */
#include "ui/common/MessagePresenter.h"

namespace {

class DialogPresenter final : public MessagePresenter {
public:
    MessageResult present(const DynaMess::Message& message) override { return DynaMess::ask(message); }
};

} // namespace

MessagePresenter& MessagePresenter::dialogs() {
    // Created on the first call, then shared by all callers.
    static DialogPresenter presenter;
    return presenter;
}
