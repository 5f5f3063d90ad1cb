/*
 * Checks that pictures in the images folder are sealed while a key is in force, follow the
 * document's key at each save, and become plain files again when protection is removed. The key
 * set through PictureKey::open is shared state that the picture code reads, so a test sets it
 * before adding or reading and the fixture clears it afterwards. Bytes are compared in two ways:
 * readFile gives what lies on disk, while plainOf goes through PictureFile and gives the unsealed
 * content.
 */
#include "ContactFixtures.h"
#include "TestSupport.h"

#include "core/contacts/PictureStaging.h"
#include "core/document/ContactDocument.h"
#include "core/pictures/JpegCodec.h"
#include "core/pictures/PictureAdding.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/PictureKey.h"
#include "core/pictures/PictureSealing.h"
#include "core/pictures/SealedPicture.h"
#include "core/settings/AppPaths.h"
#include "core/storage/ContactFile.h"
#include "core/storage/FileSeal.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The first three bytes of a JPEG, used to recognise unsealed content.
const QByteArray kJpegStart("\xFF\xD8\xFF");

// A protected file's pictures: a home with an images folder, a JPEG to add, and no key left
// behind for the next test.
class PictureSealingTest : public testing::Test {
protected:
    // A destructor also runs after an ASSERT has ended a test early, so the key is cleared then
    // too.
    ~PictureSealingTest() override { PictureKey::open(nullptr); }

    QString images() const { return AppPaths::imagesFolder(); }
    QString inImages(const QString& name) const { return QDir(images()).filePath(name); }
    // "ann.jpg" added to the images folder under its own name, with its thumbnail; its bytes.
    QByteArray addAnn() {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QByteArray jpeg = JpegCodec::encode(image, 90, nullptr);
        const PictureAdding::Outcome added = PictureAdding::addPictureBytes(jpeg, QStringLiteral("ann.jpg"), images());
        // An EXPECT, because a GoogleTest ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(added.storedName, QStringLiteral("ann.jpg")) << qPrintable(added.message);
        return jpeg;
    }
    static QByteArray plainOf(const QString& path, QString* error = nullptr) {
        QByteArray bytes;
        QString reason;
        const bool read = PictureFile::readFile(path, bytes, reason);
        // Success must go with an empty reason and failure with a filled one; a mismatch of the
        // two fails in whichever test is reading.
        EXPECT_EQ(read, reason.isEmpty()) << qPrintable(reason);
        if (error)
            *error = reason;
        return bytes;
    }

    TestHome home;
    const QString ann = QStringLiteral("ann.jpg");
    // Built from ann, so it must stay declared after it: members are initialised in declaration
    // order.
    const QString annThumb = PictureStaging::thumbnailName(ann);
};

TEST_F(PictureSealingTest, APictureAddedWhileAKeyIsInForceIsSealedAndReadsBackEqual) {
    // The key has to be in force before the pictures are added, since sealing happens as they are
    // stored.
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
        // The photo and its thumbnail unseal to JPEG, the logo to a BMP, whose first bytes are
        // "BM".
        EXPECT_TRUE(plain.startsWith(kJpegStart) || plain.startsWith("BM")) << qPrintable(name);
        // The opening 16 plain bytes must not turn up anywhere in the stored file, which a mere
        // header in front of the picture would not achieve.
        EXPECT_FALSE(raw.contains(plain.left(16))) << qPrintable(name);
        EXPECT_TRUE(PictureFile::read(inImages(name)).ok()) << qPrintable(name);
    }
    EXPECT_EQ(plainOf(inImages(ann)), jpeg);
}

TEST_F(PictureSealingTest, ProtectingSealsTheNamedPicturesAtSaveAndRemovingItUnsealsThem) {
    const QByteArray jpeg = addAnn();
    const QByteArray thumb = readFile(inImages(annThumb));
    // Same bytes as ann.jpg but named by no contact, so it shows that saving goes by the contacts
    // and not by the folder's content.
    writeFile(inImages(QStringLiteral("unnamed.jpg")), jpeg);
    FolderTree tree;
    tree.buildNewFile();
    addFolder(tree, tree.first(), QStringLiteral("Work"), tree.takeNextFolderId(),
              {makeContactWith(QStringLiteral("Ann"), ListSlot::Images, Layouts::imageEntry, "FileName", ann)});
    const QString path = home.path(QStringLiteral("c.qrv"));
    ASSERT_TRUE(ContactFile::save(path, tree, nullptr, false).ok);
    ContactDocument doc;
    ASSERT_TRUE(doc.open(path, {}).ok());

    // Protected, then its password changed: the pictures follow the key in force at each save.
    for (const char* password : {"first", "second"}) {
        // In the second round the files on disk are still sealed with the key of "first", so the
        // save must open them with that one before sealing them with the new one.
        doc.setFileKey(FileKey::create(QString::fromLatin1(password)));
        const ContactDocument::SaveResult saved = doc.save(false);
        ASSERT_TRUE(saved.ok() && saved.error.isEmpty()) << qPrintable(saved.error);
        for (const QString& name : {ann, annThumb})
            EXPECT_TRUE(SealedPicture::isSealedWith(readFile(inImages(name)), *doc.fileKey())) << password;
        // The test itself never calls PictureKey::open, so this read relies on the document having
        // put its key in force.
        EXPECT_EQ(plainOf(inImages(ann)), jpeg);
    }
    EXPECT_EQ(readFile(inImages(QStringLiteral("unnamed.jpg"))), jpeg) << "a picture no contact names is left alone";

    doc.setFileKey(nullptr);
    const ContactDocument::SaveResult unprotected = doc.save(false);
    ASSERT_TRUE(unprotected.ok() && unprotected.error.isEmpty()) << qPrintable(unprotected.error);
    // Read straight from disk rather than through plainOf, so a picture still sealed would fail
    // here.
    EXPECT_EQ(readFile(inImages(ann)), jpeg);
    EXPECT_EQ(readFile(inImages(annThumb)), thumb);
}

TEST_F(PictureSealingTest, ASealedPictureThatCannotBeOpenedGivesAReason) {
    const std::shared_ptr<const FileKey> key = FileKey::create(QStringLiteral("pw"));
    PictureKey::open(key);
    addAnn();
    const QByteArray sealed = readFile(inImages(ann));
    QByteArray flipped = sealed;
    // Flipping one bit with XOR is sure to change the byte, and the middle lies within the sealed
    // content.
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
        // Each row puts its own key in force and overwrites ann.jpg, so the rows do not depend on
        // each other.
        PictureKey::open(c.key);
        writeFile(inImages(ann), c.bytes);
        QString error;
        // No part of the picture may come out when the seal does not check, even if just one byte
        // is wrong.
        EXPECT_TRUE(plainOf(inImages(ann), &error).isEmpty()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        const PictureFile::Read read = PictureFile::read(inImages(ann));
        // Holds when the read failed and also gave a reason; either one missing breaks it.
        EXPECT_FALSE(read.ok() || read.error.isEmpty()) << c.what;
    }

    // One that cannot be brought in line is named and kept as it was.
    FolderTree tree;
    addFolder(tree, nullptr, QStringLiteral("Home"), 0,
              {makeContactWith(QStringLiteral("Ann"), ListSlot::Images, Layouts::imageEntry, "FileName", ann)});
    PictureKey::open(key);
    writeFile(inImages(ann), flipped);
    // The null key asks for plain pictures. The right key is in force, but the flipped byte keeps
    // the file from opening, so its name is reported and its bytes stay.
    EXPECT_TRUE(PictureSealing::bringInLine(tree, images(), nullptr).contains(ann));
    EXPECT_EQ(readFile(inImages(ann)), flipped);
}

} // namespace
