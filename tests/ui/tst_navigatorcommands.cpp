/*
 * Runs the folder commands of the navigator tree through the main window's actions, keys, clicks
 * and popup menu, and checks the folder tree, the view and the file's modified mark against each
 * other. Most checks come in pairs, because the focused folder in the tree and the current row in
 * the view are kept separately and must agree after each command. init() gives every test a new
 * home directory and a form with a small known tree, with the modified mark cleared, so that a set
 * mark comes from the test's own steps. Name editing finishes only when the event loop runs, which
 * is why several checks wait rather than compare at once.
 */
#include "ScriptedMessages.h"
#include "ui/assembly/AttachedParts.h"
#include "ui/navigator/FolderLookCommands.h"
#include "ui/navigator/FolderTreeModel.h"
#include "ui/navigator/NavigatorCommands.h"
#include "ui/navigator/NavigatorPopupMenu.h"
#include "ui/shell/AddressBookForm.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

class NavigatorCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addFolderCountsEveryChildOfTheParent_data();
    void addFolderCountsEveryChildOfTheParent();
    void addSubFolderAndAddBesideAHomeFolder();
    void renameToASiblingInOtherCaseShowsTheMessageAndReopensTheEditor();
    void aRefusedNameIsNeverOfferedToTheFolderClickedNext();
    void renameStoresTheNameAndSorts_data();
    void renameStoresTheNameAndSorts();
    void renameBoxKeepsANameWithinItsStoredBytes();
    void deleteAsksAndFocusesTheFolderShownAbove();
    void deleteKeyInTheNavigatorButNotInTheEditor();
    void deletingTheFirstFolderLeavesNoFocus();
    void homeFolderRefusesRenameDeleteAndIcon();
    void iconFlagAndColourAreSetAndMarkTheFileModified();
    void collapsingAFolderAboveTheFocusedTakesTheFocus();
    void popupMenuActsOnTheFolderUnderThePointer();

private:
    // The new file's home folder "Quorvin" holding "Folder 1", "Mike" and "Zulu", "Mike" focused.
    void startForm();
    // Returns the new folder, which the tree owns.
    Folder* addNamed(Folder* parent, const QString& name);
    void focus(Folder* folder);
    Folder* named(const QString& name) const;
    QStringList childNames(const Folder* parent) const;
    // The open name editor, or null when the current row has none.
    QLineEdit* editor() const;
    void typeAndConfirm(const QString& text);

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<AddressBookForm> m_form;
    // Belongs to the form. It is set in startForm() and must not be used after cleanup() has
    // destroyed the form.
    QTreeView* m_vst = nullptr;
    // Points into the document's tree, so it is void once that tree is cleared, as one test does.
    Folder* m_homeFolder = nullptr;
};

void NavigatorCommandsTest::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // All three locations are set before the form is made, so that settings and data of the user
    // running the tests are neither read nor changed.
    qputenv("QUORVIN_HOME", m_home->filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toUtf8());
    // Relative paths then end up in the temporary directory too.
    QDir::setCurrent(m_home->path());
    g_messages.clear();
    startForm();
}

void NavigatorCommandsTest::cleanup() {
    m_form.reset();
    g_messages.clear();
    // The process must leave the directory before it is removed, since some platforms refuse to
    // delete the current directory.
    QDir::setCurrent(QDir::tempPath());
    m_home.reset();
}

void NavigatorCommandsTest::startForm() {
    m_form = std::make_unique<AddressBookForm>(&g_messages);
    // The navigator is attached before startUp(), so that it is in place when the new file is set
    // up.
    AttachedParts::navigator(*m_form);
    m_form->startUp();
    // Switched off before the window is shown, so that no tips window gets in the way of the
    // focus.
    m_form->settings().showAppTipsOnStartup = false;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_vst = m_form->panes().navigatorView;
    m_homeFolder = m_form->document().tree().first();
    addNamed(m_homeFolder, QStringLiteral("Mike"));
    addNamed(m_homeFolder, QStringLiteral("Zulu"));
    focus(named(QStringLiteral("Mike")));
    // Comes last, so that nothing done while setting up counts as a change.
    m_form->document().setModified(false);
}

// Puts a folder straight into the tree, past the commands under test: no check for duplicates, no
// sorting, no editor, and the focus stays where it was. The id comes from the tree's own counter,
// so it does not clash with one that a command hands out later.
Folder* NavigatorCommandsTest::addNamed(Folder* parent, const QString& name) {
    FolderTree& tree = m_form->document().tree();
    Folder* folder = tree.addChild(parent);
    folder->record.setFolderId(tree.takeNextFolderId());
    folder->record.setName(name);
    return folder;
}

void NavigatorCommandsTest::focus(Folder* folder) {
    FolderTree& tree = m_form->document().tree();
    // The selection is emptied first, as the commands are meant to work on this one folder alone.
    tree.clearSelection();
    tree.setSelected(folder, true);
    tree.setFocused(folder);
}

// Compares names exactly, so "zulu" does not find "Zulu". With equal names the last folder visited
// is returned.
Folder* NavigatorCommandsTest::named(const QString& name) const {
    Folder* found = nullptr;
    m_form->document().tree().forEach([&](Folder& f) {
        if (f.record.name() == name)
            found = &f;
    });
    return found;
}

// Takes only the direct children, in tree order, which lets the tests check sorting.
QStringList NavigatorCommandsTest::childNames(const Folder* parent) const {
    QStringList names;
    const FolderTree& tree = m_form->document().tree();
    for (int i = 0; i < tree.childCount(parent); ++i)
        names << tree.child(parent, i)->record.name();
    return names;
}

QLineEdit* NavigatorCommandsTest::editor() const {
    return qobject_cast<QLineEdit*>(m_vst->indexWidget(m_vst->currentIndex()));
}

// Replaces the whole text and confirms it with Return. A refused name gets a new editor at once,
// so waiting for no editor at all would fail there; what is awaited is that the old one is no
// longer in place. By then the old pointer may be dead, and it is only compared, never followed.
void NavigatorCommandsTest::typeAndConfirm(const QString& text) {
    QLineEdit* edit = editor();
    QVERIFY(edit);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(m_vst->indexWidget(m_vst->currentIndex()) != edit); // the editor commits once back in the loop
}

// The number offered is the count of children plus two, raised while the name is taken, unless
// duplicates are allowed.
void NavigatorCommandsTest::addFolderCountsEveryChildOfTheParent_data() {
    QTest::addColumn<QStringList>("moreSiblings");
    QTest::addColumn<bool>("allowDuplicates");
    QTest::addColumn<QString>("expected");
    // Three children, the new one and one more.
    QTest::newRow("two siblings") << QStringList() << false << QStringLiteral("New Folder 5");
    // Four children give 6. "new folder 6" holds that name in another case, so the count moves on
    // to 7.
    QTest::newRow("the counted name taken in lower case")
        << QStringList{QStringLiteral("new folder 6")} << false << QStringLiteral("New Folder 7");
    // The same four children, but with duplicates allowed 6 is kept although the name is taken.
    QTest::newRow("duplicates allowed") << QStringList{QStringLiteral("new folder 6")} << true
                                        << QStringLiteral("New Folder 6");
}

void NavigatorCommandsTest::addFolderCountsEveryChildOfTheParent() {
    QFETCH(QStringList, moreSiblings);
    QFETCH(bool, allowDuplicates);
    QFETCH(QString, expected);
    for (const QString& name : moreSiblings)
        addNamed(m_homeFolder, name);
    m_form->settings().canAllowDupTreeNames = allowDuplicates;
    FolderTree& tree = m_form->document().tree();
    // Read before the command runs and after the extra siblings were added, as each of those uses
    // up an id.
    const qint32 nextId = tree.lastFolderId() + 1;
    const int before = tree.childCount(m_homeFolder);

    m_form->actions().addFolder->trigger();

    QCOMPARE(tree.childCount(m_homeFolder), before + 1);
    // The new folder is appended, so its index equals the former number of children.
    Folder* added = tree.child(m_homeFolder, before);
    QCOMPARE(added->record.name(), expected);
    QCOMPARE(added->record.folderId(), nextId);
    QCOMPARE(tree.focused(), added);
    QVERIFY(added->isSelected());
    QVERIFY(!named(QStringLiteral("Mike"))->isSelected());
    // The view's current row has to follow the tree's focus; otherwise the editor would open on
    // another folder.
    QCOMPARE(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->folder(m_vst->currentIndex()), added);
    QVERIFY(editor()); // the user can type the name at once
    QVERIFY(m_form->document().isModified());
}

void NavigatorCommandsTest::addSubFolderAndAddBesideAHomeFolder() {
    FolderTree& tree = m_form->document().tree();
    Folder* mike = named(QStringLiteral("Mike"));
    m_form->actions().addSubFolder->trigger();
    // Under a folder without children the first sub-folder is number 1, not the 2 that the rule
    // for siblings would give.
    QCOMPARE(childNames(mike), QStringList{QStringLiteral("New Folder 1")});
    QVERIFY(m_vst->isExpanded(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->indexOf(mike)));
    QVERIFY(editor());
    // Closes the editor without renaming, so that the next command starts from a plain tree.
    QTest::keyClick(editor(), Qt::Key_Escape);

    focus(m_homeFolder);
    m_form->actions().addFolder->trigger();
    // With the home folder focused, the new folder goes inside it and not beside it. There are
    // three children at that point, hence the fourth place and the number 5.
    QCOMPARE(tree.topLevelCount(), 1);
    QCOMPARE(tree.child(m_homeFolder, 3)->record.name(), QStringLiteral("New Folder 5"));
}

void NavigatorCommandsTest::renameToASiblingInOtherCaseShowsTheMessageAndReopensTheEditor() {
    g_messages.queueAnswer(MessageResult::Yes);
    m_form->actions().renameFolder->trigger();
    // Differs from the sibling "Zulu" only in case, which counts as the same name.
    typeAndConfirm(QStringLiteral("zULU"));

    // The message comes up from the event loop after the editor has closed, so the test has to
    // wait for it.
    QTRY_COMPARE(g_messages.asked().size(), 1);
    const DynaMess::Message shown = g_messages.asked().first();
    QCOMPARE(shown.kind, MessageKind::Error);
    QCOMPARE(shown.text, QStringLiteral("\"zULU\"\n\r\n\rThere is already an item with this name. If you want to have "
                                        "duplicate names, you need to adjust your settings in Quorvin."));
    QCOMPARE(shown.helpTopic, QStringLiteral("Application Dialog Messages\\Duplicate records.htm"));
    QVERIFY(named(QStringLiteral("Mike")));
    QVERIFY(editor());
    QCOMPARE(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->folder(m_vst->currentIndex()),
             named(QStringLiteral("Mike")));
    QCOMPARE(editor()->text(), QStringLiteral("zULU")); // what was typed, to be corrected
    QTest::keyClick(editor(), Qt::Key_Escape);
    QCOMPARE(named(QStringLiteral("Mike"))->record.name(), QStringLiteral("Mike"));
    // After Escape the keyboard must be back with the tree and not with the editor that was just
    // closed.
    QCOMPARE(m_vst->window()->focusWidget(), static_cast<QWidget*>(m_vst)); // the arrows move it again
}

// The editor given back after a refused name belongs to the refused folder. Leaving it for another
// folder refuses the name once more, and that folder gets no editor with the text: under "Zulu" the
// name would be taken.
void NavigatorCommandsTest::aRefusedNameIsNeverOfferedToTheFolderClickedNext() {
    Folder* zulu = named(QStringLiteral("Zulu"));
    // "Inner" lives under "Zulu", where the name "zULU" is free. If the text were carried over to
    // it, the rename would succeed without any message.
    Folder* inner = addNamed(zulu, QStringLiteral("Inner"));
    // Opened so that the inner folder has a row on the screen to click.
    m_form->document().tree().setExpanded(zulu, true);
    QTest::keyClick(m_vst, Qt::Key_F2);
    typeAndConfirm(QStringLiteral("zULU"));
    QTRY_COMPARE(g_messages.asked().size(), 1);
    QVERIFY(editor());

    auto* model = qobject_cast<FolderTreeModel*>(m_vst->model());
    QTest::mouseClick(m_vst->viewport(), Qt::LeftButton, {}, m_vst->visualRect(model->indexOf(inner)).center());
    QTRY_COMPARE(m_form->document().tree().focused(), inner);
    // One message for the first refusal and one for leaving the editor that was given back.
    QTRY_COMPARE(g_messages.asked().size(), 2);
    QCOMPARE(g_messages.asked().last().text, g_messages.asked().first().text);
    // Gives an editor that is opened late the chance to appear before its absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!editor());
    // Return would confirm a leftover editor, so the name checked next shows that there is none.
    QTest::keyClick(m_vst, Qt::Key_Return);
    QCOMPARE(inner->record.name(), QStringLiteral("Inner"));
    QCOMPARE(childNames(m_homeFolder),
             (QStringList{QStringLiteral("Folder 1"), QStringLiteral("Mike"), QStringLiteral("Zulu")}));
}

void NavigatorCommandsTest::renameStoresTheNameAndSorts_data() {
    QTest::addColumn<bool>("autoSort");
    QTest::addColumn<bool>("allowDuplicates");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    const QString folder1 = QStringLiteral("Folder 1");
    const QString zulu = QStringLiteral("Zulu");
    // "able" sorts before "Folder 1", which shows that case is ignored: by character code the
    // capital F would come first.
    QTest::newRow("sorted") << true << false << QStringLiteral("able")
                            << QStringList{QStringLiteral("able"), folder1, zulu};
    QTest::newRow("AutoSortTree off keeps the place")
        << false << false << QStringLiteral("able") << QStringList{folder1, QStringLiteral("able"), zulu};
    // The new "ZULU" and the old "Zulu" compare as equal when case is ignored, and the renamed
    // folder keeps its place in front.
    QTest::newRow("duplicates allowed") << true << true << QStringLiteral("ZULU")
                                        << QStringList{folder1, QStringLiteral("ZULU"), zulu};
    QTest::newRow("empty text keeps the name")
        << true << false << QString() << QStringList{folder1, QStringLiteral("Mike"), zulu};
    // The longest name that fits: 80 one-byte letters. It sorts between F and Z.
    QTest::newRow("all of its 80 bytes") << true << false << QString(80, QLatin1Char('x'))
                                         << QStringList{folder1, QString(80, QLatin1Char('x')), zulu};
}

void NavigatorCommandsTest::renameStoresTheNameAndSorts() {
    QFETCH(bool, autoSort);
    QFETCH(bool, allowDuplicates);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    m_form->settings().autoSortTree = autoSort;
    m_form->settings().canAllowDupTreeNames = allowDuplicates;
    // Kept across the rename, since sorting moves the folder but must leave it the same object.
    // The focus is checked against this pointer.
    Folder* mike = named(QStringLiteral("Mike"));
    QTest::keyClick(m_vst, Qt::Key_F2);
    typeAndConfirm(typed);
    QCOMPARE(childNames(m_homeFolder), expected);
    QCOMPARE(m_form->document().tree().focused(), mike);
    QCOMPARE(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->folder(m_vst->currentIndex()), mike);
    // Holds for every row, including the one where the empty text leaves the name as it was.
    QVERIFY(m_form->document().isModified());
    // A message may still be waiting in the event loop, so the loop runs once before the log is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(g_messages.asked().isEmpty());
}

// A Cyrillic letter takes two of a folder name's 80 bytes: the box refuses the 41st, so what is
// shown is what is stored.
void NavigatorCommandsTest::renameBoxKeepsANameWithinItsStoredBytes() {
    QTest::keyClick(m_vst, Qt::Key_F2);
    QLineEdit* edit = editor();
    QVERIFY(edit);
    edit->clear();
    // Fifty letters are sent so that the limit is passed by ten. They arrive as key events
    // carrying the letter as text, which tests the box as typing does.
    for (int i = 0; i < 50; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("д"));
        QCoreApplication::sendEvent(edit, &press);
    }
    // 40 letters of two bytes fill the 80 bytes exactly.
    QCOMPARE(edit->text(), QString(40, QChar(0x0434)));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!editor());
    QVERIFY(named(QString(40, QChar(0x0434))));
}

void NavigatorCommandsTest::deleteAsksAndFocusesTheFolderShownAbove() {
    FolderTree& tree = m_form->document().tree();
    Folder* folder1 = named(QStringLiteral("Folder 1"));
    // An expanded previous sibling with a child makes the folder shown above differ from the
    // previous sibling itself.
    Folder* inner = addNamed(folder1, QStringLiteral("Inner"));
    tree.setExpanded(folder1, true);
    focus(named(QStringLiteral("Mike")));

    g_messages.queueAnswer(MessageResult::No);
    m_form->actions().deleteFolder->trigger();
    QCOMPARE(g_messages.asked().size(), 1);
    QVERIFY2(g_messages.asked().first().text.startsWith(
                 QStringLiteral("Are you sure you want to delete the folder \"Mike\"")),
             qPrintable(g_messages.asked().first().text));
    QCOMPARE(g_messages.asked().first().helpTopic, QStringLiteral("Application Dialog Messages\\Deleting.htm"));
    QVERIFY(named(QStringLiteral("Mike")));
    // Refusing leaves the file unmodified. It also shows that addNamed(), setExpanded() and
    // focus() do not set the mark themselves.
    QVERIFY(!m_form->document().isModified());

    g_messages.queueAnswer(MessageResult::Yes);
    m_form->actions().deleteFolder->trigger();
    QVERIFY(!named(QStringLiteral("Mike")));
    // The folder shown just above: the last visible one in the previous sibling's sub-tree.
    QCOMPARE(tree.focused(), inner);
    QVERIFY(inner->isSelected());
    QCOMPARE(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->folder(m_vst->currentIndex()), inner);
    // Rows are removed while the selection moves, so the view is checked for exactly one selected
    // row, the current one.
    QCOMPARE(m_vst->selectionModel()->selectedRows(), QModelIndexList{m_vst->currentIndex()}); // one selection
    QVERIFY(m_form->document().isModified());
}

void NavigatorCommandsTest::deleteKeyInTheNavigatorButNotInTheEditor() {
    // Without the warning the delete goes through at once, so no answer has to be queued.
    m_form->settings().warnIfDeleting = false;
    focus(named(QStringLiteral("Zulu")));
    QTest::keyClick(m_vst, Qt::Key_Delete);
    QVERIFY(!named(QStringLiteral("Zulu")));
    // "Mike" stands directly above "Zulu" and has no children, so it takes the focus.
    QCOMPARE(m_form->document().tree().focused(), named(QStringLiteral("Mike")));
    QCOMPARE(m_vst->selectionModel()->selectedRows(), QModelIndexList{m_vst->currentIndex()});
    QVERIFY(g_messages.asked().isEmpty());

    m_form->actions().renameFolder->trigger();
    // The same key sent to the open editor must edit the text there and not delete the focused
    // folder.
    QTest::keyClick(editor(), Qt::Key_Delete);
    QVERIFY(named(QStringLiteral("Mike")));
    QVERIFY(editor());
}

void NavigatorCommandsTest::deletingTheFirstFolderLeavesNoFocus() {
    m_form->settings().warnIfDeleting = false;
    FolderTree& tree = m_form->document().tree();
    // Removes the home folder too, so that an ordinary folder can be the first one at the top
    // level. m_homeFolder is not to be used after this.
    tree.clear();
    Folder* first = addNamed(nullptr, QStringLiteral("Alpha"));
    addNamed(nullptr, QStringLiteral("Beta"));
    focus(first);
    m_form->actions().deleteFolder->trigger();
    QCOMPARE(tree.folderCount(), 1);
    // Nothing is shown above the first folder, so the focus becomes empty rather than passing down
    // to "Beta".
    QCOMPARE(tree.focused(), nullptr);
    QVERIFY(!m_vst->currentIndex().isValid());
    QVERIFY(m_form->document().isModified());
}

void NavigatorCommandsTest::homeFolderRefusesRenameDeleteAndIcon() {
    focus(m_homeFolder);
    auto* commands = m_form->findChild<NavigatorCommands*>();
    auto* look = m_form->findChild<FolderLookCommands*>();
    QVERIFY(commands && look);
    // A Yes is ready in case the delete should ask. It would then go through and show in the
    // folder count, instead of being hidden by a No.
    g_messages.queueAnswer(MessageResult::Yes);
    const int folders = m_form->document().tree().folderCount();

    // Called on the command objects and not through the actions, so the refusal is checked in the
    // commands themselves. The keys are tried alongside.
    commands->renameFocused();
    QTest::keyClick(m_vst, Qt::Key_F2);
    QVERIFY(!editor());
    commands->deleteFocused();
    QTest::keyClick(m_vst, Qt::Key_Delete);
    QCOMPARE(m_form->document().tree().folderCount(), folders);
    QVERIFY(g_messages.asked().isEmpty());
    look->setIcon(5);
    QCOMPARE(m_homeFolder->record.iconIndex(), 0);
    // None of the refused commands may mark the file. The flag below is the first real change.
    QVERIFY(!m_form->document().isModified());
    QVERIFY(!m_form->actions().folderIconMenu->menuAction()->isEnabled());

    // Its flag may change.
    m_form->actions().folderFlags[3]->trigger();
    QCOMPARE(m_homeFolder->record.flagIndex(), 3);
    QVERIFY(m_form->document().isModified());
}

void NavigatorCommandsTest::iconFlagAndColourAreSetAndMarkTheFileModified() {
    Folder* mike = named(QStringLiteral("Mike"));
    // Can be held for the whole test because no folder is added, moved or removed in it.
    const QModelIndex index = qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->indexOf(mike);
    const MainActions& a = m_form->actions();
    auto* look = m_form->findChild<FolderLookCommands*>();
    QVERIFY(look);

    a.folderIcons[79]->trigger();
    QCOMPARE(mike->record.iconIndex(), 79);
    QCOMPARE(index.data(FolderTreeModel::IconIndexRole).toInt(), 79);
    QVERIFY(m_form->document().isModified());

    m_form->document().setModified(false);
    a.folderFlags[37]->trigger();
    QCOMPARE(mike->record.flagIndex(), 37);
    // The picture number is one less than the flag number, so flag 37 shows picture 36.
    QCOMPARE(index.data(FolderTreeModel::FlagPictureRole).toInt(), 36);
    QVERIFY(m_form->document().isModified());
    a.folderFlags[38]->trigger();
    // Flag 38 is accepted but has no picture, which the role reports as -1.
    QCOMPARE(index.data(FolderTreeModel::FlagPictureRole).toInt(), -1);
    a.folderFlags[0]->trigger();
    QCOMPARE(mike->record.flagIndex(), 0);
    // Opening the menus marks the folder's own icon and flag, and only those.
    emit a.folderIconMenu->aboutToShow();
    emit a.folderFlagMenu->aboutToShow();
    QVERIFY(a.folderIcons[79]->isChecked() && !a.folderIcons[1]->isChecked());
    QVERIFY(a.folderFlags[0]->isChecked() && !a.folderFlags[37]->isChecked());

    m_form->document().setModified(false);
    QColor offered;
    // Replaces the colour dialog with a function that notes the colour offered and answers at
    // once, so no modal window opens.
    look->setColourChooser([&offered](const QColor& current, QWidget*) {
        offered = current;
        return std::optional<QColor>(QColor(10, 20, 30));
    });
    a.folderColour->trigger();
    // The colour is stored with red in the lowest byte: 10, 20 and 30 are 0a, 14 and 1e in
    // hexadecimal, which gives 1e140a.
    QCOMPARE(mike->record.textColor(), 0x1e140aU);
    QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), QColor(10, 20, 30));
    QVERIFY(m_form->document().isModified());

    m_form->document().setModified(false);
    // An empty answer stands for a cancelled dialog: the colour stays and the file is not marked
    // as changed.
    look->setColourChooser([&offered](const QColor& current, QWidget*) {
        offered = current;
        return std::optional<QColor>();
    });
    a.folderColour->trigger();
    // Even when cancelled, the chooser was offered the folder's present colour to start from.
    QCOMPARE(offered, QColor(10, 20, 30));
    QCOMPARE(mike->record.textColor(), 0x1e140aU);
    QVERIFY(!m_form->document().isModified());
}

void NavigatorCommandsTest::collapsingAFolderAboveTheFocusedTakesTheFocus() {
    FolderTree& tree = m_form->document().tree();
    Folder* folder1 = named(QStringLiteral("Folder 1"));
    Folder* inner = addNamed(folder1, QStringLiteral("Inner"));
    tree.setExpanded(folder1, true);
    focus(inner);
    // Collapsed in the view, as a click on the branch would do. The tree has to take over the
    // state, and since the focused row would disappear, its visible ancestor gets focus and
    // selection.
    m_vst->collapse(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->indexOf(folder1));
    QCOMPARE(tree.focused(), folder1);
    QVERIFY(folder1->isSelected());
    QVERIFY(!inner->isSelected());
    QVERIFY(!folder1->isExpanded());
    QCOMPARE(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->folder(m_vst->currentIndex()), folder1);
}

void NavigatorCommandsTest::popupMenuActsOnTheFolderUnderThePointer() {
    auto* popup = m_form->findChild<NavigatorPopupMenu*>();
    QVERIFY(popup);
    Folder* zulu = named(QStringLiteral("Zulu"));
    // The rectangle is in viewport coordinates, and popUp() is given its centre as the pointer
    // position.
    const QRect row =
        m_vst->visualRect(qobject_cast<FolderTreeModel*>(m_form->navigatorView()->model())->indexOf(zulu));
    // Focus and selection move to the folder under the pointer before the menu is used, since its
    // actions work on the focused folder. The call returns while the menu is open.
    popup->popUp(row.center());
    QCOMPARE(m_form->document().tree().focused(), zulu);
    QVERIFY(zulu->isSelected());
    QVERIFY(!named(QStringLiteral("Mike"))->isSelected());
    QMenu* menu = popup->menu();
    QVERIFY(menu->isVisible());
    const MainActions& a = m_form->actions();
    // The menu uses the very action objects of the main window, so their enabled state and
    // shortcuts are shared and need no copying.
    for (QAction* item : {a.addFolder, a.addSubFolder, a.renameFolder, a.deleteFolder, a.cut, a.copy, a.paste,
                          a.folderIconMenu->menuAction(), a.folderFlagMenu->menuAction(), a.folderColour})
        QVERIFY(menu->actions().contains(item));
    QCOMPARE(a.addFolder->shortcut(), QKeySequence(Qt::Key_Insert));
    menu->close();
}

QTEST_MAIN(NavigatorCommandsTest)
#include "tst_navigatorcommands.moc"
