/*
 * Tests three editor pages, for family members, holidays and finances, against the working copy of
 * a contact. A test fills m_copy first, because a page takes its values from there when it is
 * built; it then edits through the widgets and compares either what the page shows or what store()
 * writes back. The free functions build list entries and reach widgets by object name. The rig
 * behind m_copy is shared by the tests and reset before each one, while the default locale, on
 * which the expected number texts rely, is set once at the start.
 */
#include "EditorPageRig.h"
#include "core/util/DayNumber.h"
#include "ui/editor/FamilyMembersForm.h"
#include "ui/editor/FinancialinfoForm.h"
#include "ui/editor/HolidaysForm.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/MultiEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A page shows just some of these lists, but the round trip test compares all four, so a page that
// disturbs a list it does not show is caught too.
constexpr ListSlot kLists[] = {ListSlot::Children, ListSlot::Relatives, ListSlot::Holidays, ListSlot::Ownerships};
constexpr std::string_view kAmounts[] = {"Salary", "OtherIncome", "Cash", "Assets"};

// An entry as an older file may hold it: bytes left behind texts, a date with a time of day and, for
// ownerships, money with more than two decimals.
ListEntry storedEntry(ListSlot slot, int seed) {
    const RecordLayout& layout = *listSlotInfo(slot).entryLayout;
    // The filler is 0x5B for seed 1 and 0x5C for seed 2. Bytes that no field sets keep it, so an
    // entry rebuilt from its visible values would differ from the stored one.
    QByteArray bytes(layout.size, char(0x5A + seed));
    ListEntry entry(layout, bytes.constData(), bytes.size());
    entry.setText("LabelName", QStringLiteral("Label %1").arg(seed));
    bytes = entry.bytes();
    bytes[40] = 'x'; // behind the short label
    entry = ListEntry(layout, bytes.constData(), bytes.size());
    for (const FieldDef& field : layout.fields) {
        // Seed 1 gives 45001.375, which is day 45001 at nine in the morning. A page that shows the
        // day alone must still hand back the fraction.
        if (field.kind == FieldKind::Date)
            entry.setDate(field.name, 45000.375 + seed);
        // Seed 2 gives 2469.1356. Shown with two decimals it would read 2,469.14, so writing the
        // shown text back would change the stored amount.
        if (field.kind == FieldKind::Money)
            entry.setMoney(field.name, 1234.5678L * seed);
    }
    return entry;
}

ListEntry ownership(long double value) {
    ListEntry entry(Layouts::ownershipEntry);
    entry.setText("LabelName", QStringLiteral("House"));
    entry.setMoney("Value", value);
    return entry;
}

ListEntry holiday(const QDate& from, const QDate& to) {
    ListEntry entry(Layouts::holidayEntry);
    entry.setDate("DateFrom", DayNumber::fromDate(from));
    entry.setDate("DateTo", DayNumber::fromDate(to));
    return entry;
}

// The grid's object name is the list's name plus "Grid". The widget that takes the keyboard focus
// has the bare name, such as "vstChildren", which is what the tab order test collects.
ListGrid* grid(QWidget& page, const char* list) {
    return page.findChild<ListGrid*>(QLatin1String(list) + QStringLiteral("Grid"));
}

QString cell(ListGrid* list, int row, int column) {
    return list->view()->model()->index(row, column).data().toString();
}

// Writes through the model with the edit role, as a cell editor does when it commits. A failing
// QVERIFY returns from this helper alone: the calling test goes on, though it is already marked as
// failed.
void typeIntoCell(ListGrid* list, int row, int column, const QVariant& value) {
    QAbstractItemModel* model = list->view()->model();
    QVERIFY(model->setData(model->index(row, column), value, Qt::EditRole));
}

QString shown(QWidget& page, const char* field) {
    return page.findChild<MultiEdit*>(QLatin1String(field))->text();
}

} // namespace

class TestFamilyHolidayFinance : public QObject {
    Q_OBJECT

    EditorPageRig m_rig;
    // A reference into the rig, so m_rig has to be declared before it. Pages get the same rig's
    // context, which is how values set here reach them.
    ContactWorkCopy& m_copy = m_rig.copy;
    EditorPageContext& context() { return m_rig.context; }
    // Takes the page numbers of the data rows: 8 is family, 9 is holidays, and any other number
    // gives the financial page.
    std::unique_ptr<EditorPage> makePage(int page) {
        if (page == 8)
            return std::make_unique<FamilyMembersForm>(context(), nullptr);
        if (page == 9)
            return std::make_unique<HolidaysForm>(context(), nullptr);
        return std::make_unique<FinancialinfoForm>(context(), nullptr);
    }

private slots:
    // Runs before the first test. Texts such as "1,250.50" and "$ 100.00" need US English
    // separators and currency whatever the machine's own locale is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test calls this before each test function and each data row, so the custom currency that
    // one row switches on does not carry over to the next.
    void init() {
        m_rig.reset();
        m_rig.settings.useCustomCurrencySymbol = false;
    }

    void untouchedPagesGiveBackEveryListAndField_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("family") << 8;
        QTest::newRow("holidays") << 9;
        QTest::newRow("financial") << 10;
    }
    void untouchedPagesGiveBackEveryListAndField() {
        QFETCH(int, page);
        for (ListSlot slot : kLists)
            m_copy.entries(slot) = {storedEntry(slot, 1), storedEntry(slot, 2)};
        m_copy.setText("UsualHolidayDest", QStringLiteral("Crète"));
        m_copy.setText("ThisYearHolidayDest", QStringLiteral("Oslo"));
        m_copy.setText("HolidayContactAddress", QStringLiteral("Hotel Nord\r\nStorgata 1  \r\n"));
        // Multiplying before each use gives Salary about 1005, OtherIncome 1,005,000 and Assets
        // 1,005,000,000,000. The value for Cash is replaced just below by a negative one with four
        // decimals.
        long double amount = 1.005L;
        for (std::string_view field : kAmounts)
            m_copy.setMoney(field, amount *= 1000);
        m_copy.setMoney("Cash", -12.3456L); // kept while nobody touches it
        // A full copy, taken before the page exists, so that changes made by building the page
        // count as well as those made by store().
        const ContactWorkCopy before = m_copy;

        // The page is a temporary and is gone at the end of this statement, so the comparisons
        // also see anything its destruction might do to the copy.
        makePage(page)->store();

        for (ListSlot slot : kLists)
            QVERIFY2(m_copy.entries(slot) == before.entries(slot), listSlotInfo(slot).name.data());
        for (std::string_view field : {"UsualHolidayDest", "ThisYearHolidayDest", "HolidayContactAddress"})
            QCOMPARE(m_copy.text(field), before.text(field));
        for (std::string_view field : kAmounts)
            QVERIFY2(m_copy.money(field) == before.money(field), field.data());
    }

    void agesFollowTheDateOfBirth() {
        ListEntry child(Layouts::childEntry);
        // 400 days is more than one year and less than two, leap years included, so the age is 1
        // on whatever day the test runs.
        child.setDate("DateOfBirth", DayNumber::fromDate(QDate::currentDate().addDays(-400)));
        m_copy.entries(ListSlot::Children) = {child};
        FamilyMembersForm page(context(), nullptr);
        ListGrid* children = grid(page, "vstChildren");
        QCOMPARE(cell(children, 0, 4), QStringLiteral("1 yr"));
        // The extra day puts the seventh birthday in the past. Column 3 is the date of birth, and
        // the age in column 4 has to follow it without a store().
        typeIntoCell(children, 0, 3, QDate::currentDate().addYears(-7).addDays(-1));
        QCOMPARE(cell(children, 0, 4), QStringLiteral("7 yrs"));
        QCOMPARE(page.firstField(), grid(page, "vstChildren"));
    }

    void holidayEndsNeverCross() {
        m_copy.entries(ListSlot::Holidays) = {holiday(QDate(2026, 7, 10), QDate(2026, 7, 12))};
        HolidaysForm page(context(), nullptr);
        QCOMPARE(page.firstField()->objectName(), QStringLiteral("RzMultiEdit50"));
        ListGrid* dates = grid(page, "vstDates");
        // Column 4 counts both end days: 10 to 12 July is 3, not 2.
        QCOMPARE(cell(dates, 0, 4), QStringLiteral("3"));

        // The new end lies before the start of 10 July, so the start has to move back to 5 July as
        // well, which leaves a holiday of one day.
        typeIntoCell(dates, 0, 3, QDate(2026, 7, 5));
        QCOMPARE(cell(dates, 0, 2), cell(dates, 0, 3));
        QCOMPARE(cell(dates, 0, 4), QStringLiteral("1"));
        // Now the start passes the end of 5 July and pulls it along to 9 July. Had the previous
        // step moved the end to 10 July instead, this would count 2 days.
        typeIntoCell(dates, 0, 2, QDate(2026, 7, 9));
        QCOMPARE(cell(dates, 0, 4), QStringLiteral("1"));
        page.store();
        const ListEntry& stored = m_copy.entries(ListSlot::Holidays).front();
        QCOMPARE(stored.date("DateFrom"), DayNumber::fromDate(QDate(2026, 7, 9)));
        QCOMPARE(stored.date("DateTo"), DayNumber::fromDate(QDate(2026, 7, 9)));
    }

    void holidayFieldsTakeWhatWasTyped() {
        HolidaysForm page(context(), nullptr);
        QTest::keyClicks(page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit51")), QStringLiteral("Rome"));
        // A bare line feed comes back as typed, whereas the untouched address in the round trip
        // test keeps its CR LF pairs and trailing blanks.
        page.findChild<QPlainTextEdit*>(QStringLiteral("RzMemo10"))->setPlainText(QStringLiteral("Via Roma 5\n00100"));
        page.store();
        QCOMPARE(m_copy.text("ThisYearHolidayDest"), QStringLiteral("Rome"));
        QCOMPARE(m_copy.text("HolidayContactAddress"), QStringLiteral("Via Roma 5\n00100"));
    }

    void ownershipTotalFollowsTheList() {
        m_copy.entries(ListSlot::Ownerships) = {ownership(100), ownership(200), ownership(300)};
        FinancialinfoForm page(context(), nullptr);
        ListGrid* ownerships = grid(page, "vstOwnerships");
        QCOMPARE(shown(page, "RzMultiEdit1"), QStringLiteral("600.00"));
        QCOMPARE(cell(ownerships, 0, 3), QStringLiteral("$ 100.00"));

        // remove() works on the current row, here the one worth 200. The Yes has to be queued
        // first, because the question is asked inside remove().
        ownerships->view()->setCurrentIndex(ownerships->view()->model()->index(1, 2));
        g_messages.queueAnswer(MessageResult::Yes);
        ownerships->remove();
        QCOMPARE(shown(page, "RzMultiEdit1"), QStringLiteral("400.00"));
        // Row 1 is now the entry that was worth 300, so the total is 100 - 1000.5 = -900.50. An
        // ownership may be negative, unlike the salary.
        typeIntoCell(ownerships, 1, 3, -1000.5);
        QCOMPARE(shown(page, "RzMultiEdit1"), QStringLiteral("-900.50"));
    }

    // In the room the editor gives the page at its default size, every amount shows whole: the
    // fields are as wide as their text and the value column as wide as its values.
    void amountsAreNeverCut() {
        m_copy.setMoney("Salary", 1250000);
        m_copy.setMoney("Assets", 98765432.25L);
        m_copy.entries(ListSlot::Ownerships) = {ownership(1250000), ownership(18500.5)};
        FinancialinfoForm page(context(), nullptr);
        page.resize(391, 380);
        page.show();
        // The layout settles when the window is shown, so widths measured earlier would not be the
        // final ones.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (const MultiEdit* field : page.findChildren<MultiEdit*>()) {
            const QMargins margins = field->textMargins();
            // The 8 pixels on top of text and margins leave room for the frame and cursor of the
            // field.
            QVERIFY2(field->width() >=
                         field->fontMetrics().horizontalAdvance(field->text()) + margins.left() + margins.right() + 8,
                     qPrintable(field->objectName() + QLatin1Char(' ') + field->text()));
        }
        QTreeView* view = grid(page, "vstOwnerships")->view();
        const QHeaderView* header = view->header();
        QVERIFY(header->sectionSize(3) >=
                view->fontMetrics().horizontalAdvance(cell(grid(page, "vstOwnerships"), 0, 3)));
        // A column wide enough for its text could still run out of view, so its right edge is
        // checked against the viewport too.
        QVERIFY(header->sectionViewportPosition(3) + header->sectionSize(3) <= view->viewport()->width());
    }

    void negativeAmountsBecomeZeroAtOnce() {
        m_copy.setMoney("Salary", 1000);
        m_copy.setMoney("OtherIncome", 250.5L);
        m_copy.setMoney("Assets", 70);
        FinancialinfoForm page(context(), nullptr);
        QCOMPARE(page.firstField()->objectName(), QStringLiteral("RzMultiEdit52"));
        // RzMultiEdit54 sums salary and other income, 1000 + 250.5. RzMultiEdit57 sums cash and
        // assets, here 0 + 70.
        QCOMPARE(shown(page, "RzMultiEdit54"), QStringLiteral("1,250.50"));
        QCOMPARE(shown(page, "RzMultiEdit57"), QStringLiteral("70.00"));

        auto* salary = page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit52"));
        salary->setFocus();
        salary->setCursorPosition(0);
        // A minus in front of 1,000.00 makes the amount negative. The field turns to 0.00 on that
        // key press, without waiting for the focus to leave, and the sum drops to 250.50.
        QTest::keyClick(salary, Qt::Key_Minus);
        QCOMPARE(salary->text(), QStringLiteral("0.00"));
        QCOMPARE(shown(page, "RzMultiEdit54"), QStringLiteral("250.50"));
        auto* cash = page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit55"));
        cash->setText(QStringLiteral("12.5"));
        QCOMPARE(shown(page, "RzMultiEdit57"), QStringLiteral("82.50"));
        page.store();
        QVERIFY(m_copy.money("Salary") == 0);
        // 12.5 has an exact binary form, so comparing with == is sound here.
        QVERIFY(m_copy.money("Cash") == 12.5L);
    }

    void tabWalksThePageTopToBottom_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("family") << 8 << QStringList{u"vstChildren"_s, u"vstRelatives"_s};
        QTest::newRow("holidays") << 9
                                  << QStringList{u"RzMultiEdit50"_s, u"RzMultiEdit51"_s, u"vstDates"_s, u"RzMemo10"_s};
        // The sums in RzMultiEdit54, RzMultiEdit57 and RzMultiEdit1 are not stops on the way.
        QTest::newRow("financial") << 10
                                   << QStringList{u"RzMultiEdit52"_s, u"RzMultiEdit53"_s, u"RzMultiEdit55"_s,
                                                  u"RzMultiEdit56"_s, u"vstOwnerships"_s};
    }
    void tabWalksThePageTopToBottom() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        std::unique_ptr<EditorPage> form = makePage(page);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->firstField()->setFocus();
        QStringList walked;
        // One step more than there are stops, to see the focus return to the first. The family
        // page records children, relatives, children. A grid and the memo must each let go after
        // one Tab, though a QPlainTextEdit by default would insert a tab character.
        for (qsizetype step = 0; step <= order.size(); ++step) {
            walked << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, order + QStringList{order.front()});
    }

    void captionsNameTheCurrency_data() {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("value");
        QTest::newRow("system's") << false << QStringLiteral("Annual salary  $") << QStringLiteral("$ 7.00");
        QTest::newRow("contact's own") << true << QStringLiteral("Annual salary  EUR") << QStringLiteral("EUR 7.00");
    }
    void captionsNameTheCurrency() {
        QFETCH(bool, custom);
        QFETCH(QString, salary);
        QFETCH(QString, value);
        // Setting and currency come before the page, which builds its captions from them. With
        // custom off, the contact's EUR has to be ignored in favour of $.
        m_rig.settings.useCustomCurrencySymbol = custom;
        m_copy.setCurrency(QStringLiteral("EUR"));
        m_copy.entries(ListSlot::Ownerships) = {ownership(7)};
        FinancialinfoForm page(context(), nullptr);
        auto caption = [&](const char* field) {
            // Drops the & that marks the shortcut letter, so the comparison does not depend on
            // which letter that is.
            return page.findChild<QLabel*>(QLatin1String(field) + QStringLiteral("Caption"))->text().remove(u'&');
        };
        QCOMPARE(caption("RzMultiEdit52"), salary);
        QVERIFY(caption("RzMultiEdit1").startsWith(QStringLiteral("Total value of ownerships  ")));
        QCOMPARE(cell(grid(page, "vstOwnerships"), 0, 3), value);
    }
};

QTEST_MAIN(TestFamilyHolidayFinance)
#include "tst_familyholidayfinance.moc"
