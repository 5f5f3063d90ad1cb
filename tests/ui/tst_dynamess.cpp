/*
 * Checks the message dialog DynaMess and the helpers that ask questions through it. Apart from the
 * one modal test, dialogs are built on the stack and sent their keys and clicks directly, and
 * their result() or widgets are read afterwards. The modal test has to queue its answer before
 * asking, because the call blocks until the dialog closes. The helpers are also run against
 * ScriptedMessages, which records what was asked and hands out queued answers without a window.
 */
#include "ScriptedMessages.h"
#include "ui/common/DynaMess.h"
#include "ui/common/HelpWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// Qt Test keeps the values of data columns as QVariant, so both enums have to be declared as
// metatypes before they can be used with addColumn and QFETCH.
Q_DECLARE_METATYPE(DynaMess::Buttons)
Q_DECLARE_METATYPE(MessageKind)

class DynaMessTest : public QObject {
    Q_OBJECT
private slots:
    void escapeGivesTheCarefulAnswer_data();
    void escapeGivesTheCarefulAnswer();
    void buttonsStandInTheirPlaces_data();
    void buttonsStandInTheirPlaces();
    void clickedButtonsGiveTheirResults();
    void kindSetsCaptionHeadingAndColour_data();
    void kindSetsCaptionHeadingAndColour();
    void helpButtonWithoutTopicLeavesTheDialogOpen();
    void askingModallyReturnsTheAnswer();
    void askingHelpersGiveTheirButtonsAndTopic();
    void longTextMakesTheWindowTallerNotCut();
};

void DynaMessTest::escapeGivesTheCarefulAnswer_data() {
    QTest::addColumn<DynaMess::Buttons>("buttons");
    QTest::addColumn<int>("result");
    // The results are numbers per button: 6 for the first, 7 for No, 2 for Cancel. Escape takes
    // Cancel if there is one, otherwise No, and on a plain notice the lone OK, which shares 6 with
    // Yes.
    QTest::newRow("notice") << DynaMess::Buttons::Ok << 6;
    QTest::newRow("yes/no") << DynaMess::Buttons::YesNo << 7;
    QTest::newRow("yes/no/cancel") << DynaMess::Buttons::YesNoCancel << 2;
}

void DynaMessTest::escapeGivesTheCarefulAnswer() {
    QFETCH(DynaMess::Buttons, buttons);
    QFETCH(int, result);
    // The message is given as kind, buttons, text and help topic; the topic stays empty here.
    DynaMess dialog({MessageKind::Warning, buttons, QStringLiteral("Are you sure?"), {}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

void DynaMessTest::buttonsStandInTheirPlaces_data() {
    QTest::addColumn<DynaMess::Buttons>("buttons");
    QTest::addColumn<QString>("yesCaption");
    QTest::addColumn<int>("yesX");
    QTest::addColumn<int>("noX"); // -1: hidden
    QTest::addColumn<int>("cancelX");
    // The places are filled from the right in steps of 88: the last button stands at 305, the one
    // before it at 217, the first of three at 129. A notice reuses the yes button with the caption
    // "&OK".
    QTest::newRow("notice") << DynaMess::Buttons::Ok << QStringLiteral("&OK") << 305 << -1 << -1;
    QTest::newRow("yes/no") << DynaMess::Buttons::YesNo << QStringLiteral("&Yes") << 217 << 305 << -1;
    QTest::newRow("yes/no/cancel") << DynaMess::Buttons::YesNoCancel << QStringLiteral("&Yes") << 129 << 217 << 305;
}

void DynaMessTest::buttonsStandInTheirPlaces() {
    QFETCH(DynaMess::Buttons, buttons);
    QFETCH(QString, yesCaption);
    QFETCH(int, yesX);
    QFETCH(int, noX);
    QFETCH(int, cancelX);
    DynaMess dialog({MessageKind::Confirmation, buttons, QStringLiteral("Text"), {}});
    // Children of a hidden window count as not visible, so the visibility checks below need the
    // dialog shown.
    dialog.show();
    QCOMPARE(dialog.size(), QSize(393, 216));
    QCOMPARE(dialog.yesButton()->text(), yesCaption);
    QCOMPARE(dialog.yesButton()->x(), yesX);
    // The position of a hidden button says nothing, so it is turned into -1 and one comparison
    // covers both place and visibility.
    QCOMPARE(dialog.noButton()->isVisible() ? dialog.noButton()->x() : -1, noX);
    QCOMPARE(dialog.cancelButton()->isVisible() ? dialog.cancelButton()->x() : -1, cancelX);
    QVERIFY(dialog.helpButton()->isVisible());
    // 129 is the leftmost place the other buttons can take, so the help button stays clear of them
    // in each layout.
    QVERIFY(dialog.helpButton()->x() < 129);
}

void DynaMessTest::clickedButtonsGiveTheirResults() {
    // Each pair is an index into the buttons array below and the result expected from it, such as
    // 1 for the No button, giving 7.
    for (auto [button, result] : {std::pair{0, 6}, std::pair{1, 7}, std::pair{2, 2}}) {
        // A click ends the dialog, so each button gets a new one.
        DynaMess dialog({MessageKind::Confirmation, DynaMess::Buttons::YesNoCancel, QStringLiteral("Save?"), {}});
        dialog.show();
        QPushButton* buttons[] = {dialog.yesButton(), dialog.noButton(), dialog.cancelButton()};
        QTest::mouseClick(buttons[button], Qt::LeftButton);
        QCOMPARE(dialog.result(), result);
    }
}

void DynaMessTest::kindSetsCaptionHeadingAndColour_data() {
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("warning") << MessageKind::Warning << "Quorvin - Warning"
                             << "Warning" << QColor(255, 0, 0);
    QTest::newRow("error") << MessageKind::Error << "Quorvin - Error"
                           << "Error" << QColor(255, 128, 0);
    QTest::newRow("information") << MessageKind::Information << "Quorvin - Information"
                                 << "Information" << QColor(47, 175, 29);
    QTest::newRow("confirmation") << MessageKind::Confirmation << "Quorvin - Confirmation"
                                  << "Confirmation" << QColor(73, 141, 216);
}

void DynaMessTest::kindSetsCaptionHeadingAndColour() {
    QFETCH(MessageKind, kind);
    QFETCH(QString, caption);
    QFETCH(QString, heading);
    QFETCH(QColor, colour);
    DynaMess dialog({kind, DynaMess::Buttons::Ok, QStringLiteral("Text"), {}});
    // Caption, heading and colour are set when the dialog is built, so this test has no need to
    // show it.
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.headingText(), heading);
    // Found by object name: renaming the stripe or the message label in the dialog breaks this
    // test.
    auto* stripe = dialog.findChild<QWidget*>(QStringLiteral("stripe"));
    QVERIFY(stripe);
    QCOMPARE(stripe->palette().color(QPalette::Window), colour);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("messageText"))->text(), QStringLiteral("Text"));
}

void DynaMessTest::helpButtonWithoutTopicLeavesTheDialogOpen() {
    DynaMess dialog({MessageKind::Information, DynaMess::Buttons::Ok, QStringLiteral("Text"), {}});
    dialog.show();
    // With no topic there is nothing to open, and asking for help is not an answer, so the dialog
    // must stay.
    QTest::mouseClick(dialog.helpButton(), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!HelpWindow::current());
}

void DynaMessTest::askingModallyReturnsTheAnswer() {
    // The question below blocks in the dialog's event loop, and that loop is where this timer
    // fires. Started after the call, it would come too late and the test would hang.
    QTimer::singleShot(0, this, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // Takes the whole way through the real presenter: Escape ends the dialog with 2, which must
    // reach the caller as Cancel.
    QCOMPARE(MessagePresenter::dialogs().askYesNoCancel(MessageKind::Confirmation, QStringLiteral("Save?")),
             MessageResult::Cancel);
}

void DynaMessTest::askingHelpersGiveTheirButtonsAndTopic() {
    // An object of its own and not the shared g_messages, so the count of three below starts from
    // nothing.
    ScriptedMessages messages;
    // One answer for the first question; what the two later calls return is not looked at.
    messages.queueAnswer(MessageResult::No);
    QCOMPARE(messages.askYesNo(MessageKind::Warning, QStringLiteral("Delete?"), QStringLiteral("a.htm")),
             MessageResult::No);
    messages.notice(MessageKind::Error, QStringLiteral("Failed"));
    messages.askYesNoCancel(MessageKind::Confirmation, QStringLiteral("Save?"));
    const QList<DynaMess::Message> asked = messages.asked();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(asked[0].text, QStringLiteral("Delete?"));
    QCOMPARE(asked[0].helpTopic, QStringLiteral("a.htm"));
    QVERIFY(asked[0].buttons == DynaMess::Buttons::YesNo);
    // A notice has no buttons argument and must come out with OK alone.
    QVERIFY(asked[1].kind == MessageKind::Error && asked[1].buttons == DynaMess::Buttons::Ok);
    QVERIFY(asked[2].buttons == DynaMess::Buttons::YesNoCancel);
}

void DynaMessTest::longTextMakesTheWindowTallerNotCut() {
    // Twelve sentences of 37 characters with 11 spaces between them make 455 characters, more than
    // the normal height has room for.
    const QString longText =
        QStringList(12, QStringLiteral("A sentence that takes most of a line.")).join(QLatin1Char(' '));
    DynaMess dialog({MessageKind::Warning, DynaMess::Buttons::YesNoCancel, longText, {}});
    dialog.show();
    // The width stays the same as for a short text, so the room has to come from the height.
    QCOMPARE(dialog.width(), 393);
    QVERIFY(dialog.height() > 216);
    const QLabel* text = dialog.findChild<QLabel*>(QStringLiteral("messageText"));
    // heightForWidth tells how high the wrapped text is at the label's present width; a lower
    // label would cut off its last lines.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
}

QTEST_MAIN(DynaMessTest)
#include "tst_dynamess.moc"
