/*
 * Types, pastes and steps values in a single input field of each type and checks the text shown,
 * the value read back and where the focus ends up. Each test builds its own small window with the
 * field and a neighbour, because much of the behaviour happens only when the focus leaves the
 * field. Error messages go to a shared recorder, emptied before each test, so a test can also
 * check that nothing was asked. The expected dates and numbers depend on the British locale set
 * once at the start.
 */
#include "ScriptedMessages.h"
#include "core/util/DayNumber.h"
#include "ui/editor/MultiEdit.h"

#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// A field and a plain neighbour to move the focus to, in a shown, active window.
struct FieldRig {
    // Ends with the field focused in an active window. Without an active window the focus changes
    // the tests rely on would not happen.
    explicit FieldRig(InputType type) {
        auto* layout = new QVBoxLayout(&window);
        field = new MultiEdit(type, &window);
        // Sends the field's messages to the recorder, so that an error does not open a window and
        // stop the test.
        field->setMessages(g_messages);
        neighbour = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(neighbour);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus(Qt::OtherFocusReason);
    }
    // Leaves the field as Tab would.
    void leave() { neighbour->setFocus(Qt::TabFocusReason); }

    // Parent of both widgets and of the layout, so the raw pointers below are deleted with it.
    QWidget window;
    MultiEdit* field = nullptr;
    QLineEdit* neighbour = nullptr;
};

// Test data columns and QFETCH store values in QVariant, which needs these types declared.
Q_DECLARE_METATYPE(InputType)
Q_DECLARE_METATYPE(Qt::Key)

class TestMultiEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Set before any field is made, so that every test sees the same order of day and month
        // and the same separators on any machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // Guards the assumption behind the expected texts: locale data that gave another short
        // format would otherwise fail every date test in a less obvious way.
        QCOMPARE(QLocale().dateFormat(QLocale::ShortFormat), QStringLiteral("dd/MM/yyyy")); // d/M/y
    }
    void init() { g_messages.clear(); }

    void aDigitRunGetsItsSeparatorsOnLeaving() {
        FieldRig rig(InputType::Date);
        // Six digits are split as 25, 12 and 99, and the two-digit year 99 becomes 1999.
        QTest::keyClicks(rig.field, QStringLiteral("251299"));
        rig.leave();
        QCOMPARE(rig.field->text(), QStringLiteral("25/12/1999"));
        QCOMPARE(rig.field->dateValue(), DayNumber::fromDate(QDate(1999, 12, 25)));
        QVERIFY(g_messages.asked().isEmpty());
    }

    void anUnreadableDateIsReportedOnceAndKeepsTheFocus() {
        FieldRig rig(InputType::Date);
        // Splits into 31, 02 and 99, and no February has 31 days, so the text cannot be turned
        // into a date.
        QTest::keyClicks(rig.field, QStringLiteral("310299"));
        rig.leave();
        // Giving the focus back to the field must not set off the check a second time.
        QCOMPARE(g_messages.asked().size(), 1);
        const DynaMess::Message& message = g_messages.asked().front();
        QCOMPARE(message.kind, MessageKind::Error);
        QCOMPARE(message.buttons, DynaMess::Buttons::Ok);
        // The expected text ends with the current day, as the message builds its example from it.
        QCOMPARE(message.text, QStringLiteral("Please re-enter the date using the format dd/MM/yyyy\n"
                                              "\"d\" is the day, \"M\" is the Month number and \"Y\" as the Year.\n\n"
                                              "For example, today would be entered as:  ") +
                                   QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(rig.field->hasFocus());
        // The typed text stays as it was, without separators, so that the user can correct it,
        // while the value reads as no date.
        QCOMPARE(rig.field->text(), QStringLiteral("310299"));
        QCOMPARE(rig.field->dateValue(), DayNumber::kNoDate);
    }

    void typedCharactersAreFilteredByType_data() {
        QTest::addColumn<InputType>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Filtering works on single characters: the letter and the point are dropped and the
        // digits join up, so 2.5 is not rounded but runs on as 25. The leading minus is kept.
        QTest::newRow("integer") << InputType::Integer << QStringLiteral("-1a2.5") << QStringLiteral("-125");
        // Both the grouping comma and the decimal point get through.
        QTest::newRow("decimal") << InputType::Decimal << QStringLiteral("1,2x34.5") << QStringLiteral("1,234.5");
        QTest::newRow("date") << InputType::Date << QStringLiteral("1x/2-/3") << QStringLiteral("1/2/3");
        QTest::newRow("url") << InputType::Url << QStringLiteral("a b.c") << QStringLiteral("ab.c");
        // A space is accepted in an e-mail field, unlike in the web address field above.
        QTest::newRow("e-mail") << InputType::EMail << QStringLiteral("a b@c") << QStringLiteral("a b@c");
    }
    void typedCharactersAreFilteredByType() {
        QFETCH(InputType, type);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        FieldRig rig(type);
        // Typed key by key, because the filter is checked on typing; setText() would be another
        // route.
        QTest::keyClicks(rig.field, typed);
        QCOMPARE(rig.field->text(), shown);
    }

    void keysStepDatesAndNumbers_data() {
        QTest::addColumn<InputType>("type");
        QTest::addColumn<QString>("before");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        // The modifiers column is a plain int, so the flags are converted here and turned back
        // before the key is sent.
        const int none = Qt::NoModifier;
        // An empty field counts as zero, and Page Up adds 50.
        QTest::newRow("empty integer, Page Up")
            << InputType::Integer << QString() << Qt::Key_PageUp << none << QStringLiteral("50");
        QTest::newRow("integer, Down") << InputType::Integer << QStringLiteral("5") << Qt::Key_Down << none
                                       << QStringLiteral("4");
        // 1,234.50 less 50 is 1,184.50. The separator is read on the way in and written again on
        // the way out.
        QTest::newRow("decimal, Page Down") << InputType::Decimal << QStringLiteral("1,234.50") << Qt::Key_PageDown
                                            << none << QStringLiteral("1,184.50");
        // Page Up moves a date by one month. There is no 31 February, so the day falls back to the
        // last of the month.
        QTest::newRow("31 January, Page Up") << InputType::Date << QStringLiteral("31/01/2027") << Qt::Key_PageUp
                                             << none << QStringLiteral("28/02/2027");
        // With Ctrl the step is twelve months. 2025 is no leap year, so 29 February becomes the
        // 28th.
        QTest::newRow("Ctrl+Page Up, twelve months")
            << InputType::Date << QStringLiteral("29/02/2024") << Qt::Key_PageUp << int(Qt::ControlModifier)
            << QStringLiteral("28/02/2025");
        QTest::newRow("date, Up") << InputType::Date << QStringLiteral("31/12/2026") << Qt::Key_Up << none
                                  << QStringLiteral("01/01/2027");
        // A type without steps ignores the key and keeps its text.
        QTest::newRow("text keeps Page Up")
            << InputType::Text << QStringLiteral("abc") << Qt::Key_PageUp << none << QStringLiteral("abc");
    }
    void keysStepDatesAndNumbers() {
        QFETCH(InputType, type);
        QFETCH(QString, before);
        QFETCH(Qt::Key, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        FieldRig rig(type);
        rig.field->setText(before);
        QTest::keyClick(rig.field, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(rig.field->text(), after);
    }

    void spinButtonsStepNumbersByOne() {
        FieldRig rig(InputType::Integer);
        QVERIFY(rig.field->upButton() && rig.field->downButton());
        QCOMPARE(rig.field->upButton()->width(), 14);
        // From the empty field, two steps up and one down give 1.
        rig.field->upButton()->click();
        rig.field->upButton()->click();
        rig.field->downButton()->click();
        QCOMPARE(rig.field->integerValue(), 1);
        // The temporary rig lives to the end of the statement, long enough for its field to be
        // asked.
        QVERIFY(!FieldRig(InputType::Text).field->dropButton());
    }

    void decimalsReadWhatIsLeftAndLeavingShowsTheDisplayForm() {
        FieldRig rig(InputType::Decimal);
        rig.field->setText(QStringLiteral("1,234.50"));
        QCOMPARE(rig.field->decimalValue(), 1234.5L);
        // A lone minus is a number not yet finished; it reads as zero rather than as an error.
        rig.field->setText(QStringLiteral("-"));
        QCOMPARE(rig.field->decimalValue(), 0.0L);
        // While the field has the focus the text stays as set; the comma and the second decimal
        // are added on leaving.
        rig.field->setText(QStringLiteral("1234.5"));
        rig.leave();
        QCOMPARE(rig.field->text(), QStringLiteral("1,234.50"));
    }

    // A field shows less than it stores. The full value must survive as long as the text still
    // says the same, and give way once the text says something else.
    void anUntouchedValueReadsBackExactly() {
        FieldRig rig(InputType::Date);
        // The fraction is three quarters of a day, or 18:00, which the short date text cannot
        // show.
        const double evening = DayNumber::fromDate(QDate(2026, 3, 4)) + 0.75;
        rig.field->setDateValue(evening);
        QCOMPARE(rig.field->text(), QStringLiteral("04/03/2026"));
        rig.leave();
        QCOMPARE(rig.field->dateValue(), evening);
        // A new date replaces the stored value altogether, so the old time of day does not carry
        // over to it.
        rig.field->setText(QStringLiteral("05/03/2026"));
        QCOMPARE(rig.field->dateValue(), DayNumber::fromDate(QDate(2026, 3, 5)));

        MultiEdit money(InputType::Decimal);
        money.setDecimalValue(12.345L);
        QCOMPARE(money.text(), QStringLiteral("12.35"));
        QCOMPARE(money.decimalValue(), 12.345L);
        // Setting the text that the stored value already shows changes nothing: the value is still
        // 12.345 and not 12.35.
        money.setText(QStringLiteral("12.35"));
        QCOMPARE(money.decimalValue(), 12.345L);
        money.setText(QStringLiteral("12.36"));
        QCOMPARE(money.decimalValue(), 12.36L);
        // The value for no date gives an empty box, even in a field of the decimal type.
        money.setDateValue(DayNumber::kNoDate);
        QCOMPARE(money.text(), QString());
    }

    void altDownDropsTheCalendarAtTheFieldsDate() {
        FieldRig rig(InputType::Date);
        rig.field->setText(QStringLiteral("14/02/2026"));
        QTest::keyClick(rig.field, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(rig.field->isCalendarOpen());
        QCOMPARE(rig.field->calendar()->selectedDate(), QDate(2026, 2, 14));
        // Stands in for the user choosing a day in the calendar, which then closes and writes the
        // date into the field.
        emit rig.field->calendar()->activated(QDate(2026, 2, 20));
        QVERIFY(!rig.field->isCalendarOpen());
        QCOMPARE(rig.field->text(), QStringLiteral("20/02/2026"));
        QVERIFY(g_messages.asked().isEmpty());

        // An empty field has no date to start from, so the calendar opens on the current day.
        rig.field->clear();
        rig.field->dropButton()->click();
        QCOMPARE(rig.field->calendar()->selectedDate(), QDate::currentDate());
    }

    void addressFieldsRaiseTheirButton() {
        FieldRig rig(InputType::Url);
        QSignalSpy clicked(rig.field, &MultiEdit::buttonClicked);
        rig.field->dropButton()->click();
        QCOMPARE(clicked.size(), 1);
        // Spaces at either end are removed only on leaving, and the neighbour takes the focus
        // without any message.
        rig.field->setText(QStringLiteral("  example.org "));
        rig.leave();
        QCOMPARE(rig.field->text(), QStringLiteral("example.org"));
    }

    void enterMovesOnWithUseNextDlgCtl() {
        FieldRig rig(InputType::Text);
        // Without the setting, Return has no effect on the focus. The same key is then sent with
        // it on.
        QTest::keyClick(rig.field, Qt::Key_Return);
        QVERIFY(rig.field->hasFocus());
        rig.field->setUseNextDlgCtl(true);
        QTest::keyClick(rig.field, Qt::Key_Return);
        QVERIFY(rig.neighbour->hasFocus());
    }

    void displayOnlyIsPassedOver() {
        FieldRig rig(InputType::Date);
        rig.field->setText(QStringLiteral("1"));
        // Disabling the field takes the focus from it. That must not count as leaving with a date
        // to be checked, so no message may appear even though the box holds just "1".
        rig.field->setDisplayOnly(true);
        QVERIFY(!rig.field->isEnabled());
        QVERIFY(!rig.field->hasFocus());
        QVERIFY(g_messages.asked().isEmpty());
    }
};

QTEST_MAIN(TestMultiEdit)
#include "tst_multiedit.moc"
