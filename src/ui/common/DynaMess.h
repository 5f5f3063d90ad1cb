#pragma once

#include "core/shell/MessageKind.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;

// The program's one message dialog: every question and notice goes through it, with a kind, a text,
// a button set and a help topic that the help button opens.
class DynaMess : public QDialog {
    Q_OBJECT
public:
    enum class Buttons { YesNo, Ok, YesNoCancel };

    struct Message {
        MessageKind kind = MessageKind::Information;
        Buttons buttons = Buttons::Ok;
        QString text;
        QString helpTopic;
    };

    // The three ways of asking. Each returns 6 (Yes or OK), 7 (No) or 2 (Cancel).
    static int askYesNo(MessageKind kind, const QString& text, const QString& helpTopic = {});
    static int notice(MessageKind kind, const QString& text, const QString& helpTopic = {});
    static int askYesNoCancel(MessageKind kind, const QString& text, const QString& helpTopic = {});

    // For tests: while answers are queued, a message is not shown but answered with the next one and
    // recorded in askedMessages().
    static void queueAnswer(int result);
    static void clearQueuedAnswers();
    static QList<Message> askedMessages();
    static void clearAskedMessages();

    DynaMess(const Message& message, QWidget* owner = nullptr);

    QString headingText() const;
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }

public slots:
    void reject() override; // Escape and the window manager's close

protected:
    void showEvent(QShowEvent* event) override;

private:
    static int ask(const Message& message);
    QWidget* buildHeading(const Message& message);
    QWidget* buildText(const Message& message);
    QWidget* buildButtonBand(const Message& message);
    void placeButtons(Buttons buttons);

    QString m_topic;
    QLabel* m_heading = nullptr;
    QWidget* m_buttonBand = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
    QPushButton* m_cancel = nullptr;
};
