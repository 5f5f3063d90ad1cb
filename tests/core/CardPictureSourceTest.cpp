#include "core/card/CardPictureSource.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// A theme folder with its page, an images folder and a folder outside both; "{images}" and "{outside}"
// in a source stand for the absolute folders.
class CardPictureSourceFolders {
public:
    CardPictureSourceFolders() {
        for (const char* file : {"theme/pics/photo.jpeg", "theme/photo.gif", "theme/sub/plan.bmp", "images/logo.png",
                                 "outside/secret.png"})
            touch(QString::fromLatin1(file));
        QFile::link(path(QStringLiteral("outside/secret.png")), path(QStringLiteral("theme/link.png")));
    }
    QString path(const QString& relative) const { return home.path(relative); }
    QString expand(QString source) const {
        source.replace(QStringLiteral("{images}"), path(QStringLiteral("images")));
        source.replace(QStringLiteral("{outside}"), path(QStringLiteral("outside")));
        return source;
    }
    CardPictureSource resolve(const QString& source) const {
        return CardPictureSources::resolve(expand(source), path(QStringLiteral("theme")),
                                           {path(QStringLiteral("theme")), path(QStringLiteral("images"))});
    }

private:
    void touch(const QString& relative) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly);
        file.write("x");
    }
    TestHome home;
};

struct PictureCase {
    const char* source;
    CardPictureSource::Kind kind;
    const char* fileEnd; // File: the end of the resolved path; BuiltIn: "1" or "2"
    const char* format;
};

class CardPictureSourceTest : public ::testing::TestWithParam<PictureCase> {};

using Kind = CardPictureSource::Kind;

TEST_P(CardPictureSourceTest, readsOnlyPictureFilesInsideTheAllowedFolders) {
    const CardPictureSourceFolders folders;
    const PictureCase& c = GetParam();
    const CardPictureSource picture = folders.resolve(QString::fromUtf8(c.source));
    ASSERT_EQ(picture.kind, c.kind) << c.source;
    if (c.kind == Kind::File) {
        EXPECT_TRUE(picture.filePath.endsWith(QString::fromLatin1(c.fileEnd))) << qPrintable(picture.filePath);
        EXPECT_TRUE(QFileInfo(picture.filePath).isAbsolute());
        EXPECT_EQ(picture.format, QByteArray(c.format));
    }
    if (c.kind == Kind::BuiltIn) {
        EXPECT_EQ(picture.builtIn, QByteArray(c.fileEnd).toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, CardPictureSourceTest,
                         ::testing::Values(PictureCase{"pics/photo.jpeg", Kind::File, "theme/pics/photo.jpeg", "JPEG"},
                                           PictureCase{"pics\\photo.jpeg", Kind::File, "theme/pics/photo.jpeg", "JPEG"},
                                           PictureCase{"sub/plan.bmp", Kind::File, "theme/sub/plan.bmp", "BMP"},
                                           PictureCase{"{images}/logo.png", Kind::File, "images/logo.png", "PNG"},
                                           PictureCase{"photo.gif", Kind::None, "", ""},
                                           PictureCase{"missing.png", Kind::None, "", ""},
                                           PictureCase{"", Kind::None, "", ""},
                                           PictureCase{"../outside/secret.png", Kind::None, "", ""},
                                           PictureCase{"..\\outside\\secret.png", Kind::None, "", ""},
                                           PictureCase{"{images}/../outside/secret.png", Kind::None, "", ""},
                                           PictureCase{"{outside}/secret.png", Kind::None, "", ""},
                                           PictureCase{"link.png", Kind::None, "", ""},
                                           PictureCase{"file://{outside}/secret.png", Kind::None, "", ""},
                                           PictureCase{"http://example.com/logo.png", Kind::None, "", ""},
                                           PictureCase{"C:\\Quorvin\\Data\\Images\\logo.png", Kind::None, "", ""},
                                           PictureCase{"res:j1.jpg", Kind::BuiltIn, "1", ""},
                                           PictureCase{"RES:J2.JPG", Kind::BuiltIn, "2", ""}));

TEST(CardPictureSourceNoPageTest, relativeSourcesNeedAPageFolder) {
    EXPECT_EQ(CardPictureSources::resolve(QStringLiteral("pics/photo.jpeg"), QString(), {}).kind, Kind::None);
    EXPECT_EQ(CardPictureSources::resolve(QStringLiteral("res:j1.jpg"), QString(), {}).kind, Kind::BuiltIn);
}

} // namespace
