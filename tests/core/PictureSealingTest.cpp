#include "TestSupport.h"

#include "core/contacts/PictureStaging.h"
#include "core/pictures/JpegCodec.h"
#include "core/pictures/PictureAdding.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/PictureKey.h"
#include "core/settings/AppPaths.h"
#include "core/storage/FileSeal.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kJpegStart("\xFF\xD8\xFF");

// A protected file's pictures: a home with an images folder, a JPEG to add, and no key left
// behind for the next test.
class PictureSealingTest : public testing::Test {
protected:
    ~PictureSealingTest() override { PictureKey::open(nullptr); }

    QString images() const { return AppPaths::imagesFolder(); }
    QString inImages(const QString& name) const { return QDir(images()).filePath(name); }
    // "ann.jpg" added to the images folder under its own name, with its thumbnail; its bytes.
    QByteArray addAnn() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QByteArray jpeg = JpegCodec::encode(image, 90, nullptr);
        const PictureAdding::Outcome added = PictureAdding::addPictureBytes(jpeg, QStringLiteral("ann.jpg"), images());
        EXPECT_EQ(added.storedName, QStringLiteral("ann.jpg")) << qPrintable(added.message);
        return jpeg;
    }
    static QByteArray plainOf(const QString& path, QString* error = nullptr) {
        QByteArray bytes;
        QString reason;
        const bool read = PictureFile::readFile(path, bytes, reason);
        EXPECT_EQ(read, reason.isEmpty()) << qPrintable(reason);
        if (error)
            *error = reason;
        return bytes;
    }

    TestHome home;
    const QString ann = QStringLiteral("ann.jpg");
    const QString annThumb = PictureStaging::thumbnailName(ann);
};

TEST_F(PictureSealingTest, APictureAddedWhileAKeyIsInForceIsSealedAndReadsBackEqual) {
    PictureKey::open(FileKey::create(QStringLiteral("pw")));
    const QByteArray jpeg = addAnn();
    const QString logoSource = home.path(QStringLiteral("acme.png"));
    ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save(logoSource));
    const PictureAdding::LogoOutcome logo = PictureAdding::addLogo(logoSource, images());
    ASSERT_TRUE(logo.added()) << qPrintable(logo.message);

    for (const QString& name : {ann, annThumb, logo.storedName}) {
        const QByteArray raw = readFile(inImages(name));
        const QByteArray plain = plainOf(inImages(name));
        EXPECT_TRUE(raw.startsWith(FileSeal::kPictureMagic)) << qPrintable(name);
        EXPECT_TRUE(plain.startsWith(kJpegStart) || plain.startsWith("BM")) << qPrintable(name);
        EXPECT_FALSE(raw.contains(plain.left(16))) << qPrintable(name);
        EXPECT_TRUE(PictureFile::read(inImages(name)).ok()) << qPrintable(name);
    }
    EXPECT_EQ(plainOf(inImages(ann)), jpeg);
}

TEST_F(PictureSealingTest, ASealedPictureThatCannotBeOpenedGivesAReason) {
    const std::shared_ptr<const FileKey> key = FileKey::create(QStringLiteral("pw"));
    PictureKey::open(key);
    addAnn();
    const QByteArray sealed = readFile(inImages(ann));
    QByteArray flipped = sealed;
    flipped[sealed.size() / 2] = static_cast<char>(flipped[sealed.size() / 2] ^ 0x10);
    const struct {
        const char* what;
        QByteArray bytes;
        std::shared_ptr<const FileKey> key;
    } cases[] = {
        {"a flipped byte", flipped, key},
        {"cut short", sealed.left(sealed.size() - 5), key},
        {"no key", sealed, nullptr},
        {"another key", sealed, FileKey::create(QStringLiteral("other"))},
    };
    for (const auto& c : cases) {
        PictureKey::open(c.key);
        writeFile(inImages(ann), c.bytes);
        QString error;
        EXPECT_TRUE(plainOf(inImages(ann), &error).isEmpty()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        const PictureFile::Read read = PictureFile::read(inImages(ann));
        EXPECT_FALSE(read.ok() || read.error.isEmpty()) << c.what;
    }
}

} // namespace
