#include "ContactFixtures.h"

#include <gtest/gtest.h>

namespace {
QStringList preOrderNames(const FolderTree& tree) {
    QStringList names;
    tree.forEach([&](Folder& f) { names << QString(f.depth(), QLatin1Char('-')) + f.record.name(); });
    return names;
}
} // namespace

TEST(FolderTree, NewFileHasHomeAndFolder1NumberedFrom101) {
    FolderTree tree;
    tree.buildNewFile();
    EXPECT_EQ(preOrderNames(tree), (QStringList{QStringLiteral("Quorvin"), QStringLiteral("-Folder 1")}));
    Folder* home = tree.first();
    EXPECT_TRUE(home->record.isHome());
    EXPECT_EQ(tree.focused(), home);
    EXPECT_TRUE(home->isSelected());
    EXPECT_TRUE(home->isExpanded());
    EXPECT_EQ(home->child(0)->record.folderId(), 101);
    EXPECT_EQ(tree.takeNextFolderId(), 102);
}

TEST(FolderTree, WalksInPreOrderAndFindsVisibleNeighbours) {
    FolderTree tree;
    Folder* a = addFolder(tree, nullptr, QStringLiteral("A"), 1);
    Folder* b = addFolder(tree, a, QStringLiteral("B"), 2);
    Folder* c = addFolder(tree, b, QStringLiteral("C"), 3);
    Folder* d = addFolder(tree, nullptr, QStringLiteral("D"), 4);
    EXPECT_EQ(preOrderNames(tree),
              (QStringList{QStringLiteral("A"), QStringLiteral("-B"), QStringLiteral("--C"), QStringLiteral("D")}));
    EXPECT_EQ(tree.last(), d);
    EXPECT_EQ(c->depth(), 2);
    EXPECT_TRUE(c->isInside(a));
    EXPECT_FALSE(a->isInside(c));
    EXPECT_EQ(tree.previousVisible(d), a) << "collapsed: the sub-tree of A is hidden";
    tree.setExpanded(a, true);
    tree.setExpanded(b, true);
    EXPECT_EQ(tree.previousVisible(d), c);
    EXPECT_EQ(tree.previousVisible(b), a);
}

TEST(FolderTree, MovesSubTreesButNeverIntoThemselves) {
    FolderTree tree;
    Folder* a = addFolder(tree, nullptr, QStringLiteral("A"), 1);
    Folder* b = addFolder(tree, a, QStringLiteral("B"), 2);
    Folder* c = addFolder(tree, nullptr, QStringLiteral("C"), 3);
    EXPECT_FALSE(tree.move(a, b, FolderTree::MovePlace::LastChild));
    EXPECT_TRUE(tree.move(c, a, FolderTree::MovePlace::Before));
    EXPECT_TRUE(tree.move(b, c, FolderTree::MovePlace::After));
    EXPECT_EQ(preOrderNames(tree), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_TRUE(tree.move(c, a, FolderTree::MovePlace::LastChild));
    EXPECT_EQ(preOrderNames(tree), (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("-C")}));
    EXPECT_EQ(c->parent(), a);
    EXPECT_EQ(a->indexInParent(), 1);
}

TEST(FolderTree, RemovingTheFocusedSubTreeClearsTheFocus) {
    FolderTree tree;
    Folder* a = addFolder(tree, nullptr, QStringLiteral("A"), 1);
    Folder* b = addFolder(tree, a, QStringLiteral("B"), 2);
    tree.setFocused(b);
    tree.remove(a);
    EXPECT_EQ(tree.focused(), nullptr);
    EXPECT_TRUE(tree.isEmpty());
}

TEST(FolderTree, SortIsStableOnEveryLevel) {
    FolderTree tree;
    Folder* top = addFolder(tree, nullptr, QStringLiteral("top"), 1);
    for (const char* name : {"b", "a2", "c", "a1"})
        addFolder(tree, top, QString::fromLatin1(name), 5);
    tree.sortAll([](const Folder& x, const Folder& y) { return x.record.name().left(1) < y.record.name().left(1); });
    EXPECT_EQ(preOrderNames(tree), (QStringList{QStringLiteral("top"), QStringLiteral("-a2"), QStringLiteral("-a1"),
                                                QStringLiteral("-b"), QStringLiteral("-c")}));
}

TEST(FolderTree, FocusChangesAreReportedOldThenNew) {
    struct Recorder : FolderTreeObserver {
        QStringList events;
        void focusChanging(Folder* f) override {
            events << QStringLiteral("leave ") + (f ? f->record.name() : QString());
        }
        void focusChanged(Folder* f) override {
            events << QStringLiteral("gain ") + (f ? f->record.name() : QString());
        }
    } recorder;
    FolderTree tree;
    tree.setObserver(&recorder);
    Folder* a = addFolder(tree, nullptr, QStringLiteral("A"), 1);
    Folder* b = addFolder(tree, nullptr, QStringLiteral("B"), 2);
    tree.setFocused(a);
    tree.setFocused(a);
    tree.setFocused(b);
    EXPECT_EQ(recorder.events, (QStringList{QStringLiteral("leave "), QStringLiteral("gain A"),
                                            QStringLiteral("leave A"), QStringLiteral("gain B")}));
}

TEST(FolderRecord, ShorterNameLeavesOldBytesThatReadersIgnore) {
    FolderRecord r;
    r.setName(QStringLiteral("Customers"));
    r.setName(QStringLiteral("Fam"));
    EXPECT_EQ(r.name(), QStringLiteral("Fam"));
    EXPECT_EQ(QByteArray(r.bytes() + 13, 9), QByteArray("Famtomers"));
    r.setName(QString(90, QLatin1Char('x')));
    EXPECT_EQ(r.name().size(), 80);
}
