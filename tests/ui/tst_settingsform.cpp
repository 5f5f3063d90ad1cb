/*
 * Tests the settings dialog by itself, with signal spies in the place of a main window. Each test
 * makes a home, a SettingsStore and a SettingsForm over that store, in this order. The form fills
 * its controls from the store when it is built; Apply carries them back into the same store and on
 * to the settings file, while Cancel leaves both alone. Controls are reached by object name, so
 * renaming one in the dialog breaks the tests that use it.
 */
#include "../core/TestSupport.h"

#include "core/settings/SettingsFile.h"
#include "core/settings/SettingsStore.h"
#include "ui/shell/SettingsForm.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"
#include "ui/shell/settings_pages/NumberField.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

class TestSettingsForm : public QObject {
    Q_OBJECT

private:
    // Finds a widget by type and object name on whichever page it lies. It never returns null: a
    // missing widget ends the test program through qFatal.
    template <typename T> static T* child(const SettingsForm& form, const char* name) {
        T* widget = form.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    // Searches all levels of the tree for the exact text. Null means that no item or more than one
    // has the name, so a repeated section fails a test as well.
    static QTreeWidgetItem* section(const SettingsForm& form, const QString& name) {
        const QList<QTreeWidgetItem*> found =
            child<QTreeWidget>(form, "sectionTree")->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.size() == 1 ? found.first() : nullptr;
    }
    // The event goes straight to the button, so this works although the dialog is never shown. A
    // disabled button would ignore it.
    static void click(const SettingsForm& form, const char* button) {
        QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton);
    }

private slots:
    void opensFixedSizeOnThePageOfGeneralWithTheTreeExpanded() {
        // Declared first here and in the other tests, so that it is destroyed last, after the
        // dialog and the store.
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        QCOMPARE(form.size(), QSize(545, 425));
        QCOMPARE(form.currentPage(), 0);
        // The heading still reads "Settings" although the page is that of General; a section's
        // name replaces it once a section is chosen.
        QCOMPARE(child<QLabel>(form, "headingLabel")->text(), QStringLiteral("Settings"));
        QVERIFY(section(form, QStringLiteral("General"))->isExpanded());
        // Three sections under General and four at the top level agree with the seven rows of the
        // next test.
        QCOMPARE(section(form, QStringLiteral("General"))->childCount(), 3);
        QCOMPARE(child<QTreeWidget>(form, "sectionTree")->topLevelItemCount(), 4);
    }

    // The numbers are those of currentPage() and do not follow the order of the sections; no row
    // leads to page 4.
    void sectionShowsItsPageAndName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        QTest::newRow("General") << QStringLiteral("General") << 0;
        QTest::newRow("Minimizing") << QStringLiteral("Minimizing") << 5;
        QTest::newRow("Toolbars") << QStringLiteral("Toolbars") << 7;
        QTest::newRow("Window/Display") << QStringLiteral("Window/Display") << 6;
        QTest::newRow("Contacts Data List") << QStringLiteral("Contacts Data List") << 1;
        QTest::newRow("Navigator") << QStringLiteral("Navigator") << 2;
        QTest::newRow("Opening and Saving") << QStringLiteral("Opening and Saving") << 3;
    }
    void sectionShowsItsPageAndName() {
        QFETCH(QString, name);
        QFETCH(int, page);
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        // Start from another section so that choosing "General" is a change too.
        child<QTreeWidget>(form, "sectionTree")->setCurrentItem(section(form, QStringLiteral("Navigator")));
        QTreeWidgetItem* item = section(form, name);
        // Stops on a missing or repeated name before the item is used.
        QVERIFY(item);
        // In the "Navigator" row this item is current already, so there the checks rest on the
        // choice made above.
        child<QTreeWidget>(form, "sectionTree")->setCurrentItem(item);
        QCOMPARE(form.currentPage(), page);
        QCOMPARE(child<QLabel>(form, "headingLabel")->text(), name);
    }

    void captionsSpeakOfThisSystem() {
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        QCOMPARE(child<QCheckBox>(form, "runAtStartUp")->text(), QStringLiteral("Start Quorvin when I log in"));
        // The "&" marks the shortcut letter and is part of what text() returns.
        QCOMPARE(child<QCheckBox>(form, "upcomingNotifications")->text(),
                 QStringLiteral("&Notify me of birthdays and dates on the day"));
        QVERIFY(child<ChoiceGroup>(form, "currencyDisplay")
                    ->firstButton()
                    ->text()
                    .startsWith(QStringLiteral("Always show the system's regional setting")));
        // The search goes through all pages and takes in check boxes, radio buttons and push
        // buttons, since all derive from QAbstractButton. On failure the caption at fault is
        // printed.
        for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
            QVERIFY2(!button->text().contains(QStringLiteral("Windows")), qPrintable(button->text()));
    }

    void controlsShowTheStoredValues() {
        TestHome home;
        SettingsStore store;
        // Set before the form is built, because the constructor is what copies the values into the
        // controls.
        store.runAtStartUp = true;
        store.warnIfDeleting = false;
        store.upcomingNotifications = false;
        store.useCustomCurrencySymbol = false;
        store.defCurrencySymbol = QStringLiteral("GBP");
        store.minimizeToTray = true;
        store.hidePathExtension = false;
        store.autoSaveMinutes = 12;
        store.snapThreshold = 30;
        store.canAllowDupTreeNames = true;
        store.showNavigatorToolbar = false;
        store.showSearchBar = false;
        SettingsForm form(store);

        QVERIFY(child<QCheckBox>(form, "runAtStartUp")->isChecked());
        QVERIFY(!child<QCheckBox>(form, "warnIfDeleting")->isChecked());
        QVERIFY(!child<QCheckBox>(form, "upcomingNotifications")->isChecked());
        // The first choice does not always mean true. It is chosen here for
        // useCustomCurrencySymbol = false and below for canAllowDupTreeNames = true, while
        // minimizeToTray = true selects the second.
        QVERIFY2(child<ChoiceGroup>(form, "currencyDisplay")->firstChosen(), "first: the system's currency");
        QCOMPARE(child<QComboBox>(form, "defaultCurrency")->currentText(), QStringLiteral("GBP"));
        QVERIFY2(child<ChoiceGroup>(form, "whereToMinimize")->secondButton()->isChecked(), "second: the tray");
        QVERIFY2(child<ChoiceGroup>(form, "historyList")->secondButton()->isChecked(), "second: full path");
        QVERIFY(child<ChoiceGroup>(form, "folderNames")->firstChosen());
        QCOMPARE(child<NumberField>(form, "autoSaveMinutes")->text(), QStringLiteral("12"));
        QCOMPARE(child<NumberField>(form, "snapThreshold")->text(), QStringLiteral("30"));
        QCOMPARE(child<QComboBox>(form, "dateTimeStyle")->count(), 12);
        // The style was not set above, so 5 is the store's default, one of the 12 on offer.
        QCOMPARE(child<QComboBox>(form, "dateTimeStyle")->currentIndex(), 5);
        QVERIFY(!child<QCheckBox>(form, "showNavigatorBar")->isChecked());
        QVERIFY(!child<QCheckBox>(form, "showSearchBar")->isChecked());
        // Left at its default, to show that switching off two bars does not clear the others.
        QVERIFY(child<QCheckBox>(form, "showMainToolbar")->isChecked());
    }

    void applyStoresEveryPageWritesTheFileAndTellsTheMainWindow() {
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        QSignalSpy applied(&form, &SettingsForm::applied);

        // No section is chosen on the way: the controls of all pages exist from the start, and
        // Apply must collect them from pages that were never opened.
        child<QCheckBox>(form, "onlyAllowOneInstance")->setChecked(false);
        child<QCheckBox>(form, "upcomingNotifications")->setChecked(false);
        child<ChoiceGroup>(form, "browserMode")->chooseFirst(true);
        child<QComboBox>(form, "dateTimeStyle")->setCurrentIndex(9);
        child<ChoiceGroup>(form, "currencyDisplay")->chooseFirst(false);
        child<QComboBox>(form, "defaultCurrency")->setEditText(QStringLiteral("CHF"));
        child<ChoiceGroup>(form, "folderSorting")->chooseFirst(false);
        child<ChoiceGroup>(form, "navigatorScrolling")->chooseFirst(false);
        child<QCheckBox>(form, "makeBakFile")->setChecked(true);
        child<QCheckBox>(form, "enableAutoSave")->setChecked(true);
        child<NumberField>(form, "autoSaveMinutes")->setValue(15);
        child<ChoiceGroup>(form, "whereToMinimize")->chooseFirst(false);
        child<ChoiceGroup>(form, "minimizeSaving")->chooseFirst(true);
        child<QCheckBox>(form, "snapToDesk")->setChecked(false);
        child<ChoiceGroup>(form, "windowPosition")->chooseFirst(true);
        child<ChoiceGroup>(form, "windowSizing")->chooseFirst(true);
        child<QCheckBox>(form, "showSearchBar")->setChecked(false);
        click(form, "applyButton");

        // One signal for the whole Apply, not one for each page or changed value.
        QCOMPARE(applied.count(), 1);
        // Apply also closes the dialog as accepted.
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!store.onlyAllowOneInstance);
        QVERIFY(!store.upcomingNotifications);
        QVERIFY(store.launchInNewBrowserWindow);
        QCOMPARE(store.dateTimeStyle, 9);
        QVERIFY(store.useCustomCurrencySymbol);
        QCOMPARE(store.defCurrencySymbol, QStringLiteral("CHF"));
        QVERIFY(!store.autoSortTree);
        QVERIFY(!store.autoScrollNavigatorOnDrag);
        QVERIFY(store.makeBakFile);
        QVERIFY(store.enableAutoSave);
        QCOMPARE(store.autoSaveMinutes, 15);
        QVERIFY(store.minimizeToTray);
        QVERIFY(store.saveFileOnMinimize);
        QVERIFY(!store.snapToDesk);
        QVERIFY(store.keepInsideDesktop);
        QVERIFY(store.allowFullResizing);
        // Only the search bar was cleared, so the other three flags must come through unchanged.
        QVERIFY(store.showMainToolbar && store.showNavigatorToolbar && store.showContactListToolbar);
        QVERIFY(!store.showSearchBar);

        // A second store begins with the defaults, so the changed values found in it can only have
        // come from the file. A selection of them is enough here.
        SettingsStore written;
        written.read();
        QCOMPARE(written.autoSaveMinutes, 15);
        QVERIFY(written.minimizeToTray);
        QCOMPARE(written.dateTimeStyle, 9); // the date format is kept for the next start
        QVERIFY(written.launchInNewBrowserWindow);
        QVERIFY(!written.showSearchBar);
        QVERIFY(!written.upcomingNotifications);
    }

    void applyWithoutChangesKeepsEveryValue() {
        TestHome home;
        SettingsStore store;
        store.canAllowDupTreeNames = true;
        store.saveFileOnExit = true;
        store.hidePathExtension = false;
        store.keepInsideDesktop = true;
        // The smallest number the field takes. Like the currency below, it must pass through its
        // control unaltered.
        store.snapThreshold = 1;
        // Exactly 20 characters, the most the currency box holds, so one character less of room
        // would cut it.
        store.defCurrencySymbol = QStringLiteral("a currency of 20+ ch");
        // Copied before the form exists, since the form works on the caller's store itself.
        const SettingsStore before = store;
        SettingsForm form(store);
        click(form, "applyButton");
        QVERIFY(store == before);
    }

    void cancelChangesNothing() {
        TestHome home;
        SettingsStore store;
        const SettingsStore before = store;
        SettingsForm form(store);
        QSignalSpy applied(&form, &SettingsForm::applied);
        // The changes lie on several pages and stay in the controls; nothing may reach the store
        // before Apply.
        child<QCheckBox>(form, "warnIfDeleting")->setChecked(false);
        child<NumberField>(form, "snapThreshold")->setValue(50);
        child<QCheckBox>(form, "showMainToolbar")->setChecked(false);
        click(form, "cancelButton");
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(applied.count(), 0);
        QVERIFY(store == before);
        QVERIFY(store.showMainToolbar);
        // The store was never written in this home, so a file here could only come from Cancel.
        QVERIFY(!QFileInfo::exists(SettingsFile::path()));
    }

    // "shown" is the text left in the field after typing, "stored" the number after Apply. The
    // range is 1 to 999 for minutes and 1 to 100 for the snap distance.
    void numberFieldsCorrectThemselvesWhileTyping_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("minutes 0") << QStringLiteral("autoSaveMinutes") << QStringLiteral("0") << QStringLiteral("1")
                                   << 1;
        // 1, 12 and 120 are in range; the last key makes it 1200, which is cut to 999.
        QTest::newRow("minutes 1200") << QStringLiteral("autoSaveMinutes") << QStringLiteral("1200")
                                      << QStringLiteral("999") << 999;
        // Counts as a number below the range and becomes 1; the minus is not simply dropped, which
        // would leave 5.
        QTest::newRow("minutes -5") << QStringLiteral("autoSaveMinutes") << QStringLiteral("-5") << QStringLiteral("1")
                                    << 1;
        QTest::newRow("minutes 999") << QStringLiteral("autoSaveMinutes") << QStringLiteral("999")
                                     << QStringLiteral("999") << 999;
        // An empty field is left empty, so that a new number can be typed, but Apply stores the
        // minimum of 1.
        QTest::newRow("minutes empty") << QStringLiteral("autoSaveMinutes") << QString() << QString() << 1;
        // The letter is dropped and the digit before it stays.
        QTest::newRow("minutes letters") << QStringLiteral("autoSaveMinutes") << QStringLiteral("7x")
                                         << QStringLiteral("7") << 7;
        QTest::newRow("snap 0") << QStringLiteral("snapThreshold") << QStringLiteral("0") << QStringLiteral("1") << 1;
        // The upper limit itself is allowed; the next row is the first value beyond it.
        QTest::newRow("snap 100") << QStringLiteral("snapThreshold") << QStringLiteral("100") << QStringLiteral("100")
                                  << 100;
        QTest::newRow("snap 101") << QStringLiteral("snapThreshold") << QStringLiteral("101") << QStringLiteral("100")
                                  << 100;
    }
    void numberFieldsCorrectThemselvesWhileTyping() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        TestHome home;
        SettingsStore store;
        // The minutes field is read-only while autosaving is off and would ignore the keys. The
        // snap field can be edited by default.
        store.enableAutoSave = true;
        SettingsForm form(store);
        auto* number = form.findChild<NumberField*>(field);
        QVERIFY(number);
        number->clear();
        // The keys arrive one at a time, so a correction can happen between them. For the empty
        // row nothing is sent, and clear() is the whole input.
        QTest::keyClicks(number, typed);
        QCOMPARE(number->text(), shown);
        click(form, "applyButton");
        // Both fields share this test, so the stored value to compare is picked by the field's
        // name.
        QCOMPARE(field == QStringLiteral("snapThreshold") ? store.snapThreshold : store.autoSaveMinutes, stored);
    }

    void numberFieldsAreReadOnlyWhileTheirCheckBoxIsClear() {
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        auto* minutes = child<NumberField>(form, "autoSaveMinutes");
        // Autosaving is off and snapping is on in a new store, so the two fields start in opposite
        // states.
        QVERIFY(minutes->isReadOnly());
        child<QCheckBox>(form, "enableAutoSave")->setChecked(true);
        // The field follows its check box at once, without waiting for Apply.
        QVERIFY(!minutes->isReadOnly());
        auto* snap = child<NumberField>(form, "snapThreshold");
        QVERIFY(!snap->isReadOnly());
        child<QCheckBox>(form, "snapToDesk")->setChecked(false);
        QVERIFY(snap->isReadOnly());
    }

    void defaultCurrencyOnlyWhileContactsShowTheirOwn() {
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        auto* currency = child<QComboBox>(form, "defaultCurrency");
        // Contacts show their own currency by default, and only then is a default for those
        // without one of use.
        QVERIFY(currency->isEnabled());
        QCOMPARE(currency->currentText(), QStringLiteral("EURO"));
        QCOMPARE(currency->count(), 12);
        child<ChoiceGroup>(form, "currencyDisplay")->chooseFirst(true);
        QVERIFY(!currency->isEnabled());
        // A disabled box refuses the user's input but still takes text from code, so the length
        // limit can be tested here: 24 characters go in and 20 remain.
        currency->setEditText(QStringLiteral("123456789012345678901234"));
        QCOMPARE(currency->currentText().size(), 20);
    }

    void helpButtonAsksForTheSettingsTopic() {
        TestHome home;
        SettingsStore store;
        SettingsForm form(store);
        QSignalSpy help(&form, &SettingsForm::helpRequested);
        click(form, "helpButton");
        QCOMPARE(help.count(), 1);
        // The first first() is the one emission, the second its first argument, the topic. The
        // doubled backslash in the source is a single one in the text.
        QCOMPARE(help.first().first().toString(), QStringLiteral("Using quorvin\\Settings.htm"));
        // Asking for help must not count as Apply.
        QVERIFY(form.result() != int(QDialog::Accepted));
    }
};

// QtTest runs the private slots in the order of their declaration, and calls a slot ending in
// _data first to get the rows for the test of the same name.
QTEST_MAIN(TestSettingsForm)
#include "tst_settingsform.moc"
