/*
 * Runs one password dialog in two modes over the same widgets. build() makes the widgets once;
 * setUpPrompt() or setUpChangePassword() then clears, shows and hides them for its mode. The mode
 * is not stored: accept() and showStrength() take a hidden second field to mean the prompt. In
 * change mode the remove box and passwordInForce_ together give the kind of change, which decides
 * the heading, the enabled fields and the check made on OK. The static functions wrap the whole
 * run, from set-up through exec() to reading the result.
 */
#include "ui/shell/InputForm.h"

#include "core/shell/HelpTopics.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/MessagePresenter.h"
#include "ui/resources/Icons.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QString designHeading() {
    return QStringLiteral("Please enter the required password to access this file.");
}

// The count is of failures so far, so the first prompt shows none and one wrong try gives "Try 2
// of" the number allowed.
QString fileHeading(const ContactFile::PasswordRequest& request) {
    const QString heading = QStringLiteral("Please enter the required password to access \"%1\".")
                                .arg(QFileInfo(request.fileName).fileName());
    if (request.wrongTries == 0)
        return heading;
    // The numbers go into a string of their own before it is appended, so a "%1" inside the file
    // name cannot swallow them.
    return heading + QStringLiteral(" Try %1 of %2.").arg(request.wrongTries + 1).arg(ContactFile::kPasswordTries);
}

QLineEdit* passwordField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(InputForm::kMaxLength);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

} // namespace

InputForm::InputForm(QWidget* parent) : QDialog(parent), messages_(&MessagePresenter::dialogs()) {
    setObjectName(QStringLiteral("InputForm"));
    build();
    // Hides the parts that belong to change mode, so a form is a plain masked prompt until another
    // set-up method is called.
    setUpPrompt(QString(), QString(), QString(), true);
}

void InputForm::build() {
    heading_ = new QLabel(designHeading(), this);
    heading_->setObjectName(QStringLiteral("HeadingLabel"));
    heading_->setWordWrap(true);
    auto* picture = new QLabel(this);
    picture->setPixmap(Icons::icon(Icons::Name::Password).pixmap(32, 32));
    promptLabel_ = new QLabel(this);
    promptLabel_->setObjectName(QStringLiteral("PromptLabel"));
    valueEdit_ = passwordField(this, QStringLiteral("ValueEdit"));
    // Enter and Escape in this field go through eventFilter(); the second field has no filter and
    // keeps QDialog's own key handling.
    valueEdit_->installEventFilter(this);
    strengthLabel_ = new QLabel(this);
    strengthLabel_->setObjectName(QStringLiteral("StrengthLabel"));
    strengthLabel_->setWordWrap(true);
    // Also fires when the set-up methods change the text. showStrength() reads reEnterEdit_, which
    // is created further down, so the text must not change before then.
    connect(valueEdit_, &QLineEdit::textChanged, this, &InputForm::showStrength);
    reEnterLabel_ = new QLabel(QStringLiteral("Re-enter the password"), this);
    reEnterEdit_ = passwordField(this, QStringLiteral("ReEnterEdit"));
    showPassword_ = new QCheckBox(QStringLiteral("&Show password"), this);
    showPassword_->setObjectName(QStringLiteral("ShowPassword"));
    connect(showPassword_, &QCheckBox::toggled, this, [this](bool shown) {
        for (QLineEdit* field : {valueEdit_, reEnterEdit_})
            field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    removePassword_ = new QCheckBox(QStringLiteral("&Remove the password"), this);
    removePassword_->setObjectName(QStringLiteral("RemovePassword"));
    connect(removePassword_, &QCheckBox::toggled, this, &InputForm::showChangeKind);
    warningPanel_ = new QLabel(QStringLiteral("Please remember your password. It is impossible to get to your data "
                                              "without the correct password.\n\nThe contacts of the file, its backup "
                                              "copy and the pictures of its contacts are encrypted with it. Not "
                                              "protected: the file's name and size, and Quorvin's settings."),
                               this);
    warningPanel_->setObjectName(QStringLiteral("WarningPanel"));
    warningPanel_->setWordWrap(true);
    warningPanel_->setFrameShape(QFrame::StyledPanel);
    warningPanel_->setMargin(6);

    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("HelpButton"));
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one takes over
    // Enter. With this off here and on Cancel, OK stays the default button.
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [] { HelpWindow::showTopic(HelpTopics::passwordProtection()); });
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &InputForm::accept);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &InputForm::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(heading_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addWidget(promptLabel_);
    form->addWidget(new QLabel(QStringLiteral("Enter the password"), this));
    form->addWidget(valueEdit_);
    form->addWidget(strengthLabel_);
    form->addWidget(reEnterLabel_);
    form->addWidget(reEnterEdit_);
    form->addWidget(showPassword_);
    form->addWidget(removePassword_);
    form->addWidget(warningPanel_);
    form->addLayout(buttons);
    // Keeps the dialog at its size hint, so it grows and shrinks as rows are shown and hidden, and
    // the user cannot resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
    // A word-wrapped label can shrink to a narrow, tall block; this floor sets the least width of
    // the fixed-size dialog.
    heading_->setMinimumWidth(300);
}

void InputForm::setUpPrompt(const QString& caption, const QString& prompt, const QString& initialText, bool masked) {
    setWindowTitle(caption);
    heading_->setText(designHeading());
    promptLabel_->setText(prompt);
    promptLabel_->hide();
    valueEdit_->setText(initialText.left(kMaxLength));
    showPassword_->setChecked(false);
    showPassword_->setVisible(masked);
    // Has to follow the reset of the box: unticking it masks both fields through its toggled
    // handler, which would undo an unmasked prompt. If the box was already clear, no signal comes
    // and the mode is set here alone.
    valueEdit_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    reEnterLabel_->hide();
    reEnterEdit_->hide();
    reEnterEdit_->clear();
    // Unticking a ticked box runs showChangeKind(), which shows the warning again, so the warning
    // is hidden further down and not before.
    removePassword_->setChecked(false);
    removePassword_->hide();
    strengthLabel_->hide();
    warningPanel_->hide();
    valueEdit_->setEnabled(true);
    valueEdit_->setFocus();
}

void InputForm::setUpFilePrompt(const ContactFile::PasswordRequest& request) {
    setUpPrompt(QStringLiteral("Lorq Quorvin - Enter Password"), QStringLiteral("Enter the password:"), QString(),
                true);
    // Set after setUpPrompt(), which puts the general heading back. The heading names the file
    // without its folder; the tooltip gives the whole path.
    heading_->setText(fileHeading(request));
    heading_->setToolTip(QDir::toNativeSeparators(request.fileName));
}

void InputForm::setUpChangePassword(bool passwordInForce, bool showHints) {
    setWindowTitle(QStringLiteral("Quorvin - Change Password"));
    // Stored before the box is reset, because unticking it can call showChangeKind(), which
    // already reads this value.
    passwordInForce_ = passwordInForce;
    removePassword_->setChecked(false);
    removePassword_->setVisible(passwordInForce);
    heading_->setToolTip(QString());
    promptLabel_->hide();
    valueEdit_->clear();
    showPassword_->setChecked(false);
    showPassword_->show();
    valueEdit_->setEchoMode(QLineEdit::Password);
    reEnterEdit_->clear();
    reEnterLabel_->show();
    reEnterEdit_->show();
    warningPanel_->show();
    valueEdit_->setToolTip(showHints ? QStringLiteral("Enter the password") : QString());
    reEnterEdit_->setToolTip(showHints ? QStringLiteral("Re-enter the password") : QString());
    removePassword_->setToolTip(showHints ? QStringLiteral("Leave the file without a password") : QString());
    // Comes once the second field is shown and the box is reset, since the heading, the enabled
    // fields, the warning and the strength text are worked out from them. It is called directly
    // because a box that was already clear sends no signal.
    showChangeKind();
    valueEdit_->setFocus();
}

bool InputForm::removalChosen() const {
    return changeKind() == PasswordChange::Kind::Remove;
}

// Worked out afresh on each call from the box and passwordInForce_, so there is no stored kind to
// keep in step.
PasswordChange::Kind InputForm::changeKind() const {
    return PasswordChange::kind(passwordInForce_, removePassword_->isChecked());
}

// Removing takes no password: the boxes rest while the box is ticked, and the warning about
// remembering one goes.
void InputForm::showChangeKind() {
    const PasswordChange::Kind kind = changeKind();
    heading_->setText(PasswordChange::heading(kind));
    const bool entries = kind != PasswordChange::Kind::Remove;
    // The list type is spelled out because the pointers are of different widget classes, and a
    // plain braced list would not compile.
    for (QWidget* entry : std::initializer_list<QWidget*>{valueEdit_, reEnterEdit_, showPassword_})
        entry->setEnabled(entries);
    warningPanel_->setVisible(entries);
    // Enabling or disabling a field does not emit textChanged, so the strength label needs this
    // refresh.
    showStrength();
}

// Only while a new password is typed.
void InputForm::showStrength() {
    const QString text = PasswordChange::strengthText(PasswordChange::strength(valueEdit_->text()));
    strengthLabel_->setText(text);
    // isHidden() tells whether the field itself was hidden. isVisible() would be false during
    // set-up, before the dialog is on screen, and could not tell the modes apart.
    strengthLabel_->setVisible(!reEnterEdit_->isHidden() && valueEdit_->isEnabled() && !text.isEmpty());
}

QString InputForm::value() const {
    return valueEdit_->text();
}

QString InputForm::headingText() const {
    return heading_->text();
}

// Both the OK button and Enter in the first field arrive here. In change mode a mismatch, an empty
// entry or a declined removal returns without calling the base class, so the dialog stays open
// with its entries for another go.
void InputForm::accept() {
    if (reEnterEdit_->isHidden()) { // the prompt: one entry, taken as it is
        QDialog::accept();
        return;
    }
    const PasswordChange::Kind kind = changeKind();
    switch (PasswordChange::check(kind, valueEdit_->text(), reEnterEdit_->text())) {
    case PasswordChange::Verdict::Mismatch:
        messages_->notice(MessageKind::Error, QStringLiteral("You must enter the same password in both boxes."),
                          HelpTopics::passwordsDiffer());
        return;
    case PasswordChange::Verdict::Empty:
        messages_->notice(MessageKind::Warning, PasswordChange::emptyText(kind), HelpTopics::passwordProtection());
        return;
    case PasswordChange::Verdict::ConfirmRemoval:
        // Only Yes goes on to close the dialog; after another answer the box is still ticked.
        if (messages_->askYesNo(MessageKind::Confirmation, PasswordChange::removalQuestion(),
                                HelpTopics::passwordProtection()) != MessageResult::Yes)
            return;
        break;
    case PasswordChange::Verdict::Accept:
        break;
    }
    QDialog::accept();
}

bool InputForm::eventFilter(QObject* watched, QEvent* event) {
    // In the first field Enter and Escape act when released, and the keys go no further. Only a key
    // pressed in the field acts: the release of the Enter that closed a notice must not open it again.
    if (watched == valueEdit_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter || key == Qt::Key_Escape) {
            // The press only sets the flag, and exchange() clears it before accept() can open a
            // notice. If Enter then closes that notice, its press went to the notice, so a release
            // reaching this field finds the flag false and does nothing. Auto-repeat releases are
            // skipped, so a held key acts once, when it is let go.
            if (event->type() == QEvent::KeyPress) {
                pressedInField_ = true;
            } else if (!keyEvent->isAutoRepeat() && std::exchange(pressedInField_, false)) {
                if (enter)
                    accept();
                else
                    reject();
            }
            // Swallows the press as well as the release; otherwise QDialog would act on the press
            // and close too early.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> InputForm::askPassword(QWidget* parent, const ContactFile::PasswordRequest& request) {
    InputForm form(parent);
    form.setUpFilePrompt(request);
    // Cancelling differs from OK on an empty field: the prompt does not check its entry, so the
    // latter returns an empty string.
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read before the field is cleared; the returned string keeps its text when the field empties.
    const QString entered = form.value();
    form.valueEdit()->clear(); // the password stays with the caller only while it is checked
    return entered;
}

std::optional<std::shared_ptr<const FileKey>> InputForm::changePassword(QWidget* parent, bool passwordInForce,
                                                                        bool showHints) {
    InputForm form(parent);
    form.setUpChangePassword(passwordInForce, showHints);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // Comes before any key is made. The result is an optional that holds a null pointer, which
    // means removal, unlike nullopt, which means no change.
    if (form.removalChosen())
        return std::shared_ptr<const FileKey>();
    QApplication::setOverrideCursor(Qt::WaitCursor); // deriving the key takes a moment by design
    std::shared_ptr<const FileKey> key = FileKey::create(form.value());
    // Each override cursor needs its own restore, so this stands ahead of the early return for a
    // missing key.
    QApplication::restoreOverrideCursor();
    form.valueEdit()->clear(); // the password is not kept once its key is made
    form.reEnterEdit()->clear();
    // A null key handed back as it is would read as a request to remove the password, so a failure
    // becomes nullopt, the same as cancelling.
    if (!key)
        return std::nullopt;
    return key;
}
