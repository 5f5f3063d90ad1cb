/*
 * Runs the real main window against a contacts file and a settings file written to disk, and
 * checks what Apply in the settings dialog changes. init() writes both files before startForm()
 * builds the window, so a test starts from known contents. A test hands applyInDialog() a function
 * that sets controls, then looks at the window's panes, actions and models, and reads the settings
 * into a second store. Tests about the next start drop m_form and call startForm() again on the
 * same files. Questions the window asks go to the shared g_messages, which is cleared around each
 * test so that an unexpected one can be noticed.
 */
#include "../core/ContactFixtures.h"
#include "CardTestSupport.h"
#include "ScriptedMessages.h"

#include "core/settings/AutostartEntry.h"
#include "core/settings/SettingsStore.h"
#include "core/storage/ContactFile.h"
#include "core/util/DateStyles.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/AutoSaveTicker.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/FileCommands.h"
#include "ui/shell/SettingsForm.h"
#include "ui/shell/TrayIcon.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"
#include "ui/shell/settings_pages/NumberField.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

// Each page of the settings dialog, changed and applied in the running main window: what the window
// shows at once, and what a fresh store reads back from the settings file afterwards.
//
// The main window has every part attached and a file of a home folder with the folders "Friends"
// (Émile, Ann, Zed; Ann's currency "USD") and "Work"; its contact list is sorted by name.
class SettingsEffectsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void generalPage();
    void contactsDataListPage();
    void navigatorPage();
    void openingSavingPage();
    void minimizingPage();
    void windowDisplayPage_data();
    void windowDisplayPage();
    void toolbarsPage_data();
    void toolbarsPage();
    void barsHiddenFromTheViewMenuStayHidden();

private:
    // Needs m_home and m_file in place. Tests call it again to act out a restart, so whatever a
    // new window must have on each start belongs here and not in init().
    void startForm();
    // Opens the dialog with the window's Settings command, lets `change` set its controls and Apply.
    void applyInDialog(const std::function<void(SettingsForm&)>& change);
    // Looks a control up by type and object name. A missing one ends the whole test program
    // through qFatal, so callers may use the result unchecked.
    template <typename T> static T* control(const SettingsForm& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // Starts from a new store so that the values come from the file and not from the memory of the
    // running window.
    static SettingsStore readBack() {
        SettingsStore store;
        store.read();
        return store;
    }
    // Null when no folder has the name; generalPage() relies on that to see that a folder is gone.
    Folder* folder(const QString& name) const;
    // Needs a running window whose pane holds a ContactListView; the cast gives null for another
    // type.
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    // The names in row order, which makes the list's sorting visible to a test.
    QStringList names() const;
    QString cardText() const { return m_form->panes().cardView->toPlainText(); }

    // Declared before m_form, so it is destroyed after it: the window's files lie in this home.
    // cleanup() keeps the same order.
    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    // Not owned here. Each startForm() replaces it with the commands of the window it has just
    // built.
    FileCommands* m_commands = nullptr;
    QString m_file;
};

void SettingsEffectsTest::initTestCase() {
    // Fixes the language and country, so that dates, the currency sign and the text order do not
    // depend on the machine running the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void SettingsEffectsTest::init() {
    m_home = std::make_unique<CardTestHome>();
    // The card prints a label before each field, so a test can look for "Money in USD" rather than
    // for a bare "USD" that might stand elsewhere.
    m_home->addTheme(QStringLiteral("Default"),
                     {{QStringLiteral("Home.htm"), "<body><p>Name: |~Field=Name|</p><p>Born: |~Field=DateOfBirth|</p>"
                                                   "<p>Money in |~Field=Currency|</p></body>"}});
    g_messages.clear();
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    ContactRecord ann = makeContact(QStringLiteral("Ann"), true);
    ann.setText("Currency", QStringLiteral("USD"));
    // Added in an order that matches neither sorting: by language it is Ann, Émile, Zed, and by
    // character codes Ann, Zed, Émile. A list left unsorted therefore fails both comparisons.
    addFolder(tree, home, QStringLiteral("Friends"), 101,
              {makeContact(QStringLiteral("Émile")), ann, makeContact(QStringLiteral("Zed"))});
    addFolder(tree, home, QStringLiteral("Work"), 102);
    // Keeps the tree's last id level with the highest one given out above.
    tree.setLastFolderId(102);
    m_file = m_home->path(QStringLiteral("contacts.qrv"));
    QVERIFY(ContactFile::save(m_file, tree, {}, false).ok);
    // Sorted by name, so that the order of names shows which text order is in force.
    SettingsStore sorted;
    sorted.contactListSortColumn = 2;
    sorted.showAppTipsOnStartup = false;
    // Has to be on disk before startForm(), because a new window takes its settings from the file.
    QVERIFY(sorted.write());
    startForm();
}

void SettingsEffectsTest::startForm() {
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    m_commands = attachParts(*m_form);
    m_form->startUp();
    QVERIFY(m_form->document().open(m_file, {}).ok());
    // Comes after open(), since folder() searches the document's tree. The focus is what puts the
    // three contacts into the list.
    m_form->document().tree().setFocused(folder(QStringLiteral("Friends")));
    m_form->resize(900, 700);
}

void SettingsEffectsTest::cleanup() {
    // The window goes first, while the folder with its files still exists.
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

void SettingsEffectsTest::applyInDialog(const std::function<void(SettingsForm&)>& change) {
    // Set at the very end of the timer's function. Without it, a dialog that never opened would
    // look like a successful Apply.
    bool applied = false;
    // Queued before the command is triggered, because trigger() comes back only after the dialog
    // has closed. The timer fires in the dialog's own event loop, and for the same reason the
    // captured references are still valid then.
    QTimer::singleShot(0, m_form.get(), [this, &change, &applied] {
        auto* dialog = m_form->findChild<SettingsForm*>();
        if (!dialog)
            return;
        change(*dialog);
        QTest::mouseClick(control<QPushButton>(*dialog, "applyButton"), Qt::LeftButton);
        applied = true;
    });
    m_form->actions().settings->trigger();
    QVERIFY(applied);
    // Apply must destroy the dialog and not merely hide it; a leftover one could be found by the
    // next call in its place.
    QVERIFY(!m_form->findChild<SettingsForm*>());
}

Folder* SettingsEffectsTest::folder(const QString& name) const {
    Folder* found = nullptr;
    // The visit does not stop at a match, so with repeated names the last one visited is returned.
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

QStringList SettingsEffectsTest::names() const {
    QStringList out;
    for (int row = 0; row < list().contacts()->contactCount(); ++row)
        out << list().contacts()->contact(row)->text("Name");
    return out;
}

void SettingsEffectsTest::generalPage() {
    applyInDialog([](SettingsForm& dialog) {
        control<QCheckBox>(dialog, "runAtStartUp")->setChecked(true);
        control<QCheckBox>(dialog, "onlyAllowOneInstance")->setChecked(false);
        control<QCheckBox>(dialog, "warnIfDeleting")->setChecked(false);
        control<ChoiceGroup>(dialog, "browserMode")->chooseFirst(true);
    });
    // The stored flag alone starts nothing at log-in; Apply must also have created the autostart
    // entry.
    QVERIFY(QFileInfo::exists(AutostartEntry::path()));
    // Deleting asks nothing now: a contact and a folder.
    list().selectAllContacts();
    m_form->actions().deleteContacts->trigger();
    QCOMPARE(list().contacts()->contactCount(), 0);
    // The folder command works on the focused folder, which has been "Friends" since startForm().
    m_form->document().tree().setFocused(folder(QStringLiteral("Work")));
    m_form->actions().deleteFolder->trigger();
    QVERIFY(!folder(QStringLiteral("Work")));
    // value(0) also works on an empty list, so the message can be built when nothing was asked.
    QVERIFY2(g_messages.asked().isEmpty(), qPrintable(g_messages.asked().value(0).text));

    const SettingsStore read = readBack();
    QVERIFY(read.runAtStartUp);
    QVERIFY(!read.onlyAllowOneInstance);
    QVERIFY(!read.warnIfDeleting);
    QVERIFY(read.launchInNewBrowserWindow);
}

void SettingsEffectsTest::contactsDataListPage() {
    // The order by language, with É next to E, as the state before the change.
    QCOMPARE(names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Émile"), QStringLiteral("Zed")}));
    // The raw date is kept so that the expected text can be formatted from it in the new style.
    // The focused contact is Ann, as the "USD" on the card shows.
    const double born = list().focusedContact()->date("DateOfBirth");
    QVERIFY2(cardText().contains(QStringLiteral("Money in USD")), qPrintable(cardText()));
    applyInDialog([](SettingsForm& dialog) {
        control<QComboBox>(dialog, "dateTimeStyle")->setCurrentIndex(1);
        // The first choice is the system's currency, which replaces even Ann's own "USD" on the
        // card.
        control<ChoiceGroup>(dialog, "currencyDisplay")->chooseFirst(true);
        control<QCheckBox>(dialog, "sortByCharacterCodes")->setChecked(true);
    });
    QVERIFY2(cardText().contains(QStringLiteral("Born: ") + DateStyles::formatDate(1, born, QLocale())),
             qPrintable(cardText()));
    QVERIFY2(cardText().contains(QStringLiteral("Money in ") + QLocale().currencySymbol()), qPrintable(cardText()));
    // É has the code U+00C9 and Z has U+005A, so Émile moves from the second place to the last.
    QCOMPARE(names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Zed"), QStringLiteral("Émile")}));

    applyInDialog([](SettingsForm& dialog) {
        control<ChoiceGroup>(dialog, "currencyDisplay")->chooseFirst(false);
        // A default currency must not displace one that a contact has: Ann's card goes back to
        // "USD", and "CHF" is only looked for in the settings file.
        control<QComboBox>(dialog, "defaultCurrency")->setEditText(QStringLiteral("CHF"));
    });
    QVERIFY2(cardText().contains(QStringLiteral("Money in USD")), qPrintable(cardText()));

    const SettingsStore read = readBack();
    QCOMPARE(read.dateTimeStyle, 1);
    QVERIFY(read.useCustomCurrencySymbol);
    QCOMPARE(read.defCurrencySymbol, QStringLiteral("CHF"));
    QVERIFY(read.sortByCharacterCodes);
}

void SettingsEffectsTest::navigatorPage() {
    applyInDialog([](SettingsForm& dialog) {
        control<ChoiceGroup>(dialog, "folderSorting")->chooseFirst(false);
        control<ChoiceGroup>(dialog, "folderNames")->chooseFirst(true);
        control<ChoiceGroup>(dialog, "navigatorScrolling")->chooseFirst(false);
    });
    QVERIFY(!m_form->navigatorView()->hasAutoScroll());
    // A second "Friends" is taken, and it stays below the first: no sorting, no question.
    auto* model = qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model());
    const QModelIndex home = model->index(0, 0);
    // Row 1 under the home folder is "Work". setData() would return false if the repeated name
    // were refused.
    QVERIFY(model->setData(model->index(1, 0, home), QStringLiteral("Friends"), Qt::EditRole));
    // Lets queued work run first, so that a sorting put off until later would show in the check
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(model->index(1, 0, home).data().toString(), QStringLiteral("Friends"));
    // Two equal names cannot prove that sorting is off. "Aaa" can: sorted, it would move above
    // "Friends" to row 0.
    QVERIFY(model->setData(model->index(1, 0, home), QStringLiteral("Aaa"), Qt::EditRole));
    QCOMPARE(model->index(1, 0, home).data().toString(), QStringLiteral("Aaa"));
    QVERIFY2(g_messages.asked().isEmpty(), qPrintable(g_messages.asked().value(0).text));

    const SettingsStore read = readBack();
    QVERIFY(!read.autoSortTree);
    QVERIFY(read.canAllowDupTreeNames);
    QVERIFY(!read.autoScrollNavigatorOnDrag);
}

void SettingsEffectsTest::openingSavingPage() {
    // A clock in seconds that the test moves by hand, so no real waiting is needed.
    qint64 now = 1000;
    // Replaced before Apply turns autosaving on, so that the two minutes are counted on this clock
    // from 1000.
    m_commands->autoSave()->setClock([&now] { return now; });
    // Gives the reopen menu a first entry to look at.
    m_form->settings().recentFiles.add(m_file);
    applyInDialog([](SettingsForm& dialog) {
        control<QCheckBox>(dialog, "makeBakFile")->setChecked(true);
        control<QCheckBox>(dialog, "openLastFile")->setChecked(false);
        control<QCheckBox>(dialog, "saveFileOnExit")->setChecked(true);
        control<QCheckBox>(dialog, "enableAutoSave")->setChecked(true);
        control<NumberField>(dialog, "autoSaveMinutes")->setValue(2);
        control<ChoiceGroup>(dialog, "historyList")->chooseFirst(false);
    });
    // The recent files show their whole paths.
    emit m_form->actions().reopenMenu->aboutToShow();
    // The entry is its number with a shortcut mark, "&1 ", then the full path with folder and
    // extension.
    QCOMPARE(m_form->actions().reopenMenu->actions().value(0)->text(), QStringLiteral("&1 ") + m_file);
    // Two minutes after the last save the modified file is saved, keeping the former one as ".bak".
    m_form->document().setModified(true);
    // 60 of the 120 seconds have passed, so this tick only announces the 60 that remain.
    now = 1000 + 60;
    m_commands->autoSave()->tick();
    QCOMPARE(m_form->panes().statusMessage->text(), QStringLiteral(" Autosaving in 60 seconds"));
    // The full 120 seconds are reached, so the next tick saves and clears the modified mark.
    now = 1000 + 120;
    m_commands->autoSave()->tick();
    QVERIFY(!m_form->document().isModified());
    // The ending is replaced and not appended: "contacts.qrv" leaves "contacts.bak".
    QVERIFY(QFileInfo::exists(m_home->path(QStringLiteral("contacts.bak"))));

    const SettingsStore read = readBack();
    QVERIFY(read.makeBakFile);
    QVERIFY(!read.openLastFile);
    QVERIFY(read.saveFileOnExit);
    QVERIFY(read.enableAutoSave);
    QCOMPARE(read.autoSaveMinutes, 2);
    QVERIFY(!read.hidePathExtension);
}

void SettingsEffectsTest::minimizingPage() {
    QVERIFY(!m_form->trayIcon()->isShown());
    applyInDialog([](SettingsForm& dialog) {
        // The second choice is the tray. Its icon has to appear on Apply, without the window being
        // minimized first.
        control<ChoiceGroup>(dialog, "whereToMinimize")->chooseFirst(false);
        control<ChoiceGroup>(dialog, "minimizeSaving")->chooseFirst(true);
    });
    QVERIFY(m_form->trayIcon()->isShown());
    const SettingsStore read = readBack();
    QVERIFY(read.minimizeToTray);
    QVERIFY(read.saveFileOnMinimize);
    // Dropped before startForm(), whose assignment would otherwise build the new window while the
    // old one still lives. The new window can know of the tray only from the file.
    m_form.reset();
    startForm();
    QVERIFY(m_form->trayIcon()->isShown());

    applyInDialog([](SettingsForm& dialog) { control<ChoiceGroup>(dialog, "whereToMinimize")->chooseFirst(true); });
    QVERIFY(!m_form->trayIcon()->isShown());
    QVERIFY(!readBack().minimizeToTray);
}

void SettingsEffectsTest::windowDisplayPage_data() {
    QTest::addColumn<bool>("fullResizing");
    // The smallest size the window must report; QSize(0, 0) is Qt's value for no minimum.
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("full resizing") << true << QSize(0, 0);
    QTest::newRow("limited resizing") << false << QSize(150, 150);
}

void SettingsEffectsTest::windowDisplayPage() {
    QFETCH(bool, fullResizing);
    QFETCH(QSize, minimum);
    // Start from the other choice, so that Apply is a change.
    m_form->settings().allowFullResizing = !fullResizing;
    m_form->applySettings();
    m_form->show();
    // Moving and resizing are checked on a window that is really on screen. The window system may
    // answer late, hence the QTRY checks below.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    applyInDialog([fullResizing](SettingsForm& dialog) {
        control<NumberField>(dialog, "snapThreshold")->setValue(20);
        control<ChoiceGroup>(dialog, "windowPosition")->chooseFirst(true);
        control<ChoiceGroup>(dialog, "windowSizing")->chooseFirst(fullResizing);
    });
    QCOMPARE(m_form->minimumSize(), minimum);
    m_form->resize(100, 100);
    // Asked for a width of 100, a limited window stops at 150, so the comparison is false just as
    // fullResizing is.
    QTRY_COMPARE(m_form->width() < 150, fullResizing);
    // 15 pixels from the edge is within the new distance.
    m_form->move(15, 40);
    // Only x changes: 15 lies within 20 of the left edge and becomes 0, while y at 40 is too far
    // from the top and stays.
    QTRY_COMPARE(m_form->pos(), QPoint(0, 40));

    const SettingsStore read = readBack();
    QCOMPARE(read.snapThreshold, 20);
    QVERIFY(read.snapToDesk);
    QVERIFY(read.keepInsideDesktop);
    QCOMPARE(read.allowFullResizing, fullResizing);
    m_form.reset();
    startForm();
    // The minimum must hold from the start, without an Apply in the new window.
    QCOMPARE(m_form->minimumSize(), minimum);
}

// Each row ties a check box to the widget it hides, by object name. The names differ:
// "showNavigatorBar" governs "navigatorCaption".
void SettingsEffectsTest::toolbarsPage_data() {
    QTest::addColumn<QString>("checkBox");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("menuItem"); // the View menu item that follows the bar; empty when none
    QTest::newRow("main toolbar") << QStringLiteral("showMainToolbar") << QStringLiteral("mainToolBar")
                                  << QStringLiteral("actionShowMainToolbar");
    QTest::newRow("navigator bar") << QStringLiteral("showNavigatorBar") << QStringLiteral("navigatorCaption")
                                   << QString();
    QTest::newRow("contact list bar") << QStringLiteral("showContactListBar") << QStringLiteral("contactListCaption")
                                      << QString();
    QTest::newRow("search bar") << QStringLiteral("showSearchBar") << QStringLiteral("searchBar")
                                << QStringLiteral("actionShowSearchBar");
}

void SettingsEffectsTest::toolbarsPage() {
    QFETCH(QString, checkBox);
    QFETCH(QString, bar);
    QFETCH(QString, menuItem);
    // isVisible() is false for everything in a window that is not shown, so the window comes
    // first.
    m_form->show();
    auto* shown = m_form->findChild<QWidget*>(bar);
    QVERIFY(shown && shown->isVisible());
    applyInDialog(
        [&checkBox](SettingsForm& dialog) { control<QCheckBox>(dialog, qPrintable(checkBox))->setChecked(false); });
    QVERIFY(!shown->isVisible());
    if (!menuItem.isEmpty())
        QVERIFY(!m_form->findChild<QAction*>(menuItem)->isChecked());
    const SettingsStore read = readBack();
    // Adds up the flags that are off, as 0 or 1 each. A sum of 1 means that the other three bars
    // kept theirs; which bar it is shows after the restart.
    const int hidden =
        !read.showMainToolbar + !read.showNavigatorToolbar + !read.showContactListToolbar + !read.showSearchBar;
    QCOMPARE(hidden, 1);

    // The next start hides it too.
    m_form.reset();
    startForm();
    // Without this the next check would pass even for a bar that is not hidden.
    m_form->show();
    QVERIFY(!m_form->findChild<QWidget*>(bar)->isVisible());
    applyInDialog(
        [&checkBox](SettingsForm& dialog) { QVERIFY(!control<QCheckBox>(dialog, qPrintable(checkBox))->isChecked()); });
}

void SettingsEffectsTest::barsHiddenFromTheViewMenuStayHidden() {
    m_form->show();
    m_form->actions().showMainToolbar->trigger();
    QVERIFY(!m_form->panes().mainToolBar->isVisible());
    // The dialog shows the bar as it is now, and Apply leaves it so.
    applyInDialog([](SettingsForm& dialog) { QVERIFY(!control<QCheckBox>(dialog, "showMainToolbar")->isChecked()); });
    QVERIFY(!m_form->panes().mainToolBar->isVisible());
    m_form->actions().showSearchBar->trigger();
    QVERIFY(!m_form->panes().searchBar->isVisible());
    // The search bar was hidden after the dialog had written the file, so the value read below
    // must have been stored since then.
    QVERIFY(m_form->close());

    const SettingsStore read = readBack();
    QVERIFY(!read.showMainToolbar);
    QVERIFY(!read.showSearchBar);
    startForm();
    m_form->show();
    QVERIFY(!m_form->panes().mainToolBar->isVisible());
    QVERIFY(!m_form->actions().showMainToolbar->isChecked());
    QVERIFY(!m_form->panes().searchBar->isVisible());
    // A bar that was not touched still shows, so the restart hides just the two that were.
    QVERIFY(m_form->panes().navigatorCaption->isVisible());
}

// Provides main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source.
QTEST_MAIN(SettingsEffectsTest)
#include "tst_settingseffects.moc"
