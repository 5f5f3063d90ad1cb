/*
 * Generates a tips file of a chosen length, opens the tips window on it and reads the counter and
 * text through the object names of its widgets. The position stored by one closing decides where
 * the next opening starts, so several tests open the window twice or read the stored value back.
 * init() gives each test an empty data root, which means that a first opening finds no stored
 * position. Tests that need the modal loop go through whileModal().
 */
#include "AltLetters.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/settings/AppPaths.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsStore.h"
#include "ui/about/SmallWindowsAttachment.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/tips/AppTipForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

// The tips window over a tips file in a temporary data root: where each opening starts, what it
// stores on closing, and the start-up check box.
class AppTipFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void threeTipsContinueFromOpeningToOpening();
    void closingOnTheLastTipWrapsToTheFirst();
    void threeHundredTipsYield254();
    void buttonsStepRoundByKeyboard();
    void missingFileShowsNoTips();
    void checkBoxSetsShowAtStartup_data();
    void checkBoxSetsShowAtStartup();
    void helpMenuOpensTheTips();

private:
    static void writeTips(int count);
    static int storedIndex();
    static QString counter(const AppTipForm& form) {
        return form.findChild<QLabel*>(QStringLiteral("tipCounter"))->text();
    }
    static QString text(const AppTipForm& form) {
        return form.findChild<QPlainTextEdit*>(QStringLiteral("tipText"))->toPlainText();
    }
    // Runs `open`, which shows the tips modally; `whileOpen` acts on the window, then Escape closes it.
    static void whileModal(const std::function<void()>& open, const std::function<void(AppTipForm&)>& whileOpen);

    // Owns the data root of the running test; resetting it in cleanup() deletes the folder with
    // the tips and settings files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void AppTipFormTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // The home is redirected before any path is asked for, so that the folder made next lies in
    // the temporary directory.
    useAsHome(*m_dir);
    QDir().mkpath(AppPaths::dataRoot());
}

void AppTipFormTest::cleanup() {
    m_dir.reset();
}

void AppTipFormTest::writeTips(int count) {
    QFile file(AppPaths::tipsFile());
    // A failing QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling function carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each tip is an empty line, two lines of text and an end marker, with CRLF line ends. The
    // window is expected to show just the two text lines, as in "Tip 1\nsecond line".
    for (int k = 1; k <= count; ++k)
        file.write("\r\nTip " + QByteArray::number(k) + "\r\nsecond line\r\n[EndOfHintlet]\r\n");
}

int AppTipFormTest::storedIndex() {
    const auto settings = SettingsFile::open();
    settings->beginGroup(QStringLiteral("AppTipForm"));
    // The default of -99 tells a value that was not stored from any position the tests expect.
    return SettingsFile::readInt(*settings, QStringLiteral("LastHintletIndex"), -99);
}

void AppTipFormTest::whileModal(const std::function<void()>& open, const std::function<void(AppTipForm&)>& whileOpen) {
    bool seen = false;
    // The timer is set before open() blocks and fires inside the event loop that open() runs. Set
    // afterwards, it would start only once the window had closed.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<AppTipForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        seen = QTest::qWaitForWindowActive(form);
        // A failed check inside whileOpen returns from that function only, so the Escape below is
        // still sent and open() can return.
        whileOpen(*form);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    open();
    // Fails the test if the timer found no tips window, as the checks in whileOpen would otherwise
    // be skipped without notice.
    QVERIFY(seen);
}

void AppTipFormTest::threeTipsContinueFromOpeningToOpening() {
    writeTips(3);
    {
        AppTipForm form(AppPaths::tipsFile());
        QCOMPARE(counter(form), QStringLiteral("Tip 1 of 3"));
        QCOMPARE(text(form), QStringLiteral("Tip 1\nsecond line"));
        form.reject();
    }
    // Closed on tip 1, the window stores 1, and the next opening shows the tip after it, number 2.
    QCOMPARE(storedIndex(), 1);
    AppTipForm again(AppPaths::tipsFile());
    QCOMPARE(counter(again), QStringLiteral("Tip 2 of 3"));
    QCOMPARE(text(again), QStringLiteral("Tip 2\nsecond line"));
}

void AppTipFormTest::closingOnTheLastTipWrapsToTheFirst() {
    writeTips(3);
    {
        AppTipForm form(AppPaths::tipsFile());
        // Stepping back from the first tip goes round to the last.
        form.findChild<QPushButton*>(QStringLiteral("previousTip"))->click();
        QCOMPARE(counter(form), QStringLiteral("Tip 3 of 3"));
        form.findChild<QPushButton*>(QStringLiteral("closeTips"))->click();
    }
    // The stored value stays 3 and is not wrapped on closing; the next opening finds no tip 4 and
    // starts at 1.
    QCOMPARE(storedIndex(), 3);
    AppTipForm again(AppPaths::tipsFile());
    QCOMPARE(counter(again), QStringLiteral("Tip 1 of 3"));
}

void AppTipFormTest::threeHundredTipsYield254() {
    writeTips(300);
    AppTipForm form(AppPaths::tipsFile());
    QCOMPARE(counter(form), QStringLiteral("Tip 1 of 254"));
    // Going back from tip 1 reaches tip 254, so the tips from 255 to 300 are left out of the round
    // as well as out of the counter.
    form.findChild<QPushButton*>(QStringLiteral("previousTip"))->click();
    QCOMPARE(text(form), QStringLiteral("Tip 254\nsecond line"));
}

void AppTipFormTest::buttonsStepRoundByKeyboard() {
    writeTips(3);
    whileModal([] { AppTipForm(AppPaths::tipsFile()).exec(); },
               [](AppTipForm& form) {
                   QTest::keyClick(&form, Qt::Key_Return); // the default button reads on
                   QCOMPARE(counter(form), QStringLiteral("Tip 2 of 3"));
                   auto* next = form.findChild<QPushButton*>(QStringLiteral("nextTip"));
                   next->setFocus();
                   // Space presses the focused button: the first press leads from tip 2 to 3, the
                   // second round to 1.
                   QTest::keyClick(next, Qt::Key_Space);
                   QTest::keyClick(next, Qt::Key_Space);
                   QCOMPARE(counter(form), QStringLiteral("Tip 1 of 3"));
                   form.findChild<QPushButton*>(QStringLiteral("previousTip"))->click();
                   QCOMPARE(counter(form), QStringLiteral("Tip 3 of 3"));
                   QStringList captions;
                   // Asking for QAbstractButton takes in the check box too, so its Alt letter is
                   // compared with those of the push buttons.
                   for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
                       captions << button->text();
                   QCOMPARE(sharedAltLetter(captions), QString());
               });
    // The window was closed with Escape on tip 3, which stores the position just as the close
    // button does.
    QCOMPARE(storedIndex(), 3);
}

void AppTipFormTest::missingFileShowsNoTips() {
    AppTipForm form(AppPaths::tipsFile());
    QVERIFY(text(form).isEmpty());
    QCOMPARE(counter(form), QStringLiteral("No tips"));
    // No tips file was written, so Next has nowhere to go and must leave the text empty.
    form.findChild<QPushButton*>(QStringLiteral("nextTip"))->click();
    QVERIFY(text(form).isEmpty());
}

void AppTipFormTest::checkBoxSetsShowAtStartup_data() {
    QTest::addColumn<bool>("showBefore");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("showAfter");
    // The box means the opposite of the setting: it is checked when tips are not shown at start. A
    // click therefore turns true into false in the second row and false into true in the third.
    QTest::newRow("shown at start, left as it is") << true << false << true;
    QTest::newRow("ticked: no longer at start") << true << true << false;
    QTest::newRow("unticked: shown at start again") << false << true << true;
}

void AppTipFormTest::checkBoxSetsShowAtStartup() {
    QFETCH(bool, showBefore);
    QFETCH(bool, tick);
    QFETCH(bool, showAfter);
    writeTips(3);
    SettingsStore settings;
    settings.showAppTipsOnStartup = showBefore;
    whileModal([&] { AppTipForm::run(settings, nullptr); },
               [&](AppTipForm& form) {
                   auto* box = form.findChild<QCheckBox*>(QStringLiteral("hideAtStart"));
                   QCOMPARE(box->isChecked(), !showBefore);
                   if (tick)
                       form.findChild<QCheckBox*>(QStringLiteral("hideAtStart"))->click();
               });
    QCOMPARE(settings.showAppTipsOnStartup, showAfter);
}

// The Help menu's item reaches the window through the parts attached to the main window.
void AppTipFormTest::helpMenuOpensTheTips() {
    writeTips(3);
    AddressBookForm window(&g_messages);
    attachParts(window);
    attachSmallWindows(window);
    window.startUp();
    // Set after startUp(), so the value is known when the window opens. The box then starts
    // unchecked, and the single click has to turn the setting off.
    window.settings().showAppTipsOnStartup = true;
    whileModal([&] { window.actions().tips->trigger(); },
               [](AppTipForm& form) { form.findChild<QCheckBox*>(QStringLiteral("hideAtStart"))->click(); });
    QVERIFY(!window.settings().showAppTipsOnStartup);
}

QTEST_MAIN(AppTipFormTest)
#include "tst_apptipform.moc"
