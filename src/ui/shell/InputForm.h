#pragma once

#include "core/shell/PasswordChange.h"
#include "core/storage/ContactFile.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class MessagePresenter;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The password dialog. In prompt mode it asks for one text (the password of a file being opened);
// in change mode it asks for a new password twice. Passwords are kept only as hashes, so the change
// dialog never shows the password in force: it opens empty, its heading says whether a password is
// being set, changed or removed, and removing one is a box of its own, confirmed on OK.
class InputForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 100;

    explicit InputForm(QWidget* parent = nullptr);
    // Where the mismatch notice goes; the message dialog until set.
    void setMessages(MessagePresenter& messages) { messages_ = &messages; }

    // Prompt mode: the caller's caption and prompt text, the first field holding `initialText`,
    // masked on request; the second field and the warning stay hidden, so OK closes at once.
    void setUpPrompt(const QString& caption, const QString& prompt, const QString& initialText, bool masked);
    // The prompt for a protected file being opened, naming it; a retry says which try it is.
    void setUpFilePrompt(const ContactFile::PasswordRequest& request);
    // Change mode: both fields empty and masked, the second field and the warning shown; with a
    // password in force, the box that removes it.
    void setUpChangePassword(bool passwordInForce, bool showHints);
    bool removalChosen() const;

    QString value() const;
    QLineEdit* valueEdit() const { return valueEdit_; }
    QLineEdit* reEnterEdit() const { return reEnterEdit_; }
    QString headingText() const;

    // The prompt shown when a protected file is opened; nullopt when cancelled.
    static std::optional<QString> askPassword(QWidget* parent, const ContactFile::PasswordRequest& request);
    // "Set or change password for this file": the key of the new password, nullptr to remove the
    // password; nullopt when cancelled (or when no key could be made).
    static std::optional<std::shared_ptr<const FileKey>> changePassword(QWidget* parent, bool passwordInForce,
                                                                        bool showHints);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showStrength();
    PasswordChange::Kind changeKind() const;
    void showChangeKind();

    MessagePresenter* messages_;
    QLabel* heading_ = nullptr;
    QLabel* promptLabel_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    QLabel* reEnterLabel_ = nullptr;
    QLineEdit* reEnterEdit_ = nullptr;
    QCheckBox* showPassword_ = nullptr; // shows the typed text, for a user unsure of what was typed
    QCheckBox* removePassword_ = nullptr;
    bool passwordInForce_ = false;
    bool pressedInField_ = false; // Enter or Escape went down in the first field
    QLabel* strengthLabel_ = nullptr;
    QLabel* warningPanel_ = nullptr;
    QPushButton* ok_ = nullptr;
};
