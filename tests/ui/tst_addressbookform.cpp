/*
 * Tests the main window from start-up to closing: default settings, enabled commands, the two
 * views, splitters, snapping, the tools menu, keyboard order and menu letters. Each test gets a
 * temporary home of its own, starts a form over it with startForm(), drives it through actions,
 * the folder tree or window calls, and then checks widgets, settings or files. Questions the form
 * asks are answered from the shared g_messages, so an answer has to be queued before the step that
 * asks. Tests that depend on visibility, focus or real sizes first show the window.
 */
#include "AltLetters.h"
#include "ScriptedMessages.h"
#include "core/settings/SettingsFile.h"
#include "core/shell/FirstStartPlacement.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/shell/AddressBookForm.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"
#include "ui/shell/SingleInstance.h"
#include "ui/shell/ToolsMenu.h"
#include "ui/shell/TrayIcon.h"
#include "ui/shell/ViewLayout.h"
#include "ui/shell/WelcomePanel.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Qt Test runs the private slots as tests, with init() before and cleanup() after each one, and
// takes the slot ending in _data as the table for the test of the same name.
class AddressBookFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartGivesEveryDefault();
    void closingWritesTheSettings();
    void cancelledCloseWritesNothing();
    void tooltipsStayOffAfterARestart();
    void homeFolderDisablesFolderAndContactCommands();
    void navigatorAndTreeFollowEachOther();
    void verticalViewAndBackRestoresTheHorizontalGeometry();
    void panesDraggedNearlyShutFold();
    void viewItemsShowAndHide();
    void secondCopyBringsTheWindowBack();
    void minimizingToATrayThatIsNotThereMinimizesAsUsual();
    void movedNearTheEdgeTheWindowSnaps();
    void secondStartIsHandedToTheFirst();
    void toolsMenuTellsOfAVanishedProgram();
    void refusedLastFileLeavesANewUntitledFile();
    void menuTitlesComeBeforeTheCornerButtons_data();
    void menuTitlesComeBeforeTheCornerButtons();
    void panelToolbarsKeepTheirLookAcrossViewSwitches();
    void tabGoesThroughThePanesAsTheyAreSeen();
    void pageListShowsItsRowsAndIsNeverKeptAsNothing();
    void everyMenuHasItsOwnAltLetters();

private:
    std::unique_ptr<AddressBookForm> startForm();
    // Outlives the forms of one test, so a second startForm() in the same test finds the settings
    // that the first form wrote.
    std::unique_ptr<QTemporaryDir> m_home;
};

// The environment has to be set before a form is made, since the form's data and settings paths
// come from it. The working directory moves too, so relative paths also end up in the temporary
// home.
void AddressBookFormTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("QUORVIN_HOME", m_home->filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toUtf8());
    QDir::setCurrent(m_home->path());
    g_messages.clear();
}

// Leaves the temporary directory before deleting it, because some platforms refuse to remove the
// current directory of a running process. The test's form is a local variable and is already gone
// by now.
void AddressBookFormTest::cleanup() {
    g_messages.clear();
    QDir::setCurrent(QDir::tempPath());
    m_home.reset();
}

// Parts are attached before startUp(), so they are in place when the settings and the first file
// are taken up. The form is returned unshown; a test that needs it on screen calls show() itself.
std::unique_ptr<AddressBookForm> AddressBookFormTest::startForm() {
    auto form = std::make_unique<AddressBookForm>(&g_messages);
    attachParts(*form);
    form->startUp();
    return form;
}

void AddressBookFormTest::firstStartGivesEveryDefault() {
    auto form = startForm();
    // Never placed before, the window takes a share of the screen, centred; all else is as by default.
    SettingsStore defaults;
    // The expected placement depends on the screen and the height of the page list, so it is
    // computed from the form's own values instead of being written out as numbers.
    const SettingsStore::ViewGeometry placed = FirstStartPlacement::horizontalView(
        form->screen()->availableGeometry(), form->viewLayout()->pageListFitHeight());
    QCOMPARE(form->settings().views[SettingsStore::kHorizontalView], placed);
    QCOMPARE(QRect(form->settings().mainWindowLeft, form->settings().mainWindowTop, form->settings().mainWindowWidth,
                   form->settings().mainWindowHeight),
             QRect(placed.left, placed.top, placed.clientWidth, placed.clientHeight));
    // With the placement copied into the defaults, one comparison of the whole store covers every
    // other setting: a start that changed any compared value would fail here.
    defaults.views[SettingsStore::kHorizontalView] = placed;
    defaults.mainWindowLeft = placed.left;
    defaults.mainWindowTop = placed.top;
    defaults.mainWindowWidth = placed.clientWidth;
    defaults.mainWindowHeight = placed.clientHeight;
    QVERIFY(form->settings() == defaults);
    QCOMPARE(form->document().fileName(), QStringLiteral("untitled.qrv"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Lorq - Quorvin / untitled.qrv"));
    QVERIFY(!form->viewLayout()->isVertical());
    QCOMPARE(form->panes().mainSplitter->orientation(), Qt::Horizontal);
    QCOMPARE(form->actions().switchView->text(), QStringLiteral("Switch to Vertical Small View"));
    FolderTreeModel* model = qobject_cast<FolderTreeModel*>(form->navigatorView()->model());
    // A new file has exactly one top row, the home folder, with one sub-folder below it. The home
    // folder is the current one, which is why the welcome panel is showing.
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex home = model->index(0, 0);
    QCOMPARE(home.data().toString(), QStringLiteral("Quorvin"));
    QCOMPARE(model->rowCount(home), 1);
    QCOMPARE(model->index(0, 0, home).data().toString(), QStringLiteral("Folder 1"));
    QCOMPARE(form->panes().navigatorView->model(), model);
    QCOMPARE(form->panes().navigatorView->currentIndex(), home);
    QCOMPARE(form->panes().contactSide->currentWidget(), form->panes().welcome);
    QCOMPARE(form->panes().statusContacts->text(), QStringLiteral(" Contacts: 0"));
    QVERIFY(!form->actions().save->isEnabled());
    QVERIFY(QDir(m_home->filePath(QStringLiteral("home/Data/Contacts"))).exists());
}

void AddressBookFormTest::closingWritesTheSettings() {
    auto form = startForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->close());
    QVERIFY(QFileInfo::exists(SettingsFile::path()));
    // Reads the file through a separate QSettings, so the checks see what reached the disk and not
    // what the form still holds in memory.
    QSettings written(SettingsFile::path(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("LastOpenFileName")).toString(), QStringLiteral("untitled.qrv"));
    QCOMPARE(written.value(QStringLiteral("ViewButton.tag")).toInt(), 0);
    QCOMPARE(written.value(QStringLiteral("SnapThreshold")).toInt(), 8);
    QCOMPARE(written.value(QStringLiteral("MainWindow.Maximized")).toInt(), 0);
    QCOMPARE(written.value(QStringLiteral("LastHClientWidth")).toInt(), form->width());
    QVERIFY(!written.contains(QStringLiteral("WantSplashGraphic")));
}

void AddressBookFormTest::cancelledCloseWritesNothing() {
    auto form = startForm();
    form->show();
    // Without the modified mark the form would have no reason to ask, and the queued Cancel would
    // be left over.
    form->document().setModified(true);
    g_messages.queueAnswer(MessageResult::Cancel);
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QVERIFY(!QFileInfo::exists(SettingsFile::path()));
    // A copy of the messages so far. One entry proves the question was put once, and the missing
    // settings file proves that Cancel stopped the close before anything was written.
    const QList<DynaMess::Message> asked = g_messages.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("Do you want to save changes to untitled.qrv"));
    QCOMPARE(asked[0].helpTopic, QStringLiteral("Application Dialog Messages\\Close without saving.htm"));
    // No has to be queued explicitly, because an empty queue answers Yes, which would agree to
    // saving the file.
    g_messages.queueAnswer(MessageResult::No);
    QVERIFY(form->close());
    QVERIFY(QFileInfo::exists(SettingsFile::path()));
}

// The inner block destroys the first form before the second one starts, so the choice can only
// come back through the settings file and not through shared state.
void AddressBookFormTest::tooltipsStayOffAfterARestart() {
    {
        auto form = startForm();
        form->show();
        QVERIFY(form->actions().tooltips->isChecked());
        form->actions().tooltips->trigger();
        QVERIFY(form->close());
    }
    auto again = startForm();
    QVERIFY(!again->settings().showHints);
    QVERIFY(!again->actions().tooltips->isChecked());
}

void AddressBookFormTest::homeFolderDisablesFolderAndContactCommands() {
    auto form = startForm();
    MainActions& a = form->actions();
    FolderTree& tree = form->document().tree();
    // The rest of the test rests on this: a fresh start focuses the home folder.
    QVERIFY(tree.focused()->record.isHome());
    for (QAction* off : {a.contactsMenu->menuAction(), a.cut, a.copy, a.renameFolder, a.deleteFolder,
                         a.folderIconMenu->menuAction(), a.searchMenu->menuAction(), a.addContact})
        QVERIFY2(!off->isEnabled(), qPrintable(off->text()));
    for (QAction* on : {a.folderFlagMenu->menuAction(), a.folderColour, a.paste, a.addFolder, a.addSubFolder})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    // Moves the focus to the home folder's first child, an ordinary folder. The commands that were
    // off because of the home folder must now be on, and the contact pane must replace the welcome
    // panel.
    tree.setFocused(tree.firstChild(tree.first()));
    for (QAction* on : {a.contactsMenu->menuAction(), a.cut, a.copy, a.renameFolder, a.deleteFolder,
                        a.folderIconMenu->menuAction(), a.addContact})
        QVERIFY2(on->isEnabled(), qPrintable(on->text()));
    QCOMPARE(form->panes().contactSide->currentWidget(), form->panes().contactPane);
    QVERIFY(!a.editContact->isEnabled()); // no contact focused
}

void AddressBookFormTest::navigatorAndTreeFollowEachOther() {
    auto form = startForm();
    QTreeView* vst = form->panes().navigatorView;
    FolderTree& tree = form->document().tree();
    FolderTreeModel* model = qobject_cast<FolderTreeModel*>(form->navigatorView()->model());
    Folder* home = tree.first();
    Folder* first = tree.firstChild(home);
    QVERIFY(vst->isExpanded(model->indexOf(home)));
    // The user picks a folder: the tree's focus and selection follow.
    vst->setCurrentIndex(model->indexOf(first));
    QCOMPARE(tree.focused(), first);
    QVERIFY(first->isSelected());
    QVERIFY(!home->isSelected());
    QCOMPARE(form->panes().statusContacts->text(), QStringLiteral(" Contacts: 0"));
    // A command moves the focus: the view follows.
    tree.setFocused(home);
    QCOMPARE(vst->currentIndex(), model->indexOf(home));
    // The user collapses a folder above the focus: it takes the focus.
    tree.setFocused(first);
    Folder* inner = tree.addChild(first);
    // Takes the id from the tree's own counter, so the new folder does not clash with one already
    // there.
    inner->record.setFolderId(tree.takeNextFolderId());
    // The folder must be open first, or the collapse below would have nothing to close and the
    // focus would stay on the inner folder.
    tree.setExpanded(first, true);
    tree.setFocused(inner);
    vst->collapse(model->indexOf(first));
    QCOMPARE(tree.focused(), first);
    QVERIFY(!first->isExpanded());
    QVERIFY(first->isSelected());
}

void AddressBookFormTest::verticalViewAndBackRestoresTheHorizontalGeometry() {
    auto form = startForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(700, 500); // inside the offscreen screen's 800 x 600
    form->move(60, 40);
    // Lets the resize and move events arrive before the splitters are set, so a late layout does
    // not shift them again.
    QTest::qWait(50);
    ViewLayout::setSplitterPosition(form->panes().mainSplitter, 230);
    ViewLayout::setSplitterPosition(form->panes().navigatorSplitter, 210);
    ViewLayout::setSplitterPosition(form->panes().pageListSplitter, 120);
    ViewLayout::setSplitterPosition(form->panes().contactListSplitter, 200);
    // Taken from the window as it stands after the layout has had its say, so the test compares
    // what was really reached and not the numbers asked for above.
    const SettingsStore::ViewGeometry before = form->viewLayout()->liveGeometry();
    form->actions().switchView->trigger();
    QVERIFY(form->viewLayout()->isVertical());
    QCOMPARE(form->panes().mainSplitter->orientation(), Qt::Vertical);
    QVERIFY(!form->panes().pageListSplitter->isVisible());
    QCOMPARE(form->actions().switchView->text(), QStringLiteral("Switch to Horizontal Normal View"));
    QCOMPARE(form->size(), QSize(350, 450));
    // The way back uses the other action, so the round trip covers both the menu item and the
    // button.
    form->actions().viewButton->trigger();
    QVERIFY(!form->viewLayout()->isVertical());
    const SettingsStore::ViewGeometry after = form->viewLayout()->liveGeometry();
    // Compared field by field, so a failure names the value that was lost.
    QCOMPARE(after.clientWidth, before.clientWidth);
    QCOMPARE(after.clientHeight, before.clientHeight);
    QCOMPARE(after.left, before.left);
    QCOMPARE(after.top, before.top);
    QCOMPARE(after.mainSplitter, before.mainSplitter);
    QCOMPARE(after.navigatorSplitter, before.navigatorSplitter);
    QCOMPARE(after.pageListSplitter, before.pageListSplitter);
    QCOMPARE(after.contactListSplitter, before.contactListSplitter);
}

void AddressBookFormTest::panesDraggedNearlyShutFold() {
    auto form = startForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // With the home folder focused the welcome panel would cover the contact pane, and the details
    // splitter used further down would not be laid out on screen.
    form->document().tree().setFocused(form->document().tree().firstChild(form->document().tree().first()));
    QSplitter* navigator = form->panes().navigatorSplitter;
    const int total = navigator->sizes().value(0) + navigator->sizes().value(1);
    // Asks for 93% above and the rest below: of 400 pixels, 372 and 28. That must stay open. The
    // second try asks for 96%, which is 384 and 16, and must fold the lower pane to 0.
    navigator->setSizes({int(total * 0.93), total - int(total * 0.93)});
    // QSplitter emits splitterMoved for a drag but not for setSizes(), so the signal is sent by
    // hand to stand for the user's move. The 1 is the index of the handle between the two panes.
    emit navigator->splitterMoved(navigator->sizes().value(0), 1);
    QVERIFY(navigator->sizes().value(1) > 0);
    navigator->setSizes({int(total * 0.96), total - int(total * 0.96)});
    emit navigator->splitterMoved(navigator->sizes().value(0), 1);
    QCOMPARE(navigator->sizes().value(1), 0);

    QSplitter* details = form->panes().contactListSplitter;
    const int height = details->sizes().value(0) + details->sizes().value(1);
    details->setSizes({int(height * 0.97), height - int(height * 0.97)});
    emit details->splitterMoved(details->sizes().value(0), 1);
    // Folding by drag has to uncheck both actions for the details pane; showing it again through
    // one of them must check the other and give the pane some height.
    QVERIFY(!form->actions().showDetails->isChecked());
    QVERIFY(!form->actions().details->isChecked());
    form->actions().showDetails->trigger();
    QVERIFY(form->actions().details->isChecked());
    QVERIFY(details->sizes().value(1) > 0);
}

// Each item works as a toggle, so a second trigger undoes the first. isVisible() also needs the
// window itself to be shown, hence the show() before the checks.
void AddressBookFormTest::viewItemsShowAndHide() {
    auto form = startForm();
    form->show();
    form->document().tree().setFocused(form->document().tree().firstChild(form->document().tree().first()));
    MainActions& a = form->actions();
    a.showSearchBar->trigger();
    QVERIFY(!form->panes().searchBar->isVisible());
    a.showSearchBar->trigger();
    QVERIFY(form->panes().searchBar->isVisible());
    a.showMainToolbar->trigger();
    QVERIFY(!form->panes().mainToolBar->isVisible());
    a.showFolders->trigger();
    QVERIFY(!form->panes().navigatorSplitter->isVisible());
    a.showFolders->trigger();
    QVERIFY(form->panes().navigatorSplitter->isVisible());
}

void AddressBookFormTest::secondCopyBringsTheWindowBack() {
    auto form = startForm();
    form->show();
    form->showMinimized();
    // Puts the tray icon into its state for a hidden window by hand, so the test does not need a
    // desktop with a tray. secondCopyStarted() must then undo both this and the minimizing.
    form->trayIcon()->windowHidden();
    form->secondCopyStarted();
    QVERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
    QVERIFY(!form->trayIcon()->showItem()->isEnabled());
    QVERIFY(form->trayIcon()->minimizeItem()->isEnabled());
}

// The offscreen desktop, like many a window manager, has no tray: a window hidden there could not be
// brought back.
void AddressBookFormTest::minimizingToATrayThatIsNotThereMinimizesAsUsual() {
    if (TrayIcon::isAvailable())
        QSKIP("this desktop has a tray");
    auto form = startForm();
    form->settings().minimizeToTray = true;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(form->isMinimized());
    // A minimized window still counts as visible while a hidden one does not, so this line tells
    // the two apart.
    QVERIFY(form->isVisible());
}

void AddressBookFormTest::movedNearTheEdgeTheWindowSnaps() {
    auto form = startForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->move(5, 40);
    // The snap may come a moment after the move, so the check is repeated until it holds or times
    // out.
    QTRY_COMPARE(form->pos(), QPoint(0, 40));
    // The default threshold is 8: a window 5 pixels from the edge is pulled to 0, but at exactly 8
    // it stays.
    form->move(8, 40);
    // A repeated check would pass at once, before a late snap could spoil it. A fixed wait gives
    // an unwanted snap time to show itself.
    QTest::qWait(300);
    QCOMPARE(form->pos(), QPoint(8, 40));
    form->settings().snapToDesk = false;
    form->move(3, 40);
    QTest::qWait(300);
    QCOMPARE(form->pos(), QPoint(3, 40));
}

void AddressBookFormTest::secondStartIsHandedToTheFirst() {
    // The process id keeps test programs running at the same time from claiming each other's name.
    const QString name = QStringLiteral("QuorvinTest-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::secondCopyStarted);
    QElapsedTimer clock;
    clock.start();
    SingleInstance second(name);
    QVERIFY(!second.claim());
    // Both copies live in this one thread, so the first cannot answer while the second is busy in
    // claim(). The second must therefore give up quickly, and the first hears of it once wait()
    // runs the event loop.
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(raised.wait(1000));
}

void AddressBookFormTest::toolsMenuTellsOfAVanishedProgram() {
    const QString program = m_home->filePath(QStringLiteral("notekeeper"));
    // An empty file is enough, as the program only has to exist when the form starts; it is not
    // launched.
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString ini = m_home->filePath(QStringLiteral("config/Lorq/Tools.ini"));
    {
        // The block ends the life of this QSettings, which writes the entries to disk before the
        // form reads them.
        QSettings tools(ini, QSettings::IniFormat);
        tools.setValue(QStringLiteral("NoteKeeper/Executable"), program);
        tools.setValue(QStringLiteral("NoteKeeper/DisplayName"), QStringLiteral("Lorq Notes Keeper"));
    }
    auto form = startForm();
    QAction* item = form->actions().toolsMenu->findChild<QAction*>(QStringLiteral("tool0"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Lorq Notes Keeper"));
    QAction* button = form->panes().otherProgramButtons.at(0); // "Notes"
    QVERIFY(button->isVisible());
    QCOMPARE(button->toolTip(), QStringLiteral("Click to launch Lorq Notes Keeper"));
    // Removed only after start-up, so the menu still offers the tool and the loss is noticed when
    // the item is triggered.
    QFile::remove(program);
    g_messages.queueAnswer(MessageResult::Yes);
    item->trigger();
    const QList<DynaMess::Message> asked = g_messages.asked();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("Lorq Notes Keeper is no longer at the installed location: ") + program);
    QCOMPARE(asked[0].helpTopic, QStringLiteral("Application Dialog Messages\\Not in installed locations.htm"));
}

void AddressBookFormTest::refusedLastFileLeavesANewUntitledFile() {
    const QString path = m_home->filePath(QStringLiteral("friends.qrv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(400, 'x')); // not a contact file
    file.close();
    {
        // In a fresh home the settings folder does not exist yet. The file must be in place before
        // startForm(), which reads the name of the last file from it.
        QDir().mkpath(QFileInfo(SettingsFile::path()).path());
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("LastOpenFileName"), path);
    }
    auto form = startForm();
    QCOMPARE(form->document().fileName(), QStringLiteral("untitled.qrv")); // a later save cannot overwrite it
    QCOMPARE(qobject_cast<FolderTreeModel*>(form->navigatorView()->model())->rowCount(), 1); // a new file's home
    QCOMPARE(form->panes().contactSide->currentWidget(), form->panes().welcome);
    QVERIFY(g_messages.asked().isEmpty()); // a foreign file is refused without a word
}

void AddressBookFormTest::menuTitlesComeBeforeTheCornerButtons_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("style"); // of the corner buttons; -1 hidden
    QTest::newRow("roomy") << 1250 << int(Qt::ToolButtonTextBesideIcon);
    QTest::newRow("common") << 980 << -2; // captions or pictures, whichever fit
    QTest::newRow("small") << 632 << int(Qt::ToolButtonIconOnly);
    QTest::newRow("vertical view") << 350 << -1;
}

void AddressBookFormTest::menuTitlesComeBeforeTheCornerButtons() {
    QFETCH(int, width);
    QFETCH(int, style);
    auto form = startForm();
    // The setting is changed after start-up, so applySettings() has to follow for the window to
    // accept the widths in the table.
    form->settings().allowFullResizing = true;
    form->applySettings();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->resize(width, 400);
    QTRY_COMPARE(form->width(), width);
    QMenuBar* bar = form->menuBar();
    QToolBar* buttons = form->panes().menuBarButtons;
    for (QAction* title : bar->actions()) {
        // The title must have a place of its own inside the bar, and where the buttons are shown
        // it must end before their left edge, converted here to the bar's coordinates.
        const QRect place = bar->actionGeometry(title);
        QVERIFY2(!place.isEmpty() && place.right() <= bar->width(), qPrintable(title->text()));
        if (!buttons->isHidden())
            QVERIFY2(place.right() < buttons->mapTo(bar, QPoint(0, 0)).x(), qPrintable(title->text()));
    }
    // Only -1 expects hidden buttons. The -2 of the 980 row expects them shown, passes through the
    // width check and skips the style check below, so either look is accepted.
    QCOMPARE(buttons->isHidden(), style == -1);
    QVERIFY(buttons->width() >= buttons->sizeHint().width() || style == -1); // nothing folded into an overflow
    if (style >= 0)
        QCOMPARE(int(buttons->toolButtonStyle()), style);
}

void AddressBookFormTest::panelToolbarsKeepTheirLookAcrossViewSwitches() {
    auto form = startForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    MainPanes& panes = form->panes();
    // Lists every button as its text and style number, such as "Name=0" for icon only. Buttons
    // without a default action are left out, since they stand for no command.
    auto looks = [&panes] {
        QStringList out;
        for (const CaptionBar* bar : {panes.navigatorCaption, panes.contactListCaption, panes.cardCaption})
            for (const QToolButton* button : bar->toolBar()->findChildren<QToolButton*>())
                if (button->defaultAction())
                    out << button->defaultAction()->text() + u'=' + QString::number(button->toolButtonStyle());
        return out;
    };
    const QStringList before = looks();
    // Makes sure the list holds a known button with the right look; two empty lists would compare
    // equal and prove nothing.
    QVERIFY(before.contains(form->actions().composeMail->text() + u'=' + QString::number(Qt::ToolButtonIconOnly)));
    form->actions().switchView->trigger();
    form->actions().switchView->trigger();
    QCOMPARE(looks(), before);
}

void AddressBookFormTest::tabGoesThroughThePanesAsTheyAreSeen() {
    auto form = startForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    MainPanes& panes = form->panes();
    // The home folder is focused after the start, so the contact pane is brought forward by hand;
    // otherwise the list and the card could not take the focus.
    panes.contactSide->setCurrentWidget(panes.contactPane);
    panes.navigatorView->setFocus();
    QTRY_VERIFY(panes.navigatorView->hasFocus());
    QList<QWidget*> expected;
    expected << panes.contactListView << panes.cardView << panes.pageListView << panes.searchScope << panes.searchBox;
    for (QWidget* next : expected) {
        // The key goes to whatever has the focus now, so each round starts where the last one
        // ended and a wrong stop shows at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // The focus may sit on the pane itself, on a direct child of it, or on a widget that
        // passes its focus on to the pane.
        QVERIFY2(focused == next || (focused && focused->parentWidget() == next) || focused->focusProxy() == next,
                 qPrintable(focused ? focused->objectName() : QStringLiteral("nothing")));
    }
}

void AddressBookFormTest::pageListShowsItsRowsAndIsNeverKeptAsNothing() {
    auto form = startForm();
    form->settings().allowFullResizing = true;
    form->applySettings();
    form->resize(1100, 760);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTreeView* pages = form->panes().pageListView;
    ViewLayout::setSplitterPosition(form->panes().navigatorSplitter, 300);
    ViewLayout::setSplitterPosition(form->panes().pageListSplitter, form->viewLayout()->pageListFitHeight());
    // A scroll bar with maximum 0 has nothing to scroll. The next check rules out spare room as
    // well: 6 rows of 20 pixels would need a viewport of exactly 120.
    QTRY_COMPARE(pages->verticalScrollBar()->maximum(), 0); // every row in sight
    QCOMPARE(pages->viewport()->height(), pages->model()->rowCount() * pages->sizeHintForRow(0));

    form->resize(300, 180); // less room than the panes' least sizes
    QTRY_COMPARE(form->height(), 180);
    // A window this small squeezes the panes, yet the geometry that would be kept must not hold 0,
    // or the panes would come back shut in a larger window.
    QVERIFY(form->viewLayout()->liveGeometry().pageListSplitter > 0);
    QVERIFY(form->viewLayout()->liveGeometry().navigatorSplitter > 0);
}

void AddressBookFormTest::everyMenuHasItsOwnAltLetters() {
    auto form = startForm();
    QStringList titles;
    QList<QMenu*> menus;
    for (QAction* action : form->menuBar()->actions()) {
        titles << action->text();
        if (action->menu())
            menus << action->menu();
    }
    // The titles of the menu bar form one group and the items of each menu another, so the same
    // letter may be used again in a different menu. An empty result means no clash.
    QVERIFY2(sharedAltLetter(titles).isEmpty(), qPrintable(sharedAltLetter(titles)));
    // Works through the menus as a queue: submenus found on the way are added at the end, so every
    // level is reached without recursion.
    while (!menus.isEmpty()) {
        QMenu* menu = menus.takeFirst();
        QStringList items;
        for (QAction* action : menu->actions()) {
            // Separators and hidden items cannot be chosen by letter, so they take no part in a
            // clash.
            if (action->isSeparator() || !action->isVisible())
                continue;
            items << action->text();
            if (action->menu())
                menus << action->menu();
        }
        QVERIFY2(sharedAltLetter(items).isEmpty(),
                 qPrintable(menu->title() + QStringLiteral(": ") + sharedAltLetter(items)));
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AddressBookFormTest)
#include "tst_addressbookform.moc"
