/*
 * Runs searches through the window's own actions, keys and search box and checks which folder and
 * contact get the focus, what the history holds and which messages appear. init writes the fixture
 * file, starts the window through startForm and opens the file with the focus on the folder
 * "Empty", so a hit has to move the focus. Tests about stored history or settings destroy the
 * window and call startForm again, which acts as a restart in the same home folder.
 */
#include "../core/ContactFixtures.h"
#include "CardTestSupport.h"
#include "ScriptedMessages.h"

#include "core/search/SearchHistory.h"
#include "core/settings/SettingsStore.h"
#include "core/shell/HelpTopics.h"
#include "core/storage/ContactFile.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/contacts/ContactListModel.h"
#include "ui/contacts/ContactListView.h"
#include "ui/shell/AddressBookForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

// The main window with the search attached, over a file of the home folder "Quorvin" and the folders
// "Friends" (John Smith, Ann, Cy Smithers), "Work" with "Projects" (Di Smith) below it, "Streets"
// (Bo, then Ed who lives in Elm Street) and "Empty".
class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void blanksAroundSmiFindJohnSmithAndKeepTheTextAsTyped();
    void historyTakesSmithOnceInAnyCase();
    void aTextOnlyInAStreetFocusesTheFolderAndFindNextSaysNotFound();
    void findNextGoesOnWithF3AndWrapsToTheFirstMatchingFolder();
    void selectedFolderNeverLeavesTheFocusedFoldersBranch();
    void aContactAddedAMomentAgoIsFound();
    void blankTextDoesNothing();
    void buttonsFollowTheTextAndTheHistory();
    void theBoxTakesTheTooltipColoursWhileFocused();
    void clearingAsksFirstAndEmptiesBoxAndHistory();
    void historyFileIsReadAndWrittenWithTheSettings();
    void everyFolderIsSearchedByDefaultAndTheChosenScopeIsKept();
    void findFirstTellsATextFoundNowhereInTheStatusBar();

private:
    // The window with the navigator, the contact list, the card and the search, started.
    void startForm();
    QString writeFile() const;
    Folder* folder(const QString& name) const;
    // The name must be one from writeFile; for others folder returns null.
    void focus(const QString& name) const { m_form->document().tree().setFocused(folder(name)); }
    // Valid once startForm has attached the contact list to the window.
    ContactListView& list() const { return *qobject_cast<ContactListView*>(m_form->panes().contactListView); }
    QComboBox& box() const { return *m_form->panes().searchBox; }
    QString focusedFolder() const {
        const Folder* f = m_form->document().tree().focused();
        return f ? f->record.name() : QString();
    }
    QString focusedName() const {
        const ContactRecord* c = list().focusedContact();
        return c ? c->text("Name") : QString();
    }
    QStringList selectedNames() const;
    QStringList boxItems() const;
    // Changes the text without key events, so it works without keyboard focus and starts no search
    // by itself.
    void type(const QString& text) const { box().setEditText(text); }
    // Index 1 of the scope box is "Search all folders", index 0 is "Selected folder".
    void searchAllFolders() const { m_form->panes().searchScope->setCurrentIndex(1); }
    void searchSelectedFolder() const { m_form->panes().searchScope->setCurrentIndex(0); }
    QString statusText() const { return m_form->panes().statusMessage->text(); }

    // Declared before the window, so that even without cleanup the home folder outlives it.
    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<AddressBookForm> m_form;
};

void SearchTest::init() {
    m_home = std::make_unique<CardTestHome>();
    // A page showing just the name is enough to tell from the card's text which contact it
    // displays.
    m_home->addTheme(QStringLiteral("Default"),
                     {{QStringLiteral("Home.htm"), "<body><p>Name: |~Field=Name|</p></body>"}});
    g_messages.clear();
    const QString path = writeFile();
    startForm();
    QVERIFY(m_form->document().open(path, {}).ok());
    focus(QStringLiteral("Empty")); // the Search menu works while a folder other than a home folder has the focus
    m_form->resize(900, 700);
}

void SearchTest::startForm() {
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    // The navigator comes first because both the contact list and the search are attached to it;
    // startUp runs when all parts are in place.
    FolderTreeModel* navigator = AttachedParts::navigator(*m_form);
    AttachedParts::contactsAndCard(*m_form, *navigator);
    AttachedParts::search(*m_form, *navigator);
    m_form->startUp();
}

void SearchTest::cleanup() {
    m_form.reset();
    g_messages.clear();
    m_home.reset();
}

QString SearchTest::writeFile() const {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("Friends"), 101,
              {makeContact(QStringLiteral("John Smith")), makeContact(QStringLiteral("Ann")),
               makeContact(QStringLiteral("Cy Smithers"))});
    Folder* work = addFolder(tree, home, QStringLiteral("Work"), 102);
    addFolder(tree, work, QStringLiteral("Projects"), 103, {makeContact(QStringLiteral("Di Smith"))});
    ContactRecord ed = makeContact(QStringLiteral("Ed"));
    // The street is stored in an address entry, not in the name, so "elm street" matches Ed's data
    // while no contact's name contains it.
    ListEntry street(Layouts::addressEntry);
    street.setText("Street1", QStringLiteral("Elm Street"));
    ed.appendEntry(ListSlot::Home, street);
    addFolder(tree, home, QStringLiteral("Streets"), 104, {makeContact(QStringLiteral("Bo")), ed});
    addFolder(tree, home, QStringLiteral("Empty"), 105);
    // The highest id given out above, 101 to 105, so that the tree's counter agrees with its
    // folders.
    tree.setLastFolderId(105);
    const QString path = m_home->path(QStringLiteral("contacts.qrv"));
    return ContactFile::save(path, tree, {}, false).ok ? path : QString();
}

Folder* SearchTest::folder(const QString& name) const {
    // The walk does not stop at a hit, so with equal names the last would win; the fixture's names
    // differ. Null stays when nothing matches.
    Folder* found = nullptr;
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

QStringList SearchTest::selectedNames() const {
    QStringList names;
    // One flag for each row, with the same row numbers as the list's model, which is why the index
    // can fetch the contact.
    const std::vector<bool> selected = list().selectedRows();
    for (int row = 0; row < static_cast<int>(selected.size()); ++row)
        if (selected[static_cast<std::size_t>(row)])
            names << list().contacts()->contact(row)->text("Name");
    return names;
}

QStringList SearchTest::boxItems() const {
    QStringList items;
    for (int i = 0; i < box().count(); ++i)
        items << box().itemText(i);
    return items;
}

void SearchTest::blanksAroundSmiFindJohnSmithAndKeepTheTextAsTyped() {
    focus(QStringLiteral("Empty"));
    searchAllFolders();
    // The blanks are ignored for matching, so "smi" finds "John Smith", but the box and the
    // history keep them as typed.
    type(QStringLiteral("  smi "));
    QTest::keyClick(&box(), Qt::Key_Return); // Enter runs "Find first match"
    QCOMPARE(focusedFolder(), QStringLiteral("Friends"));
    QCOMPARE(focusedName(), QStringLiteral("John Smith"));
    // "Cy Smithers" in the same folder matches as well; the search selects the first hit only.
    QCOMPARE(selectedNames(), QStringList{QStringLiteral("John Smith")});
    QVERIFY(m_form->panes().cardView->toPlainText().contains(QStringLiteral("Name: John Smith")));
    QCOMPARE(boxItems(), QStringList{QStringLiteral("  smi ")});
    QCOMPARE(box().currentText(), QStringLiteral("  smi ")); // Enter added nothing of its own
    QVERIFY(g_messages.asked().isEmpty());
}

void SearchTest::historyTakesSmithOnceInAnyCase() {
    searchAllFolders();
    type(QStringLiteral("smith"));
    m_form->actions().findFirst->trigger();
    type(QStringLiteral("SMITH"));
    m_form->actions().findFirst->trigger();
    // The second search differs only in case, so it adds no entry and the first spelling stays in
    // the history, while the box keeps the later one.
    QCOMPARE(boxItems(), QStringList{QStringLiteral("smith")});
    QCOMPARE(box().currentText(), QStringLiteral("SMITH"));
}

void SearchTest::aTextOnlyInAStreetFocusesTheFolderAndFindNextSaysNotFound() {
    searchAllFolders();
    type(QStringLiteral("elm street"));
    // The folder matches through Ed's street, yet no name does: the focus moves to "Streets" and
    // no message appears.
    m_form->actions().findFirst->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Streets"));
    QCOMPARE(focusedName(), QStringLiteral("Bo")); // as the folder shows itself: the search chose no one
    QCOMPARE(selectedNames(), QStringList{QStringLiteral("Bo")});
    QVERIFY(g_messages.asked().isEmpty());

    // Leaves the folder found before, so that "Find next" has to reach "Streets" again. In
    // contrast to "Find first", it then reports that no contact was found.
    focus(QStringLiteral("Friends"));
    m_form->actions().findNext->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Streets"));
    QCOMPARE(g_messages.asked().size(), 1);
    const DynaMess::Message& notice = g_messages.asked().first();
    QCOMPARE(notice.text, QStringLiteral("\"elm street\" was not found."));
    QCOMPARE(notice.kind, MessageKind::Information);
    QCOMPARE(notice.helpTopic, HelpTopics::searchedItemNotFound());
}

void SearchTest::findNextGoesOnWithF3AndWrapsToTheFirstMatchingFolder() {
    searchAllFolders();
    m_form->show();
    // F3 is sent to the window as a shortcut, which Qt only carries out in an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    type(QStringLiteral("smith"));
    m_form->actions().findFirst->trigger();
    // The first hit is noted by name alone, the three that follow as folder and name.
    QStringList hits{focusedName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(m_form.get(), Qt::Key_F3);
        hits << focusedFolder() + QLatin1Char('/') + focusedName();
    }
    // "smith" is also part of "Smithers", so Cy comes second. The search then goes on to Di in
    // "Projects" below "Work" and, with no match after her, starts again at John.
    QCOMPARE(hits, (QStringList{QStringLiteral("John Smith"), QStringLiteral("Friends/Cy Smithers"),
                                QStringLiteral("Projects/Di Smith"), QStringLiteral("Friends/John Smith")}));
    QCOMPARE(selectedNames(), QStringList{QStringLiteral("John Smith")});
    QVERIFY(g_messages.asked().isEmpty());
}

void SearchTest::selectedFolderNeverLeavesTheFocusedFoldersBranch() {
    // "Work" has no contacts of its own; the hit lies in "Projects" below it, so the focus moves
    // down within the branch.
    focus(QStringLiteral("Work"));
    searchSelectedFolder();
    type(QStringLiteral("smith"));
    m_form->actions().findFirst->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Projects"));
    // With one match in the branch, each further search comes back to Di Smith. John Smith in
    // "Friends" would turn up here if the search left the branch.
    for (int i = 0; i < 3; ++i) {
        m_form->actions().findNext->trigger();
        QCOMPARE(focusedFolder(), QStringLiteral("Projects"));
        QCOMPARE(focusedName(), QStringLiteral("Di Smith"));
    }
    // The user's own choice of folder starts a new branch.
    focus(QStringLiteral("Empty"));
    // "Empty" has neither contacts nor folders below it, so the search stays there and gives one
    // message, although "smith" occurs elsewhere in the file.
    m_form->actions().findNext->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Empty"));
    QCOMPARE(g_messages.asked().size(), 1);
}

void SearchTest::aContactAddedAMomentAgoIsFound() {
    focus(QStringLiteral("Friends"));
    // Goes in through the list's model and not through the file, so the search must also see what
    // the list holds at this moment.
    list().contacts()->appendContact(makeContact(QStringLiteral("Zora New"))); // not packed yet
    type(QStringLiteral("zora"));
    m_form->actions().findFirst->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Friends"));
    QCOMPARE(focusedName(), QStringLiteral("Zora New"));
    QVERIFY(g_messages.asked().isEmpty());
}

void SearchTest::blankTextDoesNothing() {
    focus(QStringLiteral("Empty"));
    type(QStringLiteral("   "));
    m_form->actions().findFirst->trigger();
    // Even "Find next", which otherwise reports a text it cannot find, stays silent on blanks, and
    // neither command adds them to the history.
    m_form->actions().findNext->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Empty"));
    QVERIFY(boxItems().isEmpty());
    QVERIFY(g_messages.asked().isEmpty());
}

void SearchTest::buttonsFollowTheTextAndTheHistory() {
    searchAllFolders();
    MainActions& a = m_form->actions();
    // Reads the buttons anew at each call, in the order find first, find next, clear.
    const auto states = [&a] {
        return QList<bool>{a.searchBarFindFirst->isEnabled(), a.searchBarFindNext->isEnabled(),
                           a.clearSearch->isEnabled()};
    };
    QCOMPARE(states(), (QList<bool>{false, false, false}));
    type(QStringLiteral("  "));
    QCOMPARE(states(), (QList<bool>{false, false, false}));
    type(QStringLiteral(" bo "));
    // The history is still empty here, so the text alone enables the clear button. Blanks alone,
    // as in the step before, enable nothing.
    QCOMPARE(states(), (QList<bool>{true, true, true}));
    a.searchBarFindFirst->trigger();
    QCOMPARE(focusedName(), QStringLiteral("Bo"));
    type(QString());
    QCOMPARE(states(), (QList<bool>{false, false, true})); // the history holds " bo "
}

void SearchTest::theBoxTakesTheTooltipColoursWhileFocused() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Both colours are read before the box gets the focus, as its palette may change with it.
    const QColor window = box().palette().color(QPalette::Base);
    const QColor tooltip = box().palette().color(QPalette::ToolTipBase);
    // If the desktop used the same colour for both, the comparisons below could not tell one state
    // from the other.
    QVERIFY(window != tooltip);
    m_form->actions().searchForText->trigger(); // Ctrl+F: the bar shows, the box takes the keyboard
    QTRY_VERIFY(box().hasFocus());
    QCOMPARE(box().lineEdit()->palette().color(QPalette::Base), tooltip);
    list().setFocus();
    QTRY_VERIFY(!box().hasFocus());
    QCOMPARE(box().lineEdit()->palette().color(QPalette::Base), window);
}

void SearchTest::clearingAsksFirstAndEmptiesBoxAndHistory() {
    searchAllFolders();
    type(QStringLiteral("ann"));
    // Puts "ann" into the history, so that there is something to clear.
    m_form->actions().findFirst->trigger();
    g_messages.clearAsked();
    g_messages.queueAnswer(MessageResult::No);
    m_form->actions().clearSearch->trigger();
    // After No the entry is still there, and the question has been asked exactly once.
    QCOMPARE(boxItems(), QStringList{QStringLiteral("ann")});
    QCOMPARE(g_messages.asked().size(), 1);
    const DynaMess::Message& question = g_messages.asked().first();
    QCOMPARE(question.text,
             QStringLiteral("Are you sure you want to clear the search edit box and the search history?"));
    QCOMPARE(question.kind, MessageKind::Warning);
    QCOMPARE(question.helpTopic, HelpTopics::clearHistory());

    // No answer is queued this time, so the scripted messages fall back on theirs.
    m_form->actions().clearSearch->trigger(); // answered Yes
    QVERIFY(boxItems().isEmpty());
    QCOMPARE(box().currentText(), QString());
    QVERIFY(!m_form->actions().clearSearch->isEnabled());

    // Without the warning setting it clears at once.
    type(QStringLiteral("ann"));
    m_form->actions().findFirst->trigger();
    // Text and history are filled again first, so the clearing below has something to remove when
    // no question is asked.
    m_form->settings().warnIfDeleting = false;
    g_messages.clearAsked();
    m_form->actions().clearSearch->trigger();
    QVERIFY(boxItems().isEmpty());
    QVERIFY(g_messages.asked().isEmpty());
}

void SearchTest::historyFileIsReadAndWrittenWithTheSettings() {
    const QString path = AppPaths::searchHistoryFile();
    QVERIFY(path.endsWith(QStringLiteral("/addressbook_search_history.db")));
    // Mixes three line ends, \n, \r\n and a lone \r. The byte E9 is "é" in Windows-1252 but not
    // valid UTF-8 before an "l", so the reader has to recognize the older encoding.
    CardTestHome::writeFile(path, "smith\nann\r\n\xe9lan\r");
    // The window from init started before this file was written; a new one is needed to read it.
    m_form.reset();
    startForm();
    QCOMPARE(boxItems(), (QStringList{QStringLiteral("smith"), QStringLiteral("ann"), QStringLiteral("élan")}));
    QVERIFY(m_form->actions().clearSearch->isEnabled());
    // The new text goes to the top of the history, so the file written below begins with "bo" and
    // keeps the older entries in their order, now with \r\n throughout.
    type(QStringLiteral("bo"));
    m_form->actions().searchBarFindFirst->trigger();
    QVERIFY(m_form->writeSettings());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An old history in Windows-1252 is written back in UTF-8, marked as such.
    QCOMPARE(file.readAll(),
             QByteArray("\xEF\xBB\xBF") + QStringLiteral("bo\r\nsmith\r\nann\r\n\u00e9lan\r\n").toUtf8());
}

// F3 in another folder finds a contact wherever it is, as the tips promise; the scope the user chooses
// is a setting and comes back at the next start.
void SearchTest::everyFolderIsSearchedByDefaultAndTheChosenScopeIsKept() {
    // Refers to a box of the present window; after the restart below, the box is fetched again
    // from the new one.
    QComboBox& scope = *m_form->panes().searchScope;
    QCOMPARE(scope.currentText(), QStringLiteral("Search all folders"));
    focus(QStringLiteral("Streets"));
    type(QStringLiteral("di smith"));
    // "Projects" stands before "Streets" in the tree, so the search has to pass the end and go on
    // from the top to find Di Smith.
    m_form->actions().findNext->trigger();
    QCOMPARE(focusedFolder(), QStringLiteral("Projects"));
    QCOMPARE(focusedName(), QStringLiteral("Di Smith"));
    QVERIFY(g_messages.asked().isEmpty());

    searchSelectedFolder();
    QVERIFY(m_form->writeSettings());
    // A separate store reads the settings back, which shows that the choice is on disk before the
    // window is started again.
    SettingsStore stored;
    QVERIFY(stored.read());
    QVERIFY(!stored.searchAllFolders);
    m_form.reset();
    startForm();
    QCOMPARE(m_form->panes().searchScope->currentText(), QStringLiteral("Selected folder"));
}

// The user goes on typing: no message waits for a click.
void SearchTest::findFirstTellsATextFoundNowhereInTheStatusBar() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->actions().searchForText->trigger();
    QTRY_VERIFY(box().hasFocus());
    // Real key events to the line edit, as the test is about a user who is typing; the focus must
    // still be in the box after Enter.
    QTest::keyClicks(box().lineEdit(), QStringLiteral("nobody"));
    QTest::keyClick(&box(), Qt::Key_Return);
    QVERIFY(g_messages.asked().isEmpty());
    // The text of the status bar begins with a blank, which belongs to the comparison.
    QCOMPARE(statusText(), QStringLiteral(" \"nobody\" was not found."));
    QVERIFY(box().hasFocus());

    type(QStringLiteral("bo"));
    m_form->actions().findFirst->trigger();
    QCOMPARE(focusedName(), QStringLiteral("Bo"));
    // A search that succeeds must also remove the earlier notice, or it would seem to speak of
    // "bo".
    QVERIFY(!statusText().contains(QStringLiteral("not found")));
    QVERIFY(g_messages.asked().isEmpty());
}

QTEST_MAIN(SearchTest)
#include "tst_search.moc"
