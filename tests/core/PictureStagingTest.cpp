/*
 * Checks how a contact's pictures move between the images folder and a staging folder while the
 * contact is edited. PictureStaging::openForEdit moves them into staging; then exactly one ending
 * follows, cancelAfterAdd, cancelAfterEdit or storeOnOk, which settles every file and removes the
 * staging folder. The tests play the part of the editor by changing the work copy's entries and
 * removed images and by placing files between those two steps. They then compare files on disk
 * with the record.
 */
#include "core/contacts/PictureStaging.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/undo/PictureHold.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace {

ListEntry image(const QString& name) {
    ListEntry entry(Layouts::imageEntry);
    entry.setText("FileName", name);
    return entry;
}

std::vector<QString> imageNames(const std::vector<ListEntry>& images) {
    std::vector<QString> names;
    for (const ListEntry& entry : images)
        names.push_back(entry.text("FileName"));
    return names;
}

// An images folder in a temporary place, with pictures and thumbnails put where a test wants them.
class PictureStagingTest : public testing::Test {
protected:
    // mkpath creates missing parents as well, so the images path need not exist beforehand.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(m_staging.stagingFolder())); }

    // A picture with its thumbnail; the content tells where it was first put.
    void put(const QString& folder, const QString& name) {
        // The content is the picture's own name, so a later read can tell which picture is there.
        writeFile(folder + u'/' + name, name.toUtf8());
        writeFile(folder + u'/' + PictureStaging::thumbnailName(name), "thumb of " + name.toUtf8());
    }
    // Which of the names have their picture and thumbnail in the folder.
    QStringList present(const QString& folder, const QStringList& names) const {
        // A name whose picture and thumbnail are both there is listed bare, and one with neither
        // is left out. Half a pair gets a note, such as "a.png (no thumbnail)", so comparing with
        // plain names also proves that the thumbnails moved along.
        QStringList out;
        for (const QString& name : names) {
            const bool picture = QFileInfo::exists(folder + u'/' + name);
            const bool thumbnail = QFileInfo::exists(folder + u'/' + PictureStaging::thumbnailName(name));
            if (picture || thumbnail)
                out << name + (picture ? QString() : QStringLiteral(" (thumbnail only)")) +
                           (thumbnail ? QString() : QStringLiteral(" (no thumbnail)"));
        }
        return out;
    }
    ContactRecord contactWith(const QStringList& names) const {
        ContactRecord record;
        for (const QString& name : names)
            record.appendEntry(ListSlot::Images, image(name));
        return record;
    }
    bool stagingExists() const { return QFileInfo::exists(m_staging.stagingFolder()); }

    QTemporaryDir m_dir;
    // The order of these members matters: the staging is built from m_dir, and the two folder
    // names below are taken from the staging.
    PictureStaging m_staging{m_dir.filePath(QStringLiteral("Data/Images"))};
    const QString m_images = m_staging.imagesFolder();
    const QString m_staged = m_staging.stagingFolder();
    const QStringList m_all = {QStringLiteral("a.png"), QStringLiteral("b.jpg"), QStringLiteral("c.bmp"),
                               QStringLiteral("d.gif")};
};

} // namespace

TEST(PictureStaging, ThumbnailNameChangesTheExtensionToJpg) {
    // Just the last extension is replaced: "b.c.JPEG" keeps "b.c". A name without an extension
    // gets one.
    const struct {
        const char* picture;
        const char* thumbnail;
    } cases[] = {{"a.png", "jThumb_a.jpg"},
                 {"b.c.JPEG", "jThumb_b.c.jpg"},
                 {"plain", "jThumb_plain.jpg"},
                 {"d.jpg", "jThumb_d.jpg"}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureStaging::thumbnailName(QString::fromLatin1(c.picture)), QString::fromLatin1(c.thumbnail));
}

TEST_F(PictureStagingTest, CancelAfterAddDeletesEveryStagedPicture) {
    ContactWorkCopy copy;
    put(m_staged, m_all[0]);
    put(m_staged, m_all[1]);
    put(m_staged, m_all[2]);
    copy.entries(ListSlot::Images) = {image(m_all[0]), image(m_all[1])};
    // The third picture is in the removed list but its file is still staged, so cancelling has to
    // go through both lists.
    copy.removedImages() = {image(m_all[2])};

    EXPECT_TRUE(m_staging.cancelAfterAdd(copy).ok());
    EXPECT_EQ(present(m_images, m_all), QStringList());
    EXPECT_EQ(present(m_staged, m_all), QStringList());
    EXPECT_FALSE(stagingExists());
}

TEST_F(PictureStagingTest, CancelAfterEditPutsTheContactsPicturesBackAndDropsAddedOnes) {
    put(m_images, m_all[0]);
    put(m_images, m_all[1]);
    const ContactRecord record = contactWith({m_all[0], m_all[1]});
    ContactWorkCopy copy = ContactWorkCopy::load(record);
    // After this the contact's files lie in staging and the images folder holds none of them.
    ASSERT_TRUE(m_staging.openForEdit(record, copy).ok());
    EXPECT_EQ(present(m_images, m_all), QStringList());
    EXPECT_EQ(present(m_staged, m_all), m_all.mid(0, 2));

    // The images box removes b and adds c and d, then d again.
    copy.removedImages() = {copy.entries(ListSlot::Images)[1], image(m_all[3])};
    put(m_staged, m_all[2]);
    put(m_staged, m_all[3]);
    // The initializer list copies entry 0 before the assignment replaces the vector it is read
    // from.
    copy.entries(ListSlot::Images) = {copy.entries(ListSlot::Images)[0], image(m_all[2])};

    EXPECT_TRUE(m_staging.cancelAfterEdit(record, copy).ok());
    // The record decides what returns: it names a and b, so b comes back although it was removed,
    // while c and d go.
    EXPECT_EQ(present(m_images, m_all), m_all.mid(0, 2));
    EXPECT_EQ(readFile(m_images + u'/' + m_all[1]), m_all[1].toUtf8());
    EXPECT_FALSE(stagingExists());
}

TEST_F(PictureStagingTest, StoreOnOkMovesPicturesBackAndDropsMissingAndRemovedOnes) {
    put(m_images, m_all[0]);
    put(m_images, m_all[1]);
    put(m_images, m_all[2]);
    // There is no file for gone.png; opening drops such an entry from the work copy, which leaves
    // the three names checked below.
    ContactRecord record = contactWith({QStringLiteral("gone.png"), m_all[0], m_all[1], m_all[2]});
    ContactWorkCopy copy = ContactWorkCopy::load(record);
    ASSERT_TRUE(m_staging.openForEdit(record, copy).ok());
    EXPECT_EQ(imageNames(copy.entries(ListSlot::Images)), (std::vector<QString>{m_all[0], m_all[1], m_all[2]}));

    // b's staged picture disappears, c is removed, d is added.
    ASSERT_TRUE(QFile::remove(m_staged + u'/' + m_all[1]));
    // The entry for c is copied into the removed list before pop_back destroys it.
    copy.removedImages() = {copy.entries(ListSlot::Images)[2]};
    copy.entries(ListSlot::Images).pop_back();
    put(m_staged, m_all[3]);
    copy.entries(ListSlot::Images).push_back(image(m_all[3]));

    EXPECT_TRUE(m_staging.storeOnOk(copy, record).ok());
    // From a, b, c and d, b falls out because its staged file is missing and c because it was
    // removed. That leaves a and d, and the stored count must agree.
    EXPECT_EQ(imageNames(record.entries(ListSlot::Images)), (std::vector<QString>{m_all[0], m_all[3]}));
    EXPECT_EQ(record.integer("NumOfImages"), 2);
    EXPECT_EQ(present(m_images, m_all), (QStringList{m_all[0], m_all[3]}));
    EXPECT_FALSE(stagingExists());
}

TEST_F(PictureStagingTest, ARemovedPictureAnotherContactNamesIsKept) {
    put(m_images, m_all[0]);
    put(m_images, m_all[1]);
    ContactRecord record = contactWith({m_all[0], m_all[1]});
    ContactWorkCopy copy = ContactWorkCopy::load(record);
    ASSERT_TRUE(m_staging.openForEdit(record, copy).ok());
    // Copy first, then clear: the other way round the removed list would be empty.
    copy.removedImages() = copy.entries(ListSlot::Images);
    copy.entries(ListSlot::Images).clear();

    // a is also named by a pasted copy of the contact; b by nobody else.
    const auto namedElsewhere = [&](const QString& name) { return name == m_all[0]; };
    EXPECT_TRUE(m_staging.storeOnOk(copy, record, namedElsewhere).ok());
    EXPECT_TRUE(record.entries(ListSlot::Images).empty());
    EXPECT_EQ(present(m_images, m_all), QStringList{m_all[0]});
    EXPECT_FALSE(stagingExists());
}

TEST_F(PictureStagingTest, AFolderThatCannotBeMadeLeavesThePicturesOut) {
    // "file" is made a regular file on the next line, so no folder can be created beneath it.
    const PictureStaging blocked(m_dir.filePath(QStringLiteral("file/Images")));
    writeFile(m_dir.filePath(QStringLiteral("file")), "not a folder");
    ContactRecord record = contactWith({m_all[0]});
    ContactWorkCopy copy = ContactWorkCopy::load(record);

    EXPECT_FALSE(blocked.openForEdit(record, copy).folderReady);
    EXPECT_TRUE(copy.entries(ListSlot::Images).empty());
    // Opening has emptied the list, so an entry is put back to give storing something to leave
    // out.
    copy.entries(ListSlot::Images) = {image(m_all[0])};
    EXPECT_FALSE(blocked.storeOnOk(copy, record).folderReady);
    EXPECT_TRUE(record.list(ListSlot::Images).isEmpty());
    EXPECT_EQ(record.integer("NumOfImages"), 0);
}

// While the edit can be undone, a removed picture waits in a hold instead of being deleted.
TEST_F(PictureStagingTest, ARemovedPictureWaitsInTheHoldUntilItGoesForGood) {
    put(m_images, m_all[0]);
    ContactRecord record = contactWith({m_all[0]});
    ContactWorkCopy copy = ContactWorkCopy::load(record);
    ASSERT_TRUE(m_staging.openForEdit(record, copy).ok());
    copy.removedImages() = copy.entries(ListSlot::Images);
    copy.entries(ListSlot::Images).clear();
    // The hold works on the same images folder that the staging stores into.
    auto hold = std::make_unique<PictureHold>(m_images);

    // No check for other contacts is passed. The hold is lent as a raw pointer and stays owned by
    // the test, which decides when it ends.
    EXPECT_TRUE(m_staging.storeOnOk(copy, record, {}, hold.get()).ok());
    EXPECT_EQ(present(m_images, m_all), QStringList());
    EXPECT_EQ(hold->names(), QStringList{m_all[0]});
    // An empty result means that nothing failed; the read below confirms that the original bytes
    // are back.
    EXPECT_TRUE(hold->putBack().isEmpty());
    EXPECT_EQ(readFile(m_images + u'/' + m_all[0]), m_all[0].toUtf8());
    EXPECT_TRUE(hold->takeAgain().isEmpty());
    // Destroying the hold after takeAgain is what finally deletes the picture.
    hold.reset();
    // Hidden entries are listed too, so a leftover holding folder would be noticed even with a
    // hidden name.
    EXPECT_EQ(QDir(m_images).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}
