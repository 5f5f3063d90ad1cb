/*
 * Tests the two profile pages of the contact editor against a shared work copy held by an
 * EditorPageRig. A page reads its fields from the copy when it is built and gives changes back
 * through store(), though birthday changes reach the copy at once. Tests therefore set up m_copy
 * first, build the page, type or click, and then look at the copy or at a second page built from
 * it. Pages that depend on today get a fixed clock, which keeps ages and "yesterday" the same on
 * each run.
 */
#include "../core/FullContact.h"
#include "EditorPageRig.h"

#include "core/card/RecordCardEngine.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/util/DayNumber.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/EditorPageFactory.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/ProfileDetailsForm.h"
#include "ui/editor/ProfileMainForm.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

const QDateTime kMarchMorning(QDate(2026, 3, 10), QTime(9, 30));
// Handed to the pages as their clock, in place of the real time.
QDateTime marchMorning() {
    return kMarchMorning;
}

// The time of 17:30 lets a comparison of whole day numbers also notice a date change that loses
// the birthday's time of day.
double day(int year, int month, int dayOfMonth) {
    return DayNumber::fromDateTime(QDateTime(QDate(year, month, dayOfMonth), QTime(17, 30)));
}

// Page numbers as EditorPageFactory::create() takes them.
constexpr int kMainPage = 6;
constexpr int kDetailsPage = 7;

} // namespace

class TestProfilePages : public QObject {
    Q_OBJECT

    EditorPageRig m_rig;
    // A reference into the rig, so assigning to m_copy replaces the contents of the copy that
    // pages built with context() work on.
    ContactWorkCopy& m_copy = m_rig.copy;
    EditorPageContext& context() { return m_rig.context; }
    // Looks a field up by object name and type. A missing one ends the run with its name, rather
    // than a crash on a null pointer later.
    template <typename T> static T* field(QWidget& page, const char* name) {
        T* found = page.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no field %s", name);
        return found;
    }
    double birthday() const { return m_copy.date("DateOfBirth"); }
    // As text, a failed comparison prints a readable date instead of a day number.
    static QString shownDay(double dayNumber) { return DayNumber::toDate(dayNumber).toString(Qt::ISODate); }

private slots:
    // Month names such as "March" come from the locale, so it is fixed before a page is built.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void init() { m_rig.reset(); }

    void untouchedPageGivesBackTheContact_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("main") << kMainPage;
        QTest::newRow("details") << kDetailsPage;
    }
    // Saves the copy twice, once before a page has touched it and once after the page's store(),
    // and compares the results. Whatever saving itself changes is in both, so a difference can
    // only come from the page.
    void untouchedPageGivesBackTheContact() {
        QFETCH(int, page);
        ContactRecord record = fullContact(1);
        record.setInteger("HeightMeasure", 2);
        record.setInteger("WeightMeasure", 7); // no unit has this code: shown as none, kept as it is
        // A plain text edit hands its text back with "\n" alone, so a page that wrote untouched
        // text back would change this one.
        record.setText("Likes", QStringLiteral("two\r\nlines"));
        m_copy = ContactWorkCopy::load(record);
        ContactRecord expected = record;
        // Both saves get the same time, or a time stamped on saving could differ.
        m_copy.storeInto(expected, StoreMode::Edit, kMarchMorning);

        std::unique_ptr<EditorPage> shown(EditorPageFactory::create(page, context(), nullptr));
        QVERIFY(shown);
        shown->store();
        ContactRecord after = record;
        m_copy.storeInto(after, StoreMode::Edit, kMarchMorning);
        QCOMPARE(differingFields(expected, after), QStringList());
        for (const ListSlotInfo& info : allListSlots())
            QVERIFY(after.list(info.slot) == expected.list(info.slot));
    }

    // Follows a unit from the combo box through the record to the rendered card and back into a
    // new page.
    void unitChoiceSurvivesSaveAndReopenAndShowsOnTheCard() {
        ContactRecord record;
        record.setInteger("Height", 182);
        record.setInteger("Weight", 12);
        m_copy = ContactWorkCopy::load(record);
        {
            // The page is gone before the copy is loaded anew further down.
            ProfileMainForm page(context(), nullptr);
            QCOMPARE(field<QComboBox>(page, "RzComboBox10")->currentText(), QString());
            // The index is also the stored code: 2 is "cm" here, and 3 is "stone" in the weight
            // box.
            field<QComboBox>(page, "RzComboBox10")->setCurrentIndex(2);
            field<QComboBox>(page, "RzComboBox11")->setCurrentIndex(3);
            page.store();
        }
        m_copy.storeInto(record, StoreMode::Edit, kMarchMorning);
        QCOMPARE(record.integer("HeightMeasure"), 2);
        QCOMPARE(record.integer("WeightMeasure"), 3);

        FocusedContactDetails details;
        details.load(record);
        const CardSettings settings;
        for (const char* theme : {"Default", "Slate"}) {
            QFile file(QStringLiteral(QUORVIN_TEST_SOURCES "/../data/Data/Record Card Themes/%1/ProfileDetails.htm")
                           .arg(QLatin1String(theme)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = RecordCardEngine::renderCardPage(
                QString::fromLatin1(file.readAll()).split(QLatin1Char('\n')), {record, details, settings});
            // The angle brackets pin the whole text of the element, so a missing unit or an extra
            // one fails; the theme name tells which file it was.
            QVERIFY2(html.contains(QLatin1String(">182 cm<")), theme);
            QVERIFY2(html.contains(QLatin1String(">12 stone<")), theme);
        }

        m_copy = ContactWorkCopy::load(record);
        ProfileMainForm again(context(), nullptr);
        QCOMPARE(field<QComboBox>(again, "RzComboBox10")->currentText(), QStringLiteral("cm"));
        QCOMPARE(field<QComboBox>(again, "RzComboBox11")->currentText(), QStringLiteral("stone"));
    }

    void negativeMeasureBecomesZeroAtOnce_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"RzMultiEdit41", "RzMultiEdit42", "RzMultiEdit43", "RzMultiEdit44"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void negativeMeasureBecomesZeroAtOnce() {
        QFETCH(QString, name);
        // Only RzMultiEdit41 holds the height. For the other three rows 170 must survive, which
        // shows that a correction stays in its own field.
        m_copy.setInteger("Height", 170);
        ProfileMainForm page(context(), nullptr);
        auto* measure = page.findChild<MultiEdit*>(name);
        measure->selectAll();
        QTest::keyClicks(measure, QStringLiteral("-4"));
        // Checked before store(): the field corrects itself while typing.
        QCOMPARE(measure->text(), QStringLiteral("0"));
        page.store();
        QCOMPARE(m_copy.integer("Height"), name == QLatin1String("RzMultiEdit41") ? 0 : 170);
    }

    void dayButtonsFillTheDateBesideThem_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("expected");
        const auto row = [](const char* button, const char* field, QDate expected) {
            QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(field) << expected;
        };
        row("LastSeenToday", "LastSeen", QDate(2026, 3, 10));
        // The day before the clock's 10 March.
        row("LastSeenYesterday", "LastSeen", QDate(2026, 3, 9));
        row("LastTalkedToYesterday", "LastTalkedTo", QDate(2026, 3, 9));
    }
    void dayButtonsFillTheDateBesideThem() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QDate, expected);
        ProfileMainForm page(context(), nullptr, marchMorning);
        QTest::mouseClick(page.findChild<QToolButton*>(button), Qt::LeftButton);
        page.store();
        // Kept in a variable because the string_view only points into it; a temporary would be
        // gone too early.
        const QByteArray name = field.toLatin1();
        // fromDate() has no time of day, so the button is expected to give the bare day and not
        // 9:30 on it.
        QCOMPARE(m_copy.date(std::string_view(name.constData(), std::size_t(name.size()))),
                 DayNumber::fromDate(expected));
    }

    // A contact without a birthday shows no date; the first change starts from a day in 1950 and
    // makes the birthday the contact's.
    void contactWithoutBirthdayShowsNoDate() {
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        QCOMPARE(page.firstField()->objectName(), QStringLiteral("RzMultiEdit49"));
        auto* month = field<QComboBox>(page, "RzComboBox14");
        // No month is selected, which is what lets the placeholder text show.
        QCOMPARE(month->currentIndex(), -1);
        QCOMPARE(month->placeholderText(), QStringLiteral("(no date)"));
        QCOMPARE(field<QComboBox>(page, "RzComboBox15")->currentText(), QString());
        // Without a month there is no shorter limit, so 31 days are offered.
        QCOMPARE(field<QComboBox>(page, "RzComboBox15")->count(), 31);
        QCOMPARE(field<QComboBox>(page, "RzComboBox16")->currentText(), QString());
        QCOMPARE(field<MultiEdit>(page, "RzMultiEdit49")->text(), QString());
        page.store();
        QCOMPARE(birthday(), 0.0); // only looked at: no birthday is made up
        // Months count from 0, so 4 is May. There is no store() after this: the birthday is
        // written as the box changes.
        month->setCurrentIndex(4);
        // The year and day are the starting ones, while 9:30 comes from the clock.
        QCOMPARE(birthday(), DayNumber::fromDateTime(QDateTime(QDate(1950, 5, 1), QTime(9, 30))));
        QCOMPARE(field<QComboBox>(page, "RzComboBox15")->currentText(), QStringLiteral("1"));
        QCOMPARE(field<QComboBox>(page, "RzComboBox16")->currentText(), QStringLiteral("1950"));
        // 2026 - 1950 = 76, less one because 1 May is still ahead on 10 March.
        QCOMPARE(field<MultiEdit>(page, "RzMultiEdit49")->text(), QStringLiteral("75"));
    }

    // Typing the year first, digit by digit, ends in that year on today's day.
    void yearTypedIntoNoDateGivesThatYear() {
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        QTest::keyClicks(field<QComboBox>(page, "RzComboBox16")->lineEdit(), QStringLiteral("1985"));
        // Month and day are the clock's here, unlike a first change of the month, which starts
        // from 1950. The partial years 1, 19 and 198 leave no trace.
        QCOMPARE(shownDay(birthday()), QStringLiteral("1985-03-10"));
        QCOMPARE(field<QComboBox>(page, "RzComboBox14")->currentText(), QStringLiteral("March"));
        QCOMPARE(field<QComboBox>(page, "RzComboBox15")->currentText(), QStringLiteral("10"));
    }

    void monthChangeStartsFromTheFirstDay() {
        // February has no 31st, so keeping the day would give an impossible date; the page goes to
        // day 1 instead.
        m_copy.setDate("DateOfBirth", day(1990, 1, 31));
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        field<QComboBox>(page, "RzComboBox14")->setCurrentIndex(1);
        QCOMPARE(birthday(), day(1990, 2, 1));
        QCOMPARE(field<QComboBox>(page, "RzComboBox15")->currentText(), QStringLiteral("1"));
        // The day list follows month and year: 1990 is not a leap year.
        QCOMPARE(field<QComboBox>(page, "RzComboBox15")->count(), 28);
    }

    void impossibleDayOrYearIsRefused_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the year field goes back to the birthday's year, the day stays
        // Starting on the 3rd matters: the first key of "30" already reads as day 3, which equals
        // the start, so the birthday should not move at either key.
        QTest::newRow("30 February") << day(1990, 2, 3) << QStringLiteral("RzComboBox15") << QStringLiteral("30")
                                     << QStringLiteral("30");
        // 1988 is a leap year and 1989 is not, so changing the year alone makes the day
        // impossible.
        QTest::newRow("29 February 1989")
            << day(1988, 2, 29) << QStringLiteral("RzComboBox16") << QStringLiteral("1989") << QStringLiteral("1988");
    }
    void impossibleDayOrYearIsRefused() {
        QFETCH(double, start);
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        m_copy.setDate("DateOfBirth", start);
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        auto* box = page.findChild<QComboBox*>(name);
        // Selected so that typing replaces the old value rather than adding to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), typed);
        QCOMPARE(birthday(), start);
        QCOMPARE(box->currentText(), shown);
    }

    void yearTypedDigitByDigitEndsThere() {
        m_copy.setDate("DateOfBirth", day(2001, 5, 20));
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        auto* year = field<QComboBox>(page, "RzComboBox16");
        year->lineEdit()->selectAll();
        QTest::keyClicks(year->lineEdit(), QStringLiteral("1985"));
        QCOMPARE(shownDay(birthday()), QStringLiteral("1985-05-20"));
        // Also compares the time of day, which the ISO text above leaves out.
        QCOMPARE(birthday(), day(1985, 5, 20));
        QCOMPARE(year->currentText(), QStringLiteral("1985"));
        // 2026 - 1985 = 41, less one because 20 May has not come yet.
        QCOMPARE(field<MultiEdit>(page, "RzMultiEdit49")->text(), QStringLiteral("40"));
    }

    void ageTypedSetsTheYear() {
        m_copy.setDate("DateOfBirth", day(1990, 7, 1));
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        auto* age = field<MultiEdit>(page, "RzMultiEdit49");
        age->selectAll();
        QTest::keyClicks(age, QStringLiteral("30"));
        // The year is the clock's less the age, 2026 - 30 = 1996; day and month stay.
        QCOMPARE(shownDay(birthday()), QStringLiteral("1996-07-01"));
        QCOMPARE(field<QComboBox>(page, "RzComboBox16")->currentText(), QStringLiteral("1996"));
        QCOMPARE(age->text(), QStringLiteral("30")); // the day has not come yet: 29 when shown again
        // A second page on the same copy works the age out from the birthday instead of keeping
        // what was typed.
        ProfileDetailsForm again(context(), nullptr, marchMorning);
        QCOMPARE(field<MultiEdit>(again, "RzMultiEdit49")->text(), QStringLiteral("29"));
    }

    void typedTextsAreStored() {
        ProfileDetailsForm page(context(), nullptr, marchMorning);
        QTest::keyClicks(field<MultiEdit>(page, "RzMultiEdit47"), QStringLiteral("Lyon"));
        QTest::keyClicks(field<QPlainTextEdit>(page, "RzMemo9"), QStringLiteral("Chocolate"));
        page.store();
        QCOMPARE(m_copy.text("CityOfBirth"), QStringLiteral("Lyon"));
        QCOMPARE(m_copy.text("Weaknesses"), QStringLiteral("Chocolate"));
        // A field that was not typed into stays empty.
        QCOMPARE(m_copy.text("Likes"), QString());
    }
};

QTEST_MAIN(TestProfilePages)
#include "tst_profilepages.moc"
