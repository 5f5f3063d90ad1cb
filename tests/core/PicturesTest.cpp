/*
 * Checks the path of a picture from a chosen file to the images folder, and the small rules it
 * depends on. PictureAdding reads the source, refuses what is too large or unreadable, picks a
 * free name and stores the picture with a thumbnail; the fixture gives these tests a source folder
 * and an images folder in a temporary place. The scaling rule, area averaging, name shortening,
 * JPEG decoding, list cursor and viewer zoom are tested on their own with worked values.
 */
#include "core/contacts/PictureStaging.h"
#include "core/pictures/AreaScaler.h"
#include "core/pictures/JpegCodec.h"
#include "core/pictures/PictureAdding.h"
#include "core/pictures/PictureCursor.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/StoredNames.h"
#include "core/pictures/ThumbnailRule.h"
#include "core/pictures/ViewerZoom.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// A picture in a temporary folder, written in the format its name says.
QString makePicture(const QString& folder, const QString& name, QSize size, QColor colour = Qt::darkCyan) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = QDir(folder).filePath(name);
    // JPEGs are written by the program's own codec; for other names QImage::save picks the format
    // from the extension.
    if (name.endsWith(u".jpg")) {
        QFile file(path);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(JpegCodec::encode(image, 90, nullptr)) > 0;
        EXPECT_TRUE(written);
    } else {
        EXPECT_TRUE(image.save(path));
    }
    return path;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // In a helper, ASSERT leaves just this function; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QSize sizeOf(const QString& path) {
    // The size comes without decoding the whole picture. A missing or unreadable file gives an
    // invalid size, so comparing it with a real one also checks that the file exists.
    return QImageReader(path).size();
}

class PicturesTest : public testing::Test {
protected:
    QString source(const QString& name, QSize size) {
        const QString folder = m_dir.filePath(QStringLiteral("chosen"));
        QDir().mkpath(folder);
        return makePicture(folder, name, size);
    }
    // The fixture does not create this folder, so adding the first picture has to.
    QString images() const { return m_dir.filePath(QStringLiteral("Data/Images")); }
    QString inImages(const QString& name) const { return QDir(images()).filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace

TEST(ThumbnailRule, ScalesTheLongerSideTo128WithHalvesToEven) {
    // The shorter side is scaled by 128 over the longer: 201 x 100 gives 100 * 128 / 201 = 63.68,
    // so 64. Pictures already within 128 are not enlarged, and 2000 x 1 would round to 0 but is
    // kept at 1, since an image cannot have an empty side.
    const struct {
        QSize picture;
        QSize thumbnail;
    } cases[] = {
        {{300, 150}, {128, 64}},  {{150, 300}, {64, 128}}, {{100, 90}, {100, 90}},
        {{128, 128}, {128, 128}}, {{201, 100}, {128, 64}}, // 63.68
        {{256, 129}, {128, 64}},                           // 64.5 goes to the even 64
        {{256, 131}, {128, 66}},                           // 65.5 goes to the even 66
        {{129, 129}, {128, 128}}, {{2000, 1}, {128, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailRule::scaledSize(c.picture), c.thumbnail) << c.picture.width() << "x" << c.picture.height();
    // The same rule with the logo's limit: 400 x 300 is halved, 200 x 180 already fits.
    EXPECT_EQ(ThumbnailRule::scaledSize({400, 300}, ThumbnailRule::kLogoSide), QSize(200, 150));
    EXPECT_EQ(ThumbnailRule::scaledSize({200, 180}, ThumbnailRule::kLogoSide), QSize(200, 180));
}

TEST(AreaScaler, AveragesTheCoveredAreaAndPutsTransparencyOnWhite) {
    QImage stripes(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(200, 100, 0) : qRgb(0, 0, 0));
    // Each target pixel covers a 2 x 2 block with one black and one coloured column, so red is (0
    // + 0 + 200 + 200) / 4 = 100 and green 50.
    EXPECT_EQ(AreaScaler::scaled(stripes, {2, 1}).pixel(1, 0), qRgb(100, 50, 0));
    // Three source pixels into two: each target takes one and a half.
    QImage three(3, 1, QImage::Format_RGB32);
    three.setPixel(0, 0, qRgb(0, 0, 0));
    three.setPixel(1, 0, qRgb(90, 90, 90));
    three.setPixel(2, 0, qRgb(180, 180, 180));
    const QImage two = AreaScaler::scaled(three, {2, 1});
    // The middle pixel is shared by halves: (0 * 1 + 90 * 0.5) / 1.5 = 30 on the left, (90 * 0.5 +
    // 180 * 1) / 1.5 = 150 on the right.
    EXPECT_EQ(two.pixel(0, 0), qRgb(30, 30, 30));
    EXPECT_EQ(two.pixel(1, 0), qRgb(150, 150, 150));
    QImage clear(2, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // Fully transparent pixels must come out white, not the black that their colour channels hold.
    EXPECT_EQ(AreaScaler::scaled(clear, {1, 1}).pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(PicturesTest, AddingTheSamePictureTwiceKeepsBothWithTheirThumbnails) {
    const QString photo = source(QStringLiteral("photo.jpg"), {300, 150});
    const PictureAdding::Outcome first = PictureAdding::addPicture(photo, images());
    const PictureAdding::Outcome second = PictureAdding::addPicture(photo, images());
    ASSERT_TRUE(first.added()) << first.message.toStdString();
    ASSERT_TRUE(second.added()) << second.message.toStdString();
    EXPECT_EQ(first.storedName, QStringLiteral("photo.jpg"));
    // The taken name gets a number in front, and the thumbnail's name is made from this stored
    // name, so the two thumbnails do not collide either.
    EXPECT_EQ(second.storedName, QStringLiteral("2 photo.jpg"));
    EXPECT_EQ(sizeOf(inImages(QStringLiteral("jThumb_photo.jpg"))), QSize(128, 64));
    EXPECT_EQ(sizeOf(inImages(QStringLiteral("jThumb_2 photo.jpg"))), QSize(128, 64));
    EXPECT_EQ(QImageReader(inImages(QStringLiteral("jThumb_photo.jpg"))).format(), QByteArray("jpeg"));
}

TEST_F(PicturesTest, ThumbnailSizesFollowTheRuleForEveryFormat) {
    // The 2000 x 2000 row sits exactly on the size limit and must still be accepted.
    const struct {
        const char* name;
        QSize picture;
        QSize thumbnail;
    } cases[] = {
        {"wide.png", {300, 150}, {128, 64}}, {"tall.bmp", {150, 300}, {64, 128}}, {"small.jpg", {100, 90}, {100, 90}},
        {"odd.jpg", {201, 100}, {128, 64}},  {"half.png", {256, 129}, {128, 64}}, {"big.jpg", {2000, 2000}, {128, 128}},
    };
    for (const auto& c : cases) {
        const PictureAdding::Outcome added =
            PictureAdding::addPicture(source(QString::fromLatin1(c.name), c.picture), images());
        ASSERT_TRUE(added.added()) << c.name << ": " << added.message.toStdString();
        EXPECT_EQ(sizeOf(inImages(PictureStaging::thumbnailName(added.storedName))), c.thumbnail) << c.name;
    }
}

TEST_F(PicturesTest, PicturesLargerThan2000PixelsAreRefusedAndNothingIsCopied) {
    // One pixel over the limit in width alone and in height alone, so each side is checked by
    // itself.
    for (const QSize size : {QSize(2001, 100), QSize(100, 2001)}) {
        const PictureAdding::Outcome refused =
            PictureAdding::addPicture(source(QStringLiteral("huge.png"), size), images());
        EXPECT_EQ(refused.status, PictureAdding::Status::TooLarge);
        EXPECT_EQ(refused.message, PictureAdding::tooLargeMessage());
    }
    EXPECT_FALSE(QFileInfo::exists(inImages(QStringLiteral("huge.png"))));
}

TEST_F(PicturesTest, DamagedPicturesAreRefusedWithAReasonAndLeaveNothingBehind) {
    const QString folder = m_dir.filePath(QStringLiteral("chosen"));
    QDir().mkpath(folder);
    QFile whole(makePicture(folder, QStringLiteral("whole.jpg"), {400, 300}));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    QByteArray png;
    {
        // The inner scope closes the file as soon as its bytes are read.
        QFile file(makePicture(folder, QStringLiteral("whole.png"), {40, 30}));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        png = file.readAll();
    }
    QByteArray badHeader = png;
    // Byte 1 is the "P" of the PNG signature. The array was copied, so png itself stays whole for
    // the truncated row.
    badHeader[1] = 'X';
    // The damage ranges from a broken signature to a lost ending: taking 30 bytes off the PNG
    // removes its 12-byte end chunk and 18 bytes before it. The metafile row gives its length
    // explicitly because its header contains zero bytes, which would otherwise end the string.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"truncated.jpg", jpeg.left(jpeg.size() / 2)},
        {"header-only.jpg", jpeg.left(20)},
        {"badheader.png", badHeader},
        {"truncated.png", png.left(png.size() - 30)},
        {"drawing.emf", QByteArray("\x01\0\0\0", 4) + QByteArray(100, 'x')},
        {"empty.png", QByteArray()},
        {"text.bmp", QByteArray("not a picture at all")},
    };
    for (const auto& c : cases) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        const PictureAdding::Outcome refused = PictureAdding::addPicture(path, images());
        EXPECT_EQ(refused.status, PictureAdding::Status::Unreadable) << c.name;
        // The message has to name the file, so a user who chose several can tell which one was
        // refused.
        EXPECT_TRUE(refused.message.contains(QString::fromLatin1(c.name))) << refused.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(inImages(QString::fromLatin1(c.name)))) << c.name;
    }
    // The file written in the loop is still there, so it can be added again to look at its special
    // message.
    const QString metafile =
        PictureAdding::addPicture(QDir(folder).filePath(QStringLiteral("drawing.emf")), images()).message;
    EXPECT_TRUE(metafile.contains(QStringLiteral("metafile"))) << metafile.toStdString();
}

TEST_F(PicturesTest, StoredNamesAvoidBothFoldersAndGiveUpAfter500) {
    const QString staging = QDir(images()).filePath(QStringLiteral("tmp53798"));
    QDir().mkpath(staging);
    writeBytes(inImages(QStringLiteral("a.png")), "x");
    writeBytes(QDir(staging).filePath(QStringLiteral("2 a.png")), "x");
    // "a.png" is taken in the images folder and "2 a.png" in staging, so 3 is the first number
    // free in both. With the images folder alone, 2 is still free.
    EXPECT_EQ(StoredNames::pick(QStringLiteral("a.png"), {images(), staging}), QStringLiteral("3 a.png"));
    EXPECT_EQ(StoredNames::pick(QStringLiteral("a.png"), {images()}), QStringLiteral("2 a.png"));
    // Fills the numbers 2 to 500 beside the plain name, after which pick gives no name instead of
    // searching on.
    for (int n = 2; n <= 500; ++n)
        writeBytes(inImages(QString::number(n) + QStringLiteral(" a.png")), "x");
    EXPECT_EQ(StoredNames::pick(QStringLiteral("a.png"), {images()}), std::nullopt);
    const QString chosen = source(QStringLiteral("a.png"), {10, 10});
    const PictureAdding::Outcome refused = PictureAdding::addPicture(chosen, images());
    EXPECT_EQ(refused.status, PictureAdding::Status::NoFreeName);
    // The file put there earlier is one byte long, so an unchanged size shows that the refused
    // picture did not overwrite it.
    EXPECT_EQ(QFile(inImages(QStringLiteral("a.png"))).size(), 1) << "an existing file is never replaced";
}

TEST(StoredNames, LongAndForeignNamesAreMadeStorableBeforeTheExtension) {
    const QString longName = QString(200, u'n') + QStringLiteral(".jpeg");
    const QString stored = StoredNames::storable(longName);
    // The name is 205 characters long and is cut to the capacity inside the stem, so the extension
    // survives and the format stays recognisable.
    EXPECT_EQ(stored.size(), StoredNames::kCapacity);
    EXPECT_TRUE(stored.endsWith(QStringLiteral("nnn.jpeg")));
    const QString numbered = StoredNames::storable(QStringLiteral("499 ") + longName);
    EXPECT_EQ(numbered.size(), StoredNames::kCapacity);
    // The number in front must survive the cut, or numbered names would shrink back to the same
    // text and clash.
    EXPECT_TRUE(numbered.startsWith(QStringLiteral("499 nn")));
    EXPECT_EQ(StoredNames::storable(QStringLiteral("Åsa 写真.png")), QStringLiteral("Åsa 写真.png"));
    const QString wide = StoredNames::storable(QStringLiteral("写").repeated(100) + QStringLiteral(".png"));
    // Each of these characters takes three bytes, 304 with the extension. The cut falls between
    // whole characters, so the result may end a little below the capacity; hence no test for
    // equality.
    EXPECT_LE(wide.toUtf8().size(), StoredNames::kCapacity) << "the room is counted in bytes";
    EXPECT_TRUE(wide.endsWith(QStringLiteral("写.png")));
    EXPECT_EQ(StoredNames::storable(QStringLiteral("photo.jpg")), QStringLiteral("photo.jpg"));
}

TEST_F(PicturesTest, LogosAreReducedTo200AndStoredAsBmpUnderFreeNames) {
    const PictureAdding::LogoOutcome first =
        PictureAdding::addLogo(source(QStringLiteral("logo.png"), {400, 100}), images());
    const PictureAdding::LogoOutcome second =
        PictureAdding::addLogo(source(QStringLiteral("logo.jpg"), {150, 120}), images());
    ASSERT_TRUE(first.added() && second.added());
    EXPECT_EQ(first.storedName, QStringLiteral("logo.bmp"));
    // Both sources turn into "logo.bmp", so the clash shows once the extension has been changed,
    // not between the chosen names.
    EXPECT_EQ(second.storedName, QStringLiteral("2 logo.bmp"));
    EXPECT_EQ(first.logo.size(), QSize(200, 50));
    EXPECT_EQ(second.logo.size(), QSize(150, 120));
    EXPECT_EQ(QImageReader(inImages(QStringLiteral("logo.bmp"))).format(), QByteArray("bmp"));
    EXPECT_EQ(sizeOf(inImages(QStringLiteral("2 logo.bmp"))), QSize(150, 120));
}

TEST(PictureFile, LargeJpegsDecodeAtTheSmallestScaleThatCoversTheWanted) {
    QImage big(1600, 800, QImage::Format_RGB32);
    big.fill(Qt::red);
    const QByteArray jpeg = JpegCodec::encode(big, 80, nullptr);
    // At one eighth the picture is 200 x 100, which still covers 128 x 64. Without a wanted size
    // it is decoded in full, and probing reports the full size as well.
    EXPECT_EQ(PictureFile::readBytes(jpeg, QStringLiteral("a.jpg"), {128, 64}).image.size(), QSize(200, 100));
    EXPECT_EQ(PictureFile::readBytes(jpeg, QStringLiteral("a.jpg")).image.size(), QSize(1600, 800));
    EXPECT_EQ(PictureFile::probeBytes(jpeg, QStringLiteral("a.jpg")).size, QSize(1600, 800));
}

TEST(PictureCursor, StepsWithinTheListAndFallsBackAfterRemoving) {
    PictureCursor cursor;
    cursor.reset(3);
    EXPECT_FALSE(cursor.mayGoBack());
    EXPECT_TRUE(cursor.mayGoOn());
    // A step past either end returns false and leaves the index alone.
    EXPECT_FALSE(cursor.previous());
    EXPECT_TRUE(cursor.last());
    EXPECT_EQ(cursor.index(), 2);
    EXPECT_FALSE(cursor.next());
    cursor.removedCurrent();
    // Removing the last of three leaves no picture at index 2, so the cursor falls back to 1.
    EXPECT_EQ(cursor.index(), 1);
    cursor.first();
    cursor.removedCurrent();
    // Removing the first of the two left keeps index 0, which now stands for the picture that
    // followed.
    EXPECT_EQ(cursor.index(), 0);
    cursor.removedCurrent();
    EXPECT_EQ(cursor.count(), 0);
    // An empty list has index -1, and the next append must lead back to 0.
    EXPECT_EQ(cursor.index(), -1);
    EXPECT_FALSE(cursor.mayRemoveOrShow());
    cursor.appended();
    EXPECT_EQ(cursor.index(), 0);
    EXPECT_TRUE(cursor.mayRemoveOrShow());
    EXPECT_EQ(PictureCursor::editorCountText(0), QStringLiteral("[ 0 images ] "));
    EXPECT_EQ(PictureCursor::editorCountText(1), QStringLiteral("[ 1 image ] "));
    EXPECT_EQ(PictureCursor::editorCountText(12), QStringLiteral("[ 12 images ] "));
}

TEST(ViewerZoom, FitsZoomsAndDrags) {
    // The expected values leave 20 pixels of the window unused each way: 800 / 4000 = 0.2 for the
    // wide picture, 600 / 4000 = 0.15 for the tall one. The smaller of the two ratios decides.
    EXPECT_DOUBLE_EQ(ViewerZoom::fitScale({4000, 1000}, {820, 620}), 0.2);
    EXPECT_DOUBLE_EQ(ViewerZoom::fitScale({1000, 4000}, {820, 620}), 0.15);
    // A picture without width would mean a division by zero, so the scale falls back to 1.
    EXPECT_DOUBLE_EQ(ViewerZoom::fitScale({0, 10}, {820, 620}), 1.0);
    EXPECT_NEAR(ViewerZoom::zoomedIn(1.95), 2.05, 1e-9);
    EXPECT_NEAR(ViewerZoom::zoomedIn(ViewerZoom::zoomedIn(1.95)), 2.15, 1e-9);
    const double out = ViewerZoom::zoomedOut(0.15);
    EXPECT_NEAR(out, 0.05, 1e-9);
    // Another step of 0.1 down from 0.05 would be negative, so the scale stays as it is.
    EXPECT_DOUBLE_EQ(ViewerZoom::zoomedOut(out), out);
    // A difference of 300 - 250 = 50 goes with a rise of 0.5. At that rate 100 - 300 = -200 would
    // take 0.2 far below zero, and the next check expects no scale at all.
    EXPECT_NEAR(*ViewerZoom::dragged(1.0, 300, 250), 1.5, 1e-9);
    EXPECT_EQ(ViewerZoom::dragged(0.2, 100, 300), std::nullopt);
}
