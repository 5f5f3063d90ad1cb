/*
 * Checks the list of coming birthdays and dates in its dialog, in the main window and on the
 * welcome panel. init() saves a file whose dates are all reckoned from the current day, so the
 * expected ages and day counts hold whenever the tests run. One test builds the dialog directly
 * over a document; the others open the file in a whole window and go through the menu action or
 * the panel.
 */
#include "../core/ContactFixtures.h"
#include "ScriptedMessages.h"
#include "UiTestHome.h"

#include "core/document/ContactDocument.h"
#include "core/model/SpecialDate.h"
#include "core/util/DayNumber.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"
#include "ui/shell/UpcomingForm.h"
#include "ui/shell/WelcomePanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// View > Upcoming birthdays and dates over "Friends": Ann (born 30 years before today), Bob (born
// tomorrow 40 years ago, with a wedding anniversary in 20 days) and Cy (no dates).
class UpcomingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTheComingDaysWithTodayMarked();
    void enterShowsTheChosenContactInTheWindow();
    void welcomePanelListsTheWeek();

private:
    static QString row(const QTreeWidget& list, int index);
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_path;
    // Read once when the test object is made, so the dates in the file and the day given to the
    // dialog come from the same value.
    QDate m_today = QDate::currentDate();
};

void UpcomingTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    useAsHome(*m_home);
    g_messages.clear();
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    ContactRecord ann = makeContact(QStringLiteral("Ann"));
    ann.setDate("DateOfBirth", DayNumber::fromDate(m_today.addYears(-30)));
    ContactRecord bob = makeContact(QStringLiteral("Bob"));
    // The day is moved before the year. If today were 10 May 2024, Bob would be born on 11 May
    // 1984 and turn 40 tomorrow, and his anniversary below would start on 30 May 2019 and reach 5
    // years in 20 days.
    bob.setDate("DateOfBirth", DayNumber::fromDate(m_today.addDays(1).addYears(-40)));
    bob.appendEntry(ListSlot::Dates, SpecialDate::entry(QStringLiteral("Anniversary"),
                                                        DayNumber::fromDate(m_today.addDays(20).addYears(-5))));
    ContactRecord cy = makeContact(QStringLiteral("Cy"));
    // Zero stands for no date, so Cy must not turn up in any list.
    cy.setDate("DateOfBirth", 0);
    // Cy comes first in the file on purpose of the check: Ann and Bob then have to be listed by
    // their dates.
    addFolder(tree, home, QStringLiteral("Friends"), 101, {cy, ann, bob});
    tree.setLastFolderId(101);
    m_path = m_home->filePath(QStringLiteral("dates.qrv"));
    QVERIFY(ContactFile::save(m_path, tree, {}, false).ok);
}

// The windows are local to the tests and already gone here, so only the messages and the home
// remain.
void UpcomingTest::cleanup() {
    g_messages.clear();
    m_home.reset();
}

// Joins the name and the occasion, columns 1 and 2; column 0 holds the day. An index past the end
// gives an empty string, so a missing row fails the comparison instead of crashing.
QString UpcomingTest::row(const QTreeWidget& list, int index) {
    const QTreeWidgetItem* item = list.topLevelItem(index);
    return item ? item->text(1) + QStringLiteral(" | ") + item->text(2) : QString();
}

void UpcomingTest::listsTheComingDaysWithTodayMarked() {
    ContactDocument document;
    QVERIFY(document.open(m_path, {}).ok());
    // 14 days means today and the 13 after it: both birthdays fall inside, the anniversary 20 days
    // ahead does not.
    UpcomingForm form(document.tree(), m_today, 14);
    QTreeWidget& list = *form.list();
    QCOMPARE(list.topLevelItemCount(), 2);
    QCOMPARE(row(list, 0), QStringLiteral("Ann | Birthday, 30 years"));
    QVERIFY(list.topLevelItem(0)->text(0).endsWith(QStringLiteral("(today)")));
    QVERIFY(list.topLevelItem(0)->font(1).bold());
    QCOMPARE(row(list, 1), QStringLiteral("Bob | Birthday, 40 years"));
    QVERIFY(!list.topLevelItem(1)->font(1).bold());

    form.daysBox()->setValue(21); // today and the 20 days after it
    QCOMPARE(list.topLevelItemCount(), 3);
    QCOMPARE(row(list, 2), QStringLiteral("Bob | Anniversary, 5 years"));
    // A span of 1 is today alone, which leaves Ann.
    form.daysBox()->setValue(1);
    QCOMPARE(list.topLevelItemCount(), 1);
}

void UpcomingTest::enterShowsTheChosenContactInTheWindow() {
    AddressBookForm window(&g_messages);
    attachParts(window);
    window.startUp();
    QVERIFY(window.document().open(m_path, {}).ok());
    window.show();
    bool seen = false;
    // Has to be set before the trigger, which does not return until the modal dialog closes. The
    // timer then fires in the dialog's own event loop and works it from there.
    QTimer::singleShot(0, this, [&seen] {
        auto* form = qobject_cast<UpcomingForm*>(QApplication::activeModalWidget());
        QVERIFY(form);
        seen = true;
        // The list starts on its first row, Ann, so one step down reaches Bob and Return chooses
        // him.
        QTest::keyClick(form->list(), Qt::Key_Down);
        QTest::keyClick(form->list(), Qt::Key_Return);
    });
    window.actions().showUpcoming->trigger();
    // A failed check inside the timer's function leaves only that function, so this one makes sure
    // that the dialog was really found.
    QVERIFY(seen);
    const auto* list = qobject_cast<ContactListView*>(window.panes().contactListView);
    QVERIFY(list->focusedContact());
    QCOMPARE(list->focusedContact()->text("Name"), QStringLiteral("Bob"));
    // Choosing a contact also moves the window to the folder that holds it.
    QCOMPARE(window.document().tree().focused()->record.name(), QStringLiteral("Friends"));
    QCOMPARE(window.actions().showUpcoming->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+U")));
}

void UpcomingTest::welcomePanelListsTheWeek() {
    AddressBookForm window(&g_messages);
    attachParts(window);
    window.startUp();
    QVERIFY(window.document().open(m_path, {}).ok());
    // The welcome panel is looked for with the home folder in focus, not with a folder of
    // contacts.
    window.document().tree().setFocused(window.document().tree().first()); // the home folder
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QLabel* upcoming = window.panes().welcome->upcomingLabel();
    // Waits, since the label may become visible only after further events.
    QTRY_VERIFY(upcoming->isVisible());
    QVERIFY(upcoming->text().contains(QStringLiteral("Today: Ann - Birthday, 30 years")));
    QVERIFY(upcoming->text().contains(QStringLiteral("Bob - Birthday, 40 years")));
    // The panel looks a week ahead: Bob's birthday tomorrow is in it, his anniversary is not.
    QVERIFY(!upcoming->text().contains(QStringLiteral("Anniversary"))); // 20 days ahead
}

QTEST_MAIN(UpcomingTest)
#include "tst_upcoming.moc"
