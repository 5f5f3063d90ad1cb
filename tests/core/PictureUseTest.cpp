#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/pictures/PictureCopy.h"
#include "core/pictures/PictureUse.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

ContactRecord contactWithPicture(const QString& name, const QString& picture) {
    return makeContactWith(name, ListSlot::Images, Layouts::imageEntry, "FileName", picture);
}

} // namespace

TEST(PictureUse, APictureIsNamedWhileAnyContactOfTheFileNamesIt) {
    FolderTree tree;
    Folder* home = addFolder(tree, nullptr, QStringLiteral("Quorvin"), 0);
    Folder* work = addFolder(
        tree, home, QStringLiteral("Work"), 101,
        {contactWithPicture(QStringLiteral("Ann"), QStringLiteral("ann.jpg")), makeContact(QStringLiteral("Bob"))});
    addFolder(tree, home, QStringLiteral("Copy"), 102,
              {contactWithPicture(QStringLiteral("Ann"), QStringLiteral("shared.png"))});
    addFolder(tree, home, QStringLiteral("Notes"), 103, {[] {
                  ContactRecord c = makeContact(QStringLiteral("Cy"));
                  c.setText("Name", QStringLiteral("mentions notes.jpg in its name only"));
                  return c;
              }()});

    struct Case {
        const char* picture;
        const Folder* skip;
        bool named;
    };
    const std::vector<Case> cases = {
        {"ann.jpg", nullptr, true},     {"ann.jpg", work, false}, // the folder whose contacts are elsewhere is left out
        {"shared.png", work, true},     {"notes.jpg", nullptr, false}, // the name's bytes in a text are no picture
        {"ANN.JPG", nullptr, false},                                   // file names are told apart by case
        {"nobody.jpg", nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureUse::isNamedIn(tree, QString::fromLatin1(c.picture), c.skip), c.named) << c.picture;

    // Damage is no proof that nobody names it: the file is kept.
    QByteArray damaged = blockOf({contactWithPicture(QStringLiteral("Dee"), QStringLiteral("dee.jpg"))});
    damaged.chop(5);
    EXPECT_TRUE(PictureUse::isNamedInBlock(damaged, QStringLiteral("dee.jpg")));
}

TEST(PictureCopy, ASavedCopyReplacesTheTargetWholeOrNotAtAll) {
    TestHome home;
    const QString picture = home.path(QStringLiteral("picture.jpg"));
    const QString target = home.path(QStringLiteral("target.jpg"));
    writeFile(picture, "picture bytes");
    writeFile(target, "older file");

    EXPECT_TRUE(PictureCopy::copy(picture, target).isEmpty());
    EXPECT_EQ(readFile(target), QByteArray("picture bytes"));

    // The picture reached by another path is the picture: nothing happens to it.
    const QString link = home.path(QStringLiteral("link.jpg"));
    ASSERT_EQ(::symlink(QFile::encodeName(picture).constData(), QFile::encodeName(link).constData()), 0);
    EXPECT_TRUE(PictureCopy::copy(picture, link).isEmpty());
    EXPECT_EQ(readFile(picture), QByteArray("picture bytes"));

    // A copy that fails says why and leaves the target as it was.
    writeFile(target, "older file");
    const QString failed = PictureCopy::copy(home.path(QStringLiteral("missing.jpg")), target);
    EXPECT_FALSE(failed.isEmpty());
    EXPECT_EQ(readFile(target), QByteArray("older file"));
    EXPECT_FALSE(PictureCopy::copy(picture, home.path(QStringLiteral("no/such/folder.jpg"))).isEmpty());
}
