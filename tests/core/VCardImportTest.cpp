#include "FullContact.h"
#include "TestSupport.h"

#include "core/document/ContactDocument.h"
#include "core/model/FolderContactBlock.h"
#include "core/pictures/ImageEntries.h"
#include "core/vcard/VCardCardRun.h"
#include "core/vcard/VCardExport.h"
#include "core/vcard/VCardImport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr double kToday = 46000;

// Cards enough for an import to read the file in two halves.
QByteArray manyCards(int& count) {
    QByteArray out;
    for (count = 0; out.size() < VCardImport::kSplitFrom + 200000; ++count)
        VCardExport::appendContact(out, fullContact(count % 3), QStringLiteral("Friends"));
    return out;
}

// The block the data gives read card after card from the start, stopping after `limit` cards.
QByteArray readInOneRun(const QByteArray& data, int limit = -1) {
    QByteArray block;
    VCardCardRun::convert(data, kToday, {}, block, 0, [limit](int cards, qsizetype) { return cards != limit; });
    return block;
}

} // namespace

TEST(VCardImport, ALargeFileGivesTheContactsOfOneRunInFileOrder) {
    int count = 0;
    const QByteArray data = manyCards(count);
    QByteArray block = "front";
    int lastTold = 0;
    const VCardImport::Result result =
        VCardImport::appendCards(data, kToday, block, [&](int cards, qint64 read, qint64 size) {
            EXPECT_GE(cards, lastTold);
            EXPECT_LE(read, size);
            lastTold = cards;
            return true;
        });
    EXPECT_EQ(result.imported, count);
    EXPECT_FALSE(result.cancelled);
    EXPECT_GT(lastTold, 0);
    EXPECT_EQ(block, "front" + readInOneRun(data));
}

TEST(VCardImport, ACardLeftOpenBeforeTheMiddleSwallowsTheRestAsInOneRun) {
    int count = 0;
    const QByteArray data = "BEGIN:VCARD\r\nUID:never-ended\r\nFN:Never ended\r\n" + manyCards(count);
    QByteArray block;
    const VCardImport::Result result = VCardImport::appendCards(data, kToday, block);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(block, readInOneRun(data));
}

TEST(VCardImport, CancelKeepsTheContactsFromTheStartOfTheFileOnly) {
    int count = 0;
    const QByteArray data = manyCards(count);
    QByteArray block;
    const VCardImport::Result result =
        VCardImport::appendCards(data, kToday, block, [](int, qint64, qint64) { return false; });
    EXPECT_TRUE(result.cancelled);
    ASSERT_GT(result.imported, 0);
    EXPECT_LT(result.imported, count);
    EXPECT_EQ(block, readInOneRun(data, result.imported));
}

namespace {

// A card with a small PNG photo of its own colour.
// A picture of its own for each n, as base64 PNG.
QByteArray pngBase64(int n) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(static_cast<QRgb>(0xff000000u | static_cast<unsigned>(n) * 2654435761u)));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

QByteArray photoCard(int n) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Photo " + QByteArray::number(n) +
           "\r\nPHOTO;ENCODING=b;TYPE=PNG:" + pngBase64(n) + "\r\nEND:VCARD\r\n";
}

// The pictures in the folder (thumbnails left out) and the picture names the folder's contacts give.
QStringList storedPictures(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    names.sort();
    return names;
}

QStringList namedPictures(const Folder& folder) {
    QStringList names;
    for (const ContactRecord& contact : FolderContactBlock::unpackFolder(folder).contacts)
        for (const ListEntry& image : contact.entries(ListSlot::Images))
            names << image.text("FileName");
    names.sort();
    return names;
}

} // namespace

TEST(VCardImport, EveryPhotoKeepsAPictureOfItsOwnAndDroppedCardsLeaveNone) {
    TestHome home;
    const QString pictures = home.path(QStringLiteral("Images"));
    {
        ContactDocument document;
        document.newFile();
        Folder& folder = *document.tree().first();
        QByteArray data;
        for (int n = 0; n < 510; ++n)
            data += photoCard(n);
        const VCardImport::Result result = VCardImport::importInto(document, folder, data, kToday, {}, pictures);
        EXPECT_EQ(result.imported, 510);
        EXPECT_EQ(result.addedPictures.size(), 510);
        EXPECT_EQ(storedPictures(pictures).size(), 510) << "more than the 500 numbered names a single name allows";
        EXPECT_EQ(namedPictures(folder), storedPictures(pictures));
    }
    // A cancelled import of a large file: the photos read for cards that were dropped go again.
    ASSERT_TRUE(QDir(pictures).removeRecursively());
    ContactDocument document;
    document.newFile();
    Folder& folder = *document.tree().first();
    int count = 0;
    QByteArray data = manyCards(count);
    for (int n = 0; n < 40; ++n)
        data += photoCard(n);
    const VCardImport::Result result = VCardImport::importInto(
        document, folder, data, kToday, [](int, qint64, qint64) { return false; }, pictures);
    EXPECT_TRUE(result.cancelled);
    const QStringList named = namedPictures(folder);
    for (const QString& stored : storedPictures(pictures))
        EXPECT_TRUE(named.contains(stored)) << qPrintable(stored) << " is named by no contact";
    QStringList added = result.addedPictures;
    added.sort();
    EXPECT_EQ(added, storedPictures(pictures));
}

// Another program's logo becomes the company logo.
TEST(VCardImport, ALogoBecomesTheCompanyLogo) {
    TestHome home;
    const QString pictures = home.path(QStringLiteral("Images"));
    ContactDocument document;
    document.newFile();
    Folder& folder = *document.tree().first();
    const QByteArray data =
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Acme\r\nORG:Acme\r\nLOGO;ENCODING=b;TYPE=PNG:" + pngBase64(3) +
        "\r\nEND:VCARD\r\n";
    ASSERT_TRUE(VCardImport::importInto(document, folder, data, kToday, {}, pictures).ok());
    const ContactRecord acme = FolderContactBlock::unpackFolder(folder).contacts.at(0);
    EXPECT_EQ(readFile(QDir(pictures).filePath(acme.text("CompanyLogoFileName"))),
              QByteArray::fromBase64(pngBase64(3)));
    EXPECT_TRUE(acme.keptVCardLines().isEmpty());
}

// Photos arrive whatever the spelling of their type: a MIME type, a data: address whose comma a 3.0
// writer escaped; their files get the extension of what they are.
TEST(VCardImport, PhotosOfEveryTypeSpellingBecomePictures) {
    TestHome home;
    const QString pictures = home.path(QStringLiteral("Images"));
    ContactDocument document;
    document.newFile();
    Folder& folder = *document.tree().first();
    const QByteArray data = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Mime\r\nPHOTO;ENCODING=b;TYPE=image/png:" + pngBase64(1) +
                            "\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Uri\r\nPHOTO:data:image/png;base64\\," +
                            pngBase64(2) + "\r\nEND:VCARD\r\n";
    const VCardImport::Result result = VCardImport::importInto(document, folder, data, kToday, {}, pictures);
    ASSERT_TRUE(result.ok()) << qPrintable(result.error);
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(storedPictures(pictures).size(), 2);
    EXPECT_EQ(namedPictures(folder), storedPictures(pictures));
}

TEST(VCardImport, DataWithoutACardIsNoSuccess) {
    ContactDocument document;
    document.newFile();
    Folder& folder = *document.tree().first();
    document.setModified(false);
    for (const QByteArray& data : {QByteArray("Name,Phone\r\nAnn,555\r\n"), QByteArray()}) {
        const VCardImport::Result result = VCardImport::importInto(document, folder, data, kToday);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(QLatin1String("no vCard"))) << qPrintable(result.error);
    }
    EXPECT_FALSE(document.isModified());
}

// A contact's pictures go out inline and come back to the same entries: on this machine the entry
// keeps naming its file, which is not copied again; on another the picture is stored anew.
TEST(VCardImport, PicturesTravelInlineAndComeBackToTheirEntries) {
    TestHome home;
    const QString here = home.path(QStringLiteral("Here")), elsewhere = home.path(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(here) && QDir().mkpath(elsewhere));
    const QByteArray png = QByteArray::fromBase64(pngBase64(7));
    writeFile(QDir(here).filePath(QStringLiteral("face.png")), png);
    ContactRecord contact = fullContact(0);
    contact.rewriteList(ListSlot::Images, {ImageEntries::make(0, QStringLiteral("face.png"))});
    contact.setInteger("NumOfImages", 1);
    const QByteArray logo = QByteArray::fromBase64(pngBase64(8));
    writeFile(QDir(here).filePath(QStringLiteral("logo.png")), logo);
    contact.setText("CompanyLogoFileName", QStringLiteral("logo.png"));
    QByteArray card;
    VCardExport::appendContact(card, contact, QStringLiteral("Friends"), here);
    ASSERT_TRUE(card.contains("PHOTO;X-QUORVIN-IMAGE=0:data:image/png;base64,"));
    ASSERT_TRUE(card.contains("LOGO;X-QUORVIN-IMAGE=logo:data:image/png;base64,"));

    for (const QString& pictures : {here, elsewhere}) {
        ContactDocument document;
        document.newFile();
        Folder& folder = *document.tree().first();
        const VCardImport::Result result = VCardImport::importInto(document, folder, card, kToday, {}, pictures);
        ASSERT_TRUE(result.ok()) << qPrintable(result.error);
        const QStringList named = namedPictures(folder);
        ASSERT_EQ(named.size(), 1);
        EXPECT_EQ(readFile(QDir(pictures).filePath(named[0])), png);
        const QString logoName = FolderContactBlock::unpackFolder(folder).contacts.at(0).text("CompanyLogoFileName");
        EXPECT_EQ(readFile(QDir(pictures).filePath(logoName)), logo) << qPrintable(logoName);
        if (pictures == here) {
            EXPECT_EQ(named[0], QStringLiteral("face.png"));
            EXPECT_EQ(logoName, QStringLiteral("logo.png"));
            EXPECT_TRUE(result.addedPictures.isEmpty());
        }
    }
}
