#include "ContactFixtures.h"

#include "core/navigator/FolderNaming.h"
#include "core/text/Cp1252.h"

#include <gtest/gtest.h>

namespace {

QStringList childNames(const FolderTree& tree, const Folder* parent) {
    QStringList names;
    for (int i = 0; i < tree.childCount(parent); ++i)
        names << tree.child(parent, i)->record.name();
    return names;
}

} // namespace

TEST(FolderNaming, SameNameFoldsOnlyAsciiLetters) {
    EXPECT_TRUE(FolderNaming::sameName("Work", "wORK"));
    EXPECT_FALSE(FolderNaming::sameName("Work", "Work "));
    EXPECT_FALSE(
        FolderNaming::sameName(Cp1252::fromUnicode(QStringLiteral("Été")), Cp1252::fromUnicode(QStringLiteral("ÉTÉ"))));
}

TEST(FolderNaming, DuplicatesAreLookedForAmongTheParentsChildrenOnly) {
    FolderTree tree;
    Folder* a = addFolder(tree, nullptr, QStringLiteral("Friends"), 1);
    addFolder(tree, a, QStringLiteral("School"), 2);
    EXPECT_TRUE(FolderNaming::isDuplicate(tree, nullptr, QStringLiteral("FRIENDS")));
    EXPECT_FALSE(FolderNaming::isDuplicate(tree, nullptr, QStringLiteral("school")));
    EXPECT_TRUE(FolderNaming::isDuplicate(tree, a, QStringLiteral("school")));
    // Compared as stored: a name longer than 80 bytes is cut first.
    addFolder(tree, nullptr, QString(80, QLatin1Char('x')), 3);
    EXPECT_TRUE(FolderNaming::isDuplicate(tree, nullptr, QString(85, QLatin1Char('X'))));
}

TEST(FolderNaming, NewFolderNameSkipsNamesTakenInAnyCaseUnlessDuplicatesAreAllowed) {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    addFolder(tree, home, QStringLiteral("new folder 3"), 1);
    addFolder(tree, home, QStringLiteral("NEW FOLDER 4"), 2);
    EXPECT_EQ(FolderNaming::newFolderName(tree, home, 3, false), QStringLiteral("New Folder 5"));
    EXPECT_EQ(FolderNaming::newFolderName(tree, home, 3, true), QStringLiteral("New Folder 3"));
    EXPECT_EQ(FolderNaming::newFolderName(tree, nullptr, 3, false), QStringLiteral("New Folder 3"));
}

TEST(FolderNaming, NewFolderNameStopsCountingAt100000) {
    FolderTree tree;
    addFolder(tree, nullptr, QStringLiteral("New Folder 99999"), 1);
    addFolder(tree, nullptr, QStringLiteral("New Folder 100000"), 2);
    EXPECT_EQ(FolderNaming::newFolderName(tree, nullptr, 99999, false), QStringLiteral("New Folder 100000"));
}

TEST(FolderNaming, AutoSortTreeOrdersByFoldedNameAndKeepsEqualNamesInPlace) {
    FolderTree tree;
    for (const char* name : {"beta", "Alpha", "ALPHA", "_under", "alpha"})
        addFolder(tree, nullptr, QString::fromLatin1(name), 1);
    tree.sortAll(FolderNaming::sortOrder(false, TextOrder::Language));
    EXPECT_EQ(childNames(tree, nullptr),
              (QStringList{QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("ALPHA"),
                           QStringLiteral("_under"), QStringLiteral("alpha")}));
    tree.sortAll(FolderNaming::sortOrder(true, TextOrder::CharacterCodes));
    EXPECT_EQ(childNames(tree, nullptr),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("ALPHA"), QStringLiteral("alpha"),
                           QStringLiteral("beta"), QStringLiteral("_under")}));
}

TEST(FolderNaming, AutoSortTreeFollowsTheLanguageUnlessCharacterCodesAreChosen) {
    FolderTree tree;
    for (const char* name : {"Zoo", "École", "Ärzte", "Eltern", "Beruf"})
        addFolder(tree, nullptr, QString::fromUtf8(name), 1);
    tree.sortAll(FolderNaming::sortOrder(true, TextOrder::Language));
    EXPECT_EQ(childNames(tree, nullptr), (QStringList{"Ärzte", "Beruf", "École", "Eltern", "Zoo"}));
    tree.sortAll(FolderNaming::sortOrder(true, TextOrder::CharacterCodes));
    EXPECT_EQ(childNames(tree, nullptr), (QStringList{"Beruf", "Eltern", "Zoo", "Ärzte", "École"}));
}
