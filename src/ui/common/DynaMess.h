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
        // Captions in place of "&Yes" and "&No" where the answers are actions.
        QString yesText = {};
        QString noText = {};
    };

    // Shows the message above the window active now (also above a modal dialog) and waits for the answer.
    static MessageResult ask(const Message& message);
    // The answer of a dialog that has ended (its exec() result).
    static MessageResult resultOf(int code);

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
