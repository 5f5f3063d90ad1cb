/*
 * Drives the editor's image box and the image viewer with real picture files. Pictures chosen in
 * the box are staged in a folder of their own and noted in a ContactWorkCopy; PictureStaging then
 * either stores them into a record on OK or drops the changes on cancel. Dialog answers are
 * scripted: file choices come from a list, and messages are recorded in the shared g_messages,
 * which is emptied before each test. The viewer test works directly on files in the images folder.
 */
#include "CardTestSupport.h"
#include "ScriptedMessages.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/contacts/PictureStaging.h"
#include "core/model/ListSlot.h"
#include "core/pictures/ImageEntries.h"
#include "ui/editor/EditorImageBox.h"
#include "ui/pictures/ImageViewerForm.h"
#include "ui/pictures/PictureCommands.h"
#include "ui/pictures/ZoomView.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The editor's image box and the image viewer on pictures in a temporary data root.
class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addingTheSamePictureTwiceKeepsBoth();
    void tooLargeAndDamagedPicturesAreRefusedWithAMessage();
    void removingTheOnlyPictureEmptiesTheBoxAndCancelKeepsIt();
    void viewerOpensOnTheChosenPictureAndSteps();

private:
    // Replaces m_box, so a reference from an earlier call is dangling after the next one.
    EditorImageBox& openBox(ContactWorkCopy& copy, const QStringList& chosen);
    QString label(const char* name) const { return m_box->findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<EditorImageBox> m_box;
    // Only a placeholder until init(), because the images folder is known once the temporary data
    // root is set up.
    PictureStaging m_staging{QString()};
};

void PicturesTest::init() {
    m_home = std::make_unique<CardTestHome>();
    m_staging = PictureStaging(AppPaths::imagesFolder());
    g_messages.clear();
}

void PicturesTest::cleanup() {
    // The box goes before the data root whose pictures it shows.
    m_box.reset();
    m_home.reset();
}

// An image box whose picture dialog answers with `chosen`, one path a time, and whose viewer never opens.
EditorImageBox& PicturesTest::openBox(ContactWorkCopy& copy, const QStringList& chosen) {
    m_box = std::make_unique<EditorImageBox>(copy, m_staging.stagingFolder(), g_messages, true);
    // The list is shared because the lambda outlives this function and may be copied: each copy
    // then takes from the same list. Once it is used up, the empty path acts as a dialog closed
    // without a choice.
    auto answers = std::make_shared<QStringList>(chosen);
    m_box->commands().setSeams(
        {[answers](const QString&) { return answers->isEmpty() ? QString() : answers->takeFirst(); },
         [](const ViewerSource&) {}});
    return *m_box;
}

void PicturesTest::addingTheSamePictureTwiceKeepsBoth() {
    const QString photo = m_home->path(QStringLiteral("photo.jpg"));
    QImage(300, 150, QImage::Format_RGB32).save(photo, "JPEG");
    ContactWorkCopy copy;
    EditorImageBox& box = openBox(copy, {photo, photo});
    QCOMPARE(label("imageCount"), QStringLiteral("[ 0 images ] "));
    box.findChild<QToolButton*>(QStringLiteral("addImage"))->click();
    box.findChild<QToolButton*>(QStringLiteral("addImage"))->click();
    QCOMPARE(label("imageCount"), QStringLiteral("[ 2 images ] "));
    // The second copy gets a "2 " prefix instead of replacing the first, and becomes the current
    // picture.
    QCOMPARE(label("imageName"), QStringLiteral("2 photo.jpg"));
    const QDir staged(m_staging.stagingFolder());
    for (const QString& name : {QStringLiteral("photo.jpg"), QStringLiteral("2 photo.jpg")}) {
        QVERIFY(staged.exists(name));
        // The longer side is brought to 128: 300 by 150 becomes 128 by 150 * 128 / 300 = 64.
        QCOMPARE(QImage(staged.filePath(PictureStaging::thumbnailName(name))).size(), QSize(128, 64));
    }
    // The last of two pictures is current, so there is a way back but none forward.
    QVERIFY(box.findChild<QToolButton*>(QStringLiteral("previousImage"))->isEnabled());
    QVERIFY(!box.findChild<QToolButton*>(QStringLiteral("nextImage"))->isEnabled());
    QVERIFY(!box.findChild<QLabel*>(QStringLiteral("editorImageArea"))->pixmap().isNull());
    ContactRecord record;
    // Until this call the pictures are only in the staging folder; it writes the count to the
    // record and brings the files to the images folder.
    QVERIFY(m_staging.storeOnOk(copy, record).ok());
    QCOMPARE(record.integer("NumOfImages"), 2);
    QVERIFY(QFile::exists(AppPaths::imagesFolder() + QStringLiteral("/2 photo.jpg")));
}

void PicturesTest::tooLargeAndDamagedPicturesAreRefusedWithAMessage() {
    const QString large = m_home->path(QStringLiteral("large.png"));
    // One pixel over the limit in width alone; the height of 100 would be accepted, so one side is
    // enough for a refusal.
    QImage(2001, 100, QImage::Format_RGB32).save(large);
    const QString damaged = m_home->path(QStringLiteral("damaged.png"));
    // Starts like a PNG signature but differs at the fourth byte, so the name promises a picture
    // that cannot be read.
    CardTestHome::writeFile(damaged, "\x89PNX not really");
    ContactWorkCopy copy;
    EditorImageBox& box = openBox(copy, {large, damaged});
    // Each add() takes one path from the list: first the large picture, then the damaged one.
    box.commands().add();
    box.commands().add();
    QCOMPARE(g_messages.asked().size(), 2);
    QCOMPARE(g_messages.asked()[0].text,
             QStringLiteral("This image is too large. The maximum acceptable size is 2000 by 2000 pixels."));
    QVERIFY(g_messages.asked()[0].helpTopic.endsWith(QStringLiteral("Large image.htm")));
    QVERIFY(g_messages.asked()[1].text.contains(QStringLiteral("damaged.png")));
    QCOMPARE(g_messages.asked()[1].kind, MessageKind::Error);
    QCOMPARE(label("imageCount"), QStringLiteral("[ 0 images ] "));
    QVERIFY(!QFile::exists(m_staging.stagingFolder() + QStringLiteral("/large.png")));
}

void PicturesTest::removingTheOnlyPictureEmptiesTheBoxAndCancelKeepsIt() {
    const QString picture = AppPaths::imagesFolder() + QStringLiteral("/bob.png");
    CardTestHome::writePicture(picture, Qt::red);
    ContactRecord bob;
    bob.appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("bob.png")));
    bob.setInteger("NumOfImages", 1);
    ContactWorkCopy copy;
    // Fills the working copy from bob; the box edits that copy and leaves bob alone.
    QVERIFY(m_staging.openForEdit(bob, copy).ok());
    EditorImageBox& box = openBox(copy, {});
    QCOMPARE(label("imageName"), QStringLiteral("bob.png"));
    // Queued before the click, since the question is asked and answered while click() runs.
    g_messages.queueAnswer(MessageResult::Yes);
    box.findChild<QToolButton*>(QStringLiteral("removeImage"))->click();
    QCOMPARE(g_messages.asked().first().text,
             QStringLiteral("Are you sure you want to remove the selected image from this contact?"));
    QCOMPARE(label("imageCount"), QStringLiteral("[ 0 images ] "));
    QCOMPARE(label("imageName"), QString());
    QVERIFY(box.findChild<QLabel*>(QStringLiteral("editorImageArea"))->pixmap().isNull());
    QVERIFY(!box.findChild<QToolButton*>(QStringLiteral("removeImage"))->isEnabled());
    QVERIFY(m_staging.cancelAfterEdit(bob, copy).ok());
    // The removal was made in the working copy only, so cancel leaves both the file and bob's
    // entry in place.
    QVERIFY(QFile::exists(picture));
    QCOMPARE(bob.entries(ListSlot::Images).size(), size_t(1));
}

void PicturesTest::viewerOpensOnTheChosenPictureAndSteps() {
    const QString folder = AppPaths::imagesFolder();
    ViewerSource source;
    source.folder = folder;
    source.contactName = QStringLiteral("Ann");
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("p%1.png").arg(i);
        // Widths are 200, 300 and 400, so the width alone tells which picture is shown.
        QImage picture(200 + 100 * i, 100, QImage::Format_RGB32);
        picture.fill(colours[i]);
        picture.save(QDir(folder).filePath(name));
        source.storedNames << name;
    }
    // Counted from 0, while the position text counts from 1: 1 gives "Image 2 of 3".
    source.current = 1;
    ImageViewerForm viewer(source);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.positionText(), QStringLiteral("Image 2 of 3"));
    QVERIFY(viewer.shownFile().endsWith(QStringLiteral("p1.png")));
    auto* strip = viewer.findChild<QListWidget*>(QStringLiteral("thumbnailStrip"));
    QCOMPARE(strip->count(), 3);
    QCOMPARE(strip->currentRow(), 1);
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("jThumb_p0.jpg")))); // made where missing
    QTest::keyClick(&viewer, Qt::Key_Right);
    QCOMPARE(viewer.positionText(), QStringLiteral("Image 3 of 3"));
    // 400 is the width of p2.png, the third picture.
    QCOMPARE(viewer.zoomView()->picture().width(), 400);
    QCOMPARE(viewer.zoomView()->scale(), 1.0);
    QTest::keyClick(&viewer, Qt::Key_Plus);
    QCOMPARE(viewer.zoomView()->scale(), 1.1);
    viewer.fitPicture();
    // The picture is smaller than the view, so fitting enlarges it beyond the 1.1 reached by one
    // key press.
    QVERIFY(viewer.zoomView()->scale() > 1.1);
    // 400 by 100 at 0.05 is 20 by 5 pixels, which leaves the corner to the background and the
    // centre to the blue picture.
    viewer.zoomView()->setScale(0.05); // small in the middle: the view around it shows
    const QImage shown = viewer.zoomView()->viewport()->grab().toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::blue));
    QTest::keyClick(&viewer, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
