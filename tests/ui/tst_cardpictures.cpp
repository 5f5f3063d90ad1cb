/*
 * Shows a contact on the record card with each of the shipped themes and examines the resulting
 * text document: which picture resources it holds, which texts are visible and what a click on a
 * thumbnail does. The fixture builds a temporary home with the themes copied in, then the pane,
 * then the controller that works on it. Tests add entries to the one contact and call showIn(),
 * which sets the theme and has the controller show that contact. Instead of opening a viewer, the
 * controller hands its request to a function that records it.
 */
#include "CardTestSupport.h"

#include "core/contacts/PictureStaging.h"
#include "core/pictures/ImageEntries.h"
#include "core/settings/SettingsStore.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"

#include <QDirIterator>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QStringList kThemes{QStringLiteral("Default"), QStringLiteral("Slate")};

// The shipped theme, copied into the test's data root.
void copyShippedTheme(const QString& theme) {
    const QString from = QStringLiteral(QUORVIN_TEST_SOURCES "/../data/Data/Record Card Themes/") + theme;
    const QString to = AppPaths::themesFolder() + u'/' + theme;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Cutting off the source folder leaves the path inside the theme with its leading slash:
        // for a theme at ".../Slate", the file ".../Slate/a/b.png" gives "/a/b.png".
        const QString target = to + file.mid(from.size());
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// A picture with its thumbnail in the images folder; the thumbnail has the colour that shows.
void storePicture(const QString& name, const QColor& thumbnailColour) {
    const QDir images(AppPaths::imagesFolder());
    // The full picture is black, so a red or blue pixel on the card shows that the thumbnail was
    // used.
    CardTestHome::writePicture(images.filePath(name), Qt::black, "JPEG");
    CardTestHome::writePicture(images.filePath(PictureStaging::thumbnailName(name)), thumbnailColour, "JPEG");
}

QImage pictureOf(const RecordCardView& view, const QString& source) {
    return view.document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
}

// JPEG is lossy and a stored red does not come back exactly, so each channel may be off by up to
// 23.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

// Whether any text of the page that holds `text` can be seen: a hidden block is drawn in a see-through colour.
bool showsText(const QTextDocument& document, const QString& text) {
    // The text is looked for within one fragment, a run of equal formatting, so it is not found if
    // it spans a change of format.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text) && it.fragment().charFormat().foreground().color().alpha() > 0)
                return true;
    return false;
}

// The place in the document of the picture whose source is `source`.
int positionOf(const QTextDocument& document, const QString& source) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat() &&
                it.fragment().charFormat().toImageFormat().name() == source)
                return it.fragment().position();
    // No character position is negative, so -1 stands for a picture that is not in the document.
    return -1;
}

} // namespace

class TestCardPictures : public QObject {
    Q_OBJECT

    std::unique_ptr<CardTestHome> m_home;
    SettingsStore m_settings;
    std::unique_ptr<RecordCardPane> m_pane;
    std::unique_ptr<RecordCardController> m_controller;
    // The controller is given the address of this member, so tests change it in place before they
    // call showIn().
    ContactRecord m_contact;
    QList<ViewerSource> m_opened;

    RecordCardView& view() { return *m_pane->cardView(); }
    void showIn(const QString& theme) {
        m_settings.themeName = theme;
        m_controller->showContact(&m_contact);
    }

private slots:
    void init() {
        m_home = std::make_unique<CardTestHome>();
        for (const QString& theme : kThemes)
            copyShippedTheme(theme);
        m_pane = std::make_unique<RecordCardPane>();
        m_pane->resize(800, 600);
        m_controller = std::make_unique<RecordCardController>(*m_pane, m_settings);
        m_contact = sampleContact(QStringLiteral("Ada Lovelace"));
        m_controller->setFocusedContactSource([this] { return &m_contact; });
        m_opened.clear();
        m_controller->setViewerOpener([this](const ViewerSource& source) { m_opened << source; });
    }
    void cleanup() {
        // Taken down in the reverse order of init(): the controller works on the pane, so it goes
        // first, and the folders go last.
        m_controller.reset();
        m_pane.reset();
        m_home.reset();
    }

    void twoPicturesShowTheirThumbnails_data() {
        QTest::addColumn<QString>("theme");
        for (const QString& theme : kThemes)
            QTest::newRow(qPrintable(theme)) << theme;
    }
    void twoPicturesShowTheirThumbnails() {
        QFETCH(QString, theme);
        storePicture(QStringLiteral("photo.jpg"), Qt::red);
        storePicture(QStringLiteral("2 photo.jpg"), Qt::blue);
        // Entries are numbered from 0 but the picture sources on the card from 1, so entry 0 is
        // "contact-picture:1".
        m_contact.appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("photo.jpg")));
        m_contact.appendEntry(ListSlot::Images, ImageEntries::make(1, QStringLiteral("2 photo.jpg")));
        m_contact.setInteger("NumOfImages", 2);

        showIn(theme);

        QVERIFY(near(pictureOf(view(), QStringLiteral("contact-picture:1")).pixelColor(3, 3), Qt::red));
        QVERIFY(near(pictureOf(view(), QStringLiteral("contact-picture:2")).pixelColor(3, 3), Qt::blue));
        // The card has no third place left over for a picture that does not exist.
        QCOMPARE(positionOf(*view().document(), QStringLiteral("contact-picture:3")), -1);
        QVERIFY(showsText(*view().document(), QStringLiteral("Pictures ")));
    }

    // QtTest finds the rows by the test's name with _data added, so this function passes on the
    // theme rows of the test above.
    void noPicturesShowNothing_data() { twoPicturesShowTheirThumbnails_data(); }
    void noPicturesShowNothing() {
        QFETCH(QString, theme);
        showIn(theme);
        const QImage single = pictureOf(view(), QStringLiteral("contact-picture:1"));
        // Without pictures the source still resolves, to a single transparent pixel, so nothing is
        // seen in its place.
        QCOMPARE(single.size(), QSize(1, 1));
        QCOMPARE(qAlpha(single.pixel(0, 0)), 0);
        QVERIFY(!showsText(*view().document(), QStringLiteral("Pictures ")));
        QVERIFY(!showsText(*view().document(), QStringLiteral("(0)")));
    }

    void aClickOnAThumbnailOpensTheViewerOnIt() {
        storePicture(QStringLiteral("a.jpg"), Qt::red);
        storePicture(QStringLiteral("b.jpg"), Qt::blue);
        m_contact.appendEntry(ListSlot::Images, ImageEntries::make(0, QStringLiteral("a.jpg")));
        m_contact.appendEntry(ListSlot::Images, ImageEntries::make(1, QStringLiteral("b.jpg")));
        m_pane->show();
        // The pane has to be on screen before the contact is shown, as the click below depends on
        // where the laid-out picture really lies.
        QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
        showIn(QStringLiteral("Default"));

        const int position = positionOf(*view().document(), QStringLiteral("contact-picture:2"));
        QVERIFY(position >= 0);
        QTextCursor cursor(view().document());
        cursor.setPosition(position);
        // A cursor set before the picture gives a rectangle at its left edge. Three pixels to the
        // right and half the height down lies on the thumbnail itself.
        const QRect at = view().cursorRect(cursor);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, at.topLeft() + QPoint(3, at.height() / 2));

        QCOMPARE(m_opened.size(), 1);
        // The viewer counts from 0, so the second picture, "contact-picture:2", is number 1.
        QCOMPARE(m_opened.first().current, 1);
        QCOMPARE(m_opened.first().storedNames, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
        QCOMPARE(m_opened.first().folder, AppPaths::imagesFolder());
        QCOMPARE(m_opened.first().contactName, QStringLiteral("Ada Lovelace"));
    }
};

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
