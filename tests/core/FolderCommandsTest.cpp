/*
 * Checks the commands that add, rename, delete and collapse folders, and the wording of the
 * questions asked before deleting. Most tests share a small tree with a focused folder, since
 * adding and deleting start from the focus instead of taking a folder. An observer logs each focus
 * change as a "leave" and an "enter" entry, so the tests can check what was announced as well as
 * where the focus ended.
 */
#include "ContactFixtures.h"

#include "core/navigator/FolderCommands.h"
#include "core/shell/DeleteQuestions.h"

#include <gtest/gtest.h>

using FolderCommands::RenameResult;

namespace {

// Records the focus hooks the tree raises.
class FocusLog : public FolderTreeObserver {
public:
    // The tree may pass null when no folder has the focus, which is logged as "-".
    void focusChanging(Folder* f) override {
        log << QStringLiteral("leave ") + (f ? f->record.name() : QStringLiteral("-"));
    }
    void focusChanged(Folder* f) override {
        log << QStringLiteral("enter ") + (f ? f->record.name() : QStringLiteral("-"));
    }
    QStringList log;
};

// A home folder with three children A, B and C; B is focused.
class FolderCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
        a = addFolder(tree, home, QStringLiteral("A"), 101);
        b = addFolder(tree, home, QStringLiteral("B"), 102);
        c = addFolder(tree, home, QStringLiteral("C"), 103);
        // Continues the numbering from the ids given by hand above, so the next new folder gets
        // 104.
        tree.setLastFolderId(103);
        tree.expandAll();
        tree.setSelected(b, true);
        tree.setFocused(b);
        // Attached last, so that focusing B during the setup is not logged and each test starts
        // with an empty log.
        tree.setObserver(&focus);
    }
    QStringList names(const Folder* parent) const {
        QStringList out;
        for (int i = 0; i < tree.childCount(parent); ++i)
            out << tree.child(parent, i)->record.name();
        return out;
    }
    // Walks the whole tree and demands that the given folder is selected and no other. With null
    // it holds when nothing is selected.
    bool onlySelected(const Folder* folder) const {
        bool only = true;
        tree.forEach([&](Folder& f) { only = only && f.isSelected() == (&f == folder); });
        return only;
    }

    FolderTree tree;
    FocusLog focus;
    Folder* home = nullptr;
    Folder* a = nullptr;
    Folder* b = nullptr;
    Folder* c = nullptr;
};

} // namespace

TEST_F(FolderCommandsTest, AddFolderBesideAFolderWithTwoSiblingsTakesNumberFive) {
    Folder* added = FolderCommands::addFolder(tree, false);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->parent(), home);
    EXPECT_EQ(added->indexInParent(), 3);
    // Home holds three folders beforehand, and the first number tried is two higher than that. A
    // sub-folder's number starts at one more than the children present, so the first one inside B
    // gets 1.
    EXPECT_EQ(added->record.name(), QStringLiteral("New Folder 5"));
    EXPECT_EQ(added->record.folderId(), 104);
    EXPECT_EQ(tree.lastFolderId(), 104);
    EXPECT_EQ(tree.focused(), added);
    EXPECT_TRUE(onlySelected(added));
    EXPECT_EQ(focus.log, (QStringList{QStringLiteral("leave B"), QStringLiteral("enter New Folder 5")}));
}

TEST_F(FolderCommandsTest, AddFolderTakesTheNextNumberWhenASiblingHoldsTheNameInLowerCase) {
    // Names are compared without regard to case, so number 5 counts as taken and 6 is used.
    c->record.setName(QStringLiteral("new folder 5"));
    EXPECT_EQ(FolderCommands::addFolder(tree, false)->record.name(), QStringLiteral("New Folder 6"));
    tree.setFocused(b);
    EXPECT_EQ(FolderCommands::addFolder(tree, true)->record.name(), QStringLiteral("New Folder 6"))
        << "five children now, and duplicates allowed";
}

TEST_F(FolderCommandsTest, AddFolderOnTheHomeFolderAddsInsideIt) {
    tree.setFocused(home);
    // Nothing is added beside a home folder: the new one becomes its child and gets the same
    // number as when B has the focus.
    Folder* added = FolderCommands::addFolder(tree, false);
    EXPECT_EQ(added->parent(), home);
    EXPECT_EQ(added->record.name(), QStringLiteral("New Folder 5"));
}

TEST_F(FolderCommandsTest, AddSubFolderCountsTheChildrenBefore) {
    Folder* first = FolderCommands::addSubFolder(tree, false);
    EXPECT_EQ(first->parent(), b);
    EXPECT_EQ(first->record.name(), QStringLiteral("New Folder 1"));
    // Adding moved the focus to the new folder. Without this line the second one would be created
    // inside the first and not inside B.
    tree.setFocused(b);
    EXPECT_EQ(FolderCommands::addSubFolder(tree, false)->record.name(), QStringLiteral("New Folder 2"));
}

TEST_F(FolderCommandsTest, AddWithoutAFocusedFolderDoesNothing) {
    tree.setFocused(nullptr);
    EXPECT_EQ(FolderCommands::addFolder(tree, false), nullptr);
    EXPECT_EQ(FolderCommands::addSubFolder(tree, false), nullptr);
    EXPECT_EQ(tree.folderCount(), 4);
}

TEST_F(FolderCommandsTest, RenameToASiblingsNameInOtherCaseIsRefused) {
    // The first flag allows duplicate names and the second sorts the tree after renaming.
    EXPECT_EQ(FolderCommands::rename(tree, b, QStringLiteral("c"), false, true), RenameResult::Duplicate);
    EXPECT_EQ(b->record.name(), QStringLiteral("B"));
    // Because the folder is compared with itself too, changing only the case of its name is
    // refused unless duplicates are allowed.
    EXPECT_EQ(FolderCommands::rename(tree, b, QStringLiteral("b"), false, true), RenameResult::Duplicate)
        << "the folder itself counts among the names compared";
    EXPECT_EQ(FolderCommands::rename(tree, b, QStringLiteral("c"), true, true), RenameResult::Renamed);
    EXPECT_EQ(b->record.name(), QStringLiteral("c"));
}

TEST_F(FolderCommandsTest, RenameLeavesEmptyUnchangedAndHomeNames) {
    // Three reasons lead to Unchanged: an empty name, the name it already has, and a home folder,
    // whatever name is asked for.
    EXPECT_EQ(FolderCommands::rename(tree, b, QString(), false, true), RenameResult::Unchanged);
    EXPECT_EQ(FolderCommands::rename(tree, b, QStringLiteral("B"), false, true), RenameResult::Unchanged);
    EXPECT_EQ(FolderCommands::rename(tree, home, QStringLiteral("Mine"), false, true), RenameResult::Unchanged);
    EXPECT_EQ(home->record.name(), QStringLiteral("Quorvin"));
    EXPECT_EQ(b->record.name(), QStringLiteral("B"));
}

TEST_F(FolderCommandsTest, RenameSortsTheTreeOnlyWithAutoSortTree) {
    FolderCommands::rename(tree, a, QStringLiteral("Zeta"), false, false);
    EXPECT_EQ(names(home), (QStringList{QStringLiteral("Zeta"), QStringLiteral("B"), QStringLiteral("C")}));
    // Sorting covers all siblings and not just the renamed one, so "Zeta", left in first place by
    // the unsorted rename above, now moves to the end.
    FolderCommands::rename(tree, b, QStringLiteral("Beta"), false, true);
    EXPECT_EQ(names(home), (QStringList{QStringLiteral("Beta"), QStringLiteral("C"), QStringLiteral("Zeta")}));
}

TEST_F(FolderCommandsTest, RenameCutsTheCaptionTo80Bytes) {
    // Each letter takes one byte here, so 80 of the 90 remain.
    FolderCommands::rename(tree, b, QString(90, QLatin1Char('n')), false, true);
    EXPECT_EQ(b->record.nameBytes(), QByteArray(80, 'n'));
}

TEST_F(FolderCommandsTest, DeleteFocusesTheFolderShownJustAbove) {
    Folder* a1 = addFolder(tree, a, QStringLiteral("A1"), 104);
    // With A expanded, the row above B is A1 and no longer A, so the focus has to go to the child.
    tree.setExpanded(a, true);
    focus.log.clear();
    ASSERT_TRUE(FolderCommands::deleteFocused(tree));
    EXPECT_EQ(names(home), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(tree.focused(), a1) << "the last visible folder of the previous sibling's sub-tree";
    EXPECT_TRUE(onlySelected(a1));
    // The focus is already empty when the observer is told, so it receives null and not the folder
    // being deleted.
    EXPECT_EQ(focus.log, (QStringList{QStringLiteral("leave -"), QStringLiteral("enter A1")}))
        << "the deleted folder is never packed";
}

TEST_F(FolderCommandsTest, DeleteLeavesHomeFoldersAndTheFirstFolderLeavesNoFocus) {
    tree.setFocused(home);
    EXPECT_FALSE(FolderCommands::deleteFocused(tree));
    EXPECT_EQ(tree.folderCount(), 4);

    // A top-level folder is not a home folder just because of its place, so this one can be
    // deleted. Nothing is shown above it, and the focus becomes empty even though "Second"
    // remains.
    FolderTree plain;
    Folder* first = addFolder(plain, nullptr, QStringLiteral("First"), 5);
    addFolder(plain, nullptr, QStringLiteral("Second"), 6);
    plain.setFocused(first);
    EXPECT_TRUE(FolderCommands::deleteFocused(plain));
    EXPECT_EQ(plain.focused(), nullptr);
    EXPECT_EQ(plain.folderCount(), 1);
}

TEST_F(FolderCommandsTest, CollapsingAFolderAboveTheFocusMovesTheFocusToIt) {
    Folder* b1 = addFolder(tree, b, QStringLiteral("B1"), 104);
    tree.setExpanded(b, true);
    tree.setFocused(b1);
    // B1 disappears from view, so the focus must move up to B, the folder being collapsed, and the
    // selection goes with it.
    FolderCommands::collapse(tree, b);
    EXPECT_FALSE(b->isExpanded());
    EXPECT_EQ(tree.focused(), b);
    EXPECT_TRUE(onlySelected(b));

    focus.log.clear();
    FolderCommands::collapse(tree, b);
    EXPECT_TRUE(focus.log.isEmpty()) << "collapsing the focused folder leaves the focus alone";
}

TEST(DeleteQuestions, NameWhatGoes) {
    EXPECT_EQ(DeleteQuestions::contacts(1, QStringLiteral("Ann Lee")),
              QStringLiteral("Are you sure you want to delete \"Ann Lee\"?"));
    // The name is used for a single contact only; with more, the count replaces it.
    EXPECT_EQ(DeleteQuestions::contacts(3, QStringLiteral("Ann Lee")),
              QStringLiteral("Are you sure you want to delete the 3 selected contacts?"));

    FolderTree tree;
    Folder* chess = addFolder(tree, nullptr, QStringLiteral("Chess"), 5);
    EXPECT_EQ(DeleteQuestions::folder(*chess),
              QStringLiteral("Are you sure you want to delete the folder \"Chess\"? It holds no contacts."));
    chess->record.setContactCount(1);
    EXPECT_EQ(DeleteQuestions::folder(*chess),
              QStringLiteral("Are you sure you want to delete the folder \"Chess\" with 1 contact?"));
    addFolder(tree, chess, QStringLiteral("Club"), 6)->record.setContactCount(10);
    // The last folder in the tree is the "Club" just added, so "Juniors" lies two levels below
    // "Chess". Both count as sub-folders, and the contacts add up over all levels: 1 + 10 + 1 =
    // 12.
    addFolder(tree, tree.last(), QStringLiteral("Juniors"), 7)->record.setContactCount(1);
    EXPECT_EQ(DeleteQuestions::folder(*chess),
              QStringLiteral(
                  "Are you sure you want to delete the folder \"Chess\" with 2 sub-folders and 12 contacts in all?"));
}
