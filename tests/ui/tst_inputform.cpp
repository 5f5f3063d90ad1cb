#include "../core/TestSupport.h"

#include "ScriptedMessages.h"
#include "ui/common/HelpWindow.h"
#include "ui/shell/InputForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Works the password dialog once it is shown modally, so the calls that open it never block.
void whenShown(const std::function<void(InputForm&)>& work) {
    QTimer::singleShot(0, [work] {
        auto* form = qobject_cast<InputForm*>(QApplication::activeModalWidget());
        QVERIFY(form);
        work(*form);
    });
}

void clickOk(InputForm& form) {
    form.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
}

} // namespace

class TestInputForm : public QObject {
    Q_OBJECT
private slots:
    void init() { g_messages.clear(); }

    void promptModeShowsOneFieldAndClosesAtOnce() {
        InputForm form;
        form.setMessages(g_messages);
        form.setUpPrompt(QStringLiteral("Lorq Quorvin - Enter Password"), QStringLiteral("Enter the password:"),
                         QStringLiteral("start"), true);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Lorq Quorvin - Enter Password"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("PromptLabel"))->text(), QStringLiteral("Enter the password:"));
        QCOMPARE(form.valueEdit()->text(), QStringLiteral("start"));
        QCOMPARE(form.valueEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(form.reEnterEdit()->isHidden());
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("WarningPanel"))->isHidden());
        QCOMPARE(form.headingText(), QStringLiteral("Please enter the required password to access this file."));
        clickOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(g_messages.asked().isEmpty());

        form.setUpPrompt(QStringLiteral("Name"), QString(), QString(), false);
        QCOMPARE(form.valueEdit()->echoMode(), QLineEdit::Normal);
    }

    void fieldsTakeAtMostOneHundredCharacters() {
        InputForm form;
        form.setMessages(g_messages);
        form.setUpChangePassword(false, true);
        form.show();
        QTest::keyClicks(form.valueEdit(), QString(130, QLatin1Char('x')));
        QCOMPARE(form.value().size(), 100);
        QCOMPARE(form.reEnterEdit()->maxLength(), 100);
        QCOMPARE(form.reEnterEdit()->echoMode(), QLineEdit::Password);
    }

    void enterAndEscapeInTheFirstField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void enterAndEscapeInTheFirstField() {
        QFETCH(int, key);
        QFETCH(int, result);
        InputForm form;
        form.setMessages(g_messages);
        form.setUpPrompt(QStringLiteral("Lorq Quorvin - Enter Password"), QString(), QString(), true);
        QSignalSpy finished(&form, &QDialog::finished);
        form.show();
        QTest::keyClicks(form.valueEdit(), QStringLiteral("secret"));
        QTest::keyPress(form.valueEdit(), Qt::Key(key));
        QCOMPARE(finished.count(), 0); // acts when the key is released
        QTest::keyRelease(form.valueEdit(), Qt::Key(key));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(form.result(), result);
    }

    void changeModeNeedsTheSamePasswordTwice() {
        InputForm form;
        form.setMessages(g_messages);
        form.setUpChangePassword(false, false);
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Quorvin - Change Password"));
        QVERIFY(!form.reEnterEdit()->isHidden());
        QVERIFY(!form.findChild<QLabel*>(QStringLiteral("WarningPanel"))->isHidden());
        QVERIFY(form.findChild<QCheckBox*>(QStringLiteral("RemovePassword"))->isHidden()); // nothing to remove
        QCOMPARE(form.headingText(), PasswordChange::heading(PasswordChange::Kind::Set));
        QTest::keyClicks(form.valueEdit(), QStringLiteral("Secret"));
        QTest::keyClicks(form.reEnterEdit(), QStringLiteral("secret"));
        g_messages.queueAnswer(MessageResult::Yes);
        clickOk(form);
        QVERIFY(form.isVisible());
        QCOMPARE(g_messages.asked().size(), 1);
        QCOMPARE(g_messages.asked().first().text, QStringLiteral("You must enter the same password in both boxes."));
        QCOMPARE(g_messages.asked().first().helpTopic,
                 QStringLiteral("Application Dialog Messages\\Both Passwords must be the same.htm"));
        form.reEnterEdit()->setText(QStringLiteral("Secret"));
        clickOk(form);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }

    void changeModeNeverShowsThePasswordInForce() {
        InputForm form;
        form.setMessages(g_messages);
        form.setUpPrompt(QStringLiteral("x"), QString(), QStringLiteral("left over"), true);
        form.setUpChangePassword(true, true);
        QVERIFY(form.value().isEmpty());
        QVERIFY(form.reEnterEdit()->text().isEmpty());
        QCOMPARE(form.headingText(), PasswordChange::heading(PasswordChange::Kind::Change));
        QVERIFY(!form.valueEdit()->toolTip().isEmpty());
        form.setUpChangePassword(true, false);
        QVERIFY(form.valueEdit()->toolTip().isEmpty());
    }

    void showPasswordUnmasksBothFieldsUntilTheNextUse() {
        InputForm form;
        form.setUpChangePassword(false, true);
        auto* show = form.findChild<QCheckBox*>(QStringLiteral("ShowPassword"));
        QVERIFY(show && !show->isChecked());
        show->setChecked(true);
        QCOMPARE(form.valueEdit()->echoMode(), QLineEdit::Normal);
        QCOMPARE(form.reEnterEdit()->echoMode(), QLineEdit::Normal);
        form.setUpPrompt(QStringLiteral("x"), QString(), QString(), true); // masked again for the next question
        QVERIFY(!show->isChecked());
        QCOMPARE(form.valueEdit()->echoMode(), QLineEdit::Password);
    }

    void changePasswordGivesTheNewKeyOrNothing() {
        whenShown([](InputForm& form) {
            auto* strength = form.findChild<QLabel*>(QStringLiteral("StrengthLabel"));
            QVERIFY(strength && strength->isHidden()); // nothing typed yet
            form.valueEdit()->setText(QStringLiteral("open sesame"));
            QVERIFY(strength->isVisible());
            QCOMPARE(strength->text(), QStringLiteral("Strength: good."));
            form.reEnterEdit()->setText(QStringLiteral("open sesame"));
            clickOk(form);
        });
        const std::optional<std::shared_ptr<const FileKey>> key = InputForm::changePassword(nullptr, false, true);
        QVERIFY(key.has_value() && *key);
        const std::shared_ptr<const FileKey> again =
            FileKey::derive(QStringLiteral("open sesame"), (*key)->costs(), (*key)->salt());
        QVERIFY(again && again->matches((*key)->check()));

        whenShown([](InputForm& form) {
            form.setMessages(g_messages);
            form.findChild<QCheckBox*>(QStringLiteral("RemovePassword"))->setChecked(true);
            g_messages.queueAnswer(MessageResult::Yes);
            clickOk(form);
        });
        const std::optional<std::shared_ptr<const FileKey>> removed = InputForm::changePassword(nullptr, true, true);
        QVERIFY(removed.has_value());
        QVERIFY(!*removed);

        whenShown([](InputForm& form) { form.reject(); });
        QVERIFY(!InputForm::changePassword(nullptr, true, true).has_value());
    }

    void askPasswordReturnsTheEntryOrNothing() {
        const ContactFile::PasswordRequest request{QStringLiteral("/home/ann/Contacts/Family.qrv"), 0};
        whenShown([](InputForm& form) {
            QCOMPARE(form.windowTitle(), QStringLiteral("Lorq Quorvin - Enter Password"));
            QTest::keyClicks(form.valueEdit(), QStringLiteral("pw"));
            clickOk(form);
        });
        QCOMPARE(InputForm::askPassword(nullptr, request), std::optional<QString>(QStringLiteral("pw")));
        whenShown([](InputForm& form) { form.reject(); });
        QCOMPARE(InputForm::askPassword(nullptr, request), std::optional<QString>());
    }

    // The prompt names the file it opens, and a retry says which try it is.
    void filePromptNamesTheFileAndTheTry() {
        InputForm form;
        form.setUpFilePrompt({QStringLiteral("/home/ann/Contacts/Family.qrv"), 0});
        QCOMPARE(form.headingText(), QStringLiteral("Please enter the required password to access \"Family.qrv\"."));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("HeadingLabel"))->toolTip(),
                 QStringLiteral("/home/ann/Contacts/Family.qrv"));
        form.setUpFilePrompt({QStringLiteral("/home/ann/Contacts/Family.qrv"), 1});
        QCOMPARE(form.headingText(),
                 QStringLiteral("Please enter the required password to access \"Family.qrv\". Try 2 of 3."));
        QVERIFY(form.valueEdit()->text().isEmpty());
    }

    // Enter on the dialog as it opens (both boxes empty) keeps the password in force.
    void emptyBoxesNeverRemoveThePassword() {
        InputForm form;
        form.setMessages(g_messages);
        form.setUpChangePassword(true, false);
        QSignalSpy finished(&form, &QDialog::finished);
        form.show();
        QTest::keyClick(form.valueEdit(), Qt::Key_Return);
        QCOMPARE(finished.count(), 0);
        QVERIFY(form.isVisible());
        QCOMPARE(g_messages.asked().size(), 1);
        QCOMPARE(g_messages.asked().first().text, PasswordChange::emptyText(PasswordChange::Kind::Change));
        // The Enter that closes the notice comes back to the field only as a release: it does nothing.
        QTest::keyRelease(form.valueEdit(), Qt::Key_Return);
        QCOMPARE(g_messages.asked().size(), 1);
    }

    void removingIsTickedAndConfirmed_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("confirmed") << int(MessageResult::Yes) << true;
        QTest::newRow("declined") << int(MessageResult::No) << false;
    }
    void removingIsTickedAndConfirmed() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        InputForm form;
        form.setMessages(g_messages);
        form.setUpChangePassword(true, false);
        form.show();
        auto* remove = form.findChild<QCheckBox*>(QStringLiteral("RemovePassword"));
        QVERIFY(remove->isVisible());
        remove->setChecked(true);
        QCOMPARE(form.headingText(), PasswordChange::heading(PasswordChange::Kind::Remove));
        QVERIFY(!form.valueEdit()->isEnabled());
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("WarningPanel"))->isHidden());
        QVERIFY(form.removalChosen());
        g_messages.queueAnswer(MessageResult(answer));
        clickOk(form);
        QCOMPARE(g_messages.asked().size(), 1);
        QCOMPARE(g_messages.asked().first().text, PasswordChange::removalQuestion());
        QCOMPARE(form.isVisible(), !closed);
        remove->setChecked(false); // back to changing it
        QCOMPARE(form.headingText(), PasswordChange::heading(PasswordChange::Kind::Change));
        QVERIFY(form.valueEdit()->isEnabled());
    }

    void helpButtonOpensThePasswordTopic() {
        TestHome home;
        InputForm form;
        form.setMessages(g_messages);
        form.findChild<QPushButton*>(QStringLiteral("HelpButton"))->click();
        QVERIFY(HelpWindow::current());
        QVERIFY(
            HelpWindow::current()->shownTopicFile().endsWith(QStringLiteral("Using quorvin/Password Protection.htm")));
        HelpWindow::closeAll();
    }
};

QTEST_MAIN(TestInputForm)
#include "tst_inputform.moc"
