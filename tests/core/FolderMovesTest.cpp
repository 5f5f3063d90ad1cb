#include "core/navigator/FolderMoves.h"
#include "core/document/ContactDocument.h"
#include "core/navigator/FolderNaming.h"

#include "ContactFixtures.h"

#include <gtest/gtest.h>

namespace {

using FolderMoves::DropPlace;
using FolderMoves::FolderDrop;

// Home > { Alpha > { Inner }, Beta, Gamma > { beta } }
struct Tree {
    Tree() {
        tree.buildNewFile();
        home = tree.topLevel(0);
        tree.remove(tree.child(home, 0));
        alpha = addFolder(tree, home, QStringLiteral("Alpha"), 101);
        inner = addFolder(tree, alpha, QStringLiteral("Inner"), 102);
        beta = addFolder(tree, home, QStringLiteral("Beta"), 103);
        gamma = addFolder(tree, home, QStringLiteral("Gamma"), 104);
        gammaBeta = addFolder(tree, gamma, QStringLiteral("beta"), 105);
    }
    QStringList childNames(const Folder* parent) const {
        QStringList names;
        for (int i = 0; i < tree.childCount(parent); ++i)
            names << tree.child(parent, i)->record.name();
        return names;
    }
    FolderTree tree;
    Folder *home, *alpha, *inner, *beta, *gamma, *gammaBeta;
};

const FolderTree::Compare kByName = FolderNaming::sortOrder(true, TextOrder::CharacterCodes);

} // namespace

TEST(FolderMovesCut, PasteIntoItsOwnSubFolderMovesNothingElsewhereOnce) {
    Tree t;
    EXPECT_EQ(FolderMoves::moveInto(t.tree, {t.alpha}, t.inner), 0);
    EXPECT_EQ(FolderMoves::moveInto(t.tree, {t.alpha}, t.alpha), 0);
    EXPECT_EQ(t.alpha->parent(), t.home);
    EXPECT_EQ(FolderMoves::moveInto(t.tree, {t.alpha}, t.beta), 1);
    EXPECT_EQ(t.alpha->parent(), t.beta);
    EXPECT_EQ(t.inner->parent(), t.alpha);
    EXPECT_EQ(t.tree.folderCount(), 6);
    // A cut folder deleted since is passed over; the top level takes folders too.
    t.tree.remove(t.gamma);
    EXPECT_EQ(FolderMoves::moveInto(t.tree, {t.gamma, t.alpha}, nullptr), 1);
    EXPECT_EQ(t.tree.topLevel(1), t.alpha);
}

TEST(FolderMovesDrop, ThePlaceFollowsTheDropModeAndTheTreeIsSorted) {
    struct Case {
        DropPlace place;
        const char* parent;
        QStringList siblings;
    };
    const std::vector<Case> cases = {
        {DropPlace::Above, "Quorvin", {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}},
        {DropPlace::On, "Beta", {QStringLiteral("Inner")}},
        {DropPlace::Below, "Quorvin", {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}},
    };
    for (const Case& c : cases) {
        Tree t;
        ASSERT_EQ(FolderMoves::dropFolder(t.tree, t.inner, t.beta, c.place, false, kByName), FolderDrop::Moved);
        const Folder* parent = t.inner->parent();
        EXPECT_EQ(parent->record.name(), QString::fromLatin1(c.parent));
        QStringList expected = c.siblings;
        if (parent == t.home)
            expected.append(QStringLiteral("Inner")); // sorted among them, wherever it landed
        EXPECT_EQ(t.childNames(parent), expected);
    }
}

TEST(FolderMovesDrop, RefusalsAndTheDuplicateName) {
    Tree t;
    EXPECT_FALSE(FolderMoves::canDrag(t.home));
    EXPECT_TRUE(FolderMoves::canDrag(t.beta));
    EXPECT_EQ(FolderMoves::dropFolder(t.tree, t.alpha, t.inner, DropPlace::On, false, kByName), FolderDrop::Refused);
    EXPECT_EQ(FolderMoves::dropFolder(t.tree, t.alpha, t.alpha, DropPlace::Below, false, kByName), FolderDrop::Refused);
    EXPECT_EQ(FolderMoves::dropFolder(t.tree, t.home, t.beta, DropPlace::On, false, kByName), FolderDrop::Refused);
    // "beta" under Gamma in other letter case: nothing moves, in every mode.
    for (DropPlace place : {DropPlace::Above, DropPlace::On, DropPlace::Below})
        EXPECT_EQ(FolderMoves::dropFolder(t.tree, t.beta, t.gamma, place, false, kByName), FolderDrop::Duplicate);
    EXPECT_EQ(t.beta->parent(), t.home);
    EXPECT_EQ(FolderMoves::dropFolder(t.tree, t.beta, t.gamma, DropPlace::On, true, kByName), FolderDrop::Moved);
    EXPECT_EQ(t.beta->parent(), t.gamma);
}

TEST(FolderMovesContacts, OnlyOnAFolderThatIsNeitherFocusedNorHome) {
    Tree t;
    t.tree.setFocused(t.alpha);
    EXPECT_TRUE(FolderMoves::acceptsContacts(t.tree, t.beta, DropPlace::On));
    EXPECT_FALSE(FolderMoves::acceptsContacts(t.tree, t.beta, DropPlace::Above));
    EXPECT_FALSE(FolderMoves::acceptsContacts(t.tree, t.beta, DropPlace::Below));
    EXPECT_FALSE(FolderMoves::acceptsContacts(t.tree, t.alpha, DropPlace::On));
    EXPECT_FALSE(FolderMoves::acceptsContacts(t.tree, t.home, DropPlace::On));
    EXPECT_FALSE(FolderMoves::acceptsContacts(t.tree, nullptr, DropPlace::On));
}

TEST(FolderMovesContacts, ThreeContactsAreAppendedOrNothingWhenTheTargetIsDamaged) {
    ContactDocument doc;
    Tree t;
    doc.tree().takeContentFrom(t.tree);
    t.beta->setContacts(blockOf({makeContact(QStringLiteral("Old"))}));
    t.beta->record.setContactCount(1);
    const std::vector<ContactRecord> moving = {makeContact(QStringLiteral("A")), makeContact(QStringLiteral("B")),
                                               makeContact(QStringLiteral("C"))};
    const std::vector<const ContactRecord*> pointers = {&moving[0], &moving[1], &moving[2]};
    EXPECT_TRUE(FolderMoves::appendContacts(doc, *t.beta, pointers).ok());
    EXPECT_EQ(t.beta->record.contactCount(), 4);
    const auto unpacked = FolderContactBlock::unpackFolder(*t.beta).contacts;
    ASSERT_EQ(unpacked.size(), 4u);
    EXPECT_EQ(unpacked[3].text("Name"), QStringLiteral("C"));
    EXPECT_TRUE(doc.isModified());

    const QByteArray damaged = blockOf({makeContact(QStringLiteral("Kept"))}) + QByteArray(50, '\x01');
    t.gamma->setContacts(damaged);
    EXPECT_FALSE(FolderMoves::appendContacts(doc, *t.gamma, pointers).ok());
    EXPECT_EQ(t.gamma->readContacts(), damaged);
    EXPECT_EQ(t.gamma->record.contactCount(), 0);
}
