#pragma once

#include "ui/common/MessagePresenter.h"

#include <QList>

// Answers the program's questions and notices without a dialog: with the next queued answer, or Yes
// when none is queued. Every message is recorded.
class ScriptedMessages final : public MessagePresenter {
public:
    MessageResult present(const DynaMess::Message& message) override {
        m_asked.append(message);
        return m_answers.isEmpty() ? MessageResult::Yes : m_answers.takeFirst();
    }
    void queueAnswer(MessageResult answer) { m_answers.append(answer); }
    const QList<DynaMess::Message>& asked() const { return m_asked; }
    void clearAsked() { m_asked.clear(); }
    void clear() {
        m_answers.clear();
        m_asked.clear();
    }

private:
    QList<MessageResult> m_answers;
    QList<DynaMess::Message> m_asked;
};

// The answers of the test program at hand.
inline ScriptedMessages g_messages;
