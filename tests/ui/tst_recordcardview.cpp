/*
 * Tests the record card pane as its controller drives it: contact pages rendered from theme files,
 * empty cards, the notes page, theme changes and link clicks. init() builds a temporary data root
 * with a small "Default" theme, then the settings, the pane and the controller that ties them
 * together. Tests change the theme files or m_contact first and then ask the controller to show
 * something, since a card is read from disk when it is rendered. What came out is read from the
 * views' text, pictures and palettes.
 */
#include "CardTestSupport.h"

#include "core/card/CardPages.h"
#include "core/card/NotesDocument.h"
#include "core/settings/SettingsStore.h"
#include "core/util/AddressLauncher.h"
#include "core/util/AddressOpener.h"
#include "ui/card/EmptyCardPictures.h"
#include "ui/card/NotesView.h"
#include "ui/card/RecordCardController.h"
#include "ui/card/RecordCardPane.h"
#include "ui/card/RecordCardView.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Lets the test data columns carry the enum; the macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(EmptyCardReason)

namespace {

// Notes the addresses in the order they come and starts no program.
class RecordingOpener : public AddressOpener {
public:
    void openUrl(const QString& address) override { opened << address; }
    QStringList opened;
};

// Asks the document for a picture under the same address as in the page's img tag. If there is
// none, the result is a null image.
QImage pictureOf(const RecordCardView& view, const QString& source) {
    return view.document()->resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>();
}

// Tells a placeholder by its transparent centre. A null image has no alpha channel, so it gives
// false before a pixel is read.
bool isPlaceholder(const QImage& picture) {
    return picture.hasAlphaChannel() && qAlpha(picture.pixel(picture.width() / 2, picture.height() / 2)) == 0;
}

} // namespace

class TestRecordCardView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void renderingDefaults();
    void emptyCards_data();
    void emptyCards();
    void showsTheCurrentPageOfTheTheme();
    void missingPageSaysSoAndKeepsThePageFile();
    void picturesComeOnlyFromTheThemeAndImagesFolders_data();
    void picturesComeOnlyFromTheThemeAndImagesFolders();
    void notesPageHidesTheCard();
    void notesPageTakesTheThemesPageColours();
    void themeChoiceBecomesTheSettingAndShowsTheCardAgain();
    void linkClicksGoToTheAddressLauncher();

private:
    std::unique_ptr<CardTestHome> m_home;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<RecordCardPane> m_pane;
    std::unique_ptr<RecordCardController> m_controller;
    ContactRecord m_contact;
};

// The order counts: the data root comes first because the paths depend on it, and the controller
// last because it is handed the pane and the settings.
void TestRecordCardView::init() {
    m_home = std::make_unique<CardTestHome>();
    // The theme has just these two pages, which the test for a missing page relies on.
    m_home->addTheme(QStringLiteral("Default"),
                     {{QStringLiteral("Home.htm"), "<body><p>Name: |~Field=Name|</p>"
                                                   "<p><img src=\"pics/photo.png\" width=8 height=6></p></body>"},
                      {QStringLiteral("WorkJob.htm"), "<p>Job of |~Field=Name|</p>"}});
    CardTestHome::writePicture(m_home->themeFolder(QStringLiteral("Default")) + QStringLiteral("/pics/photo.png"),
                               Qt::green);
    m_settings = std::make_unique<SettingsStore>();
    m_settings->themeName = QStringLiteral("Default");
    m_pane = std::make_unique<RecordCardPane>();
    m_pane->resize(600, 400);
    m_controller = std::make_unique<RecordCardController>(*m_pane, *m_settings);
    m_contact = sampleContact(QStringLiteral("Ada Lovelace"));
    // Hands out the address of m_contact, so changes a test makes to it are seen the next time the
    // controller asks.
    m_controller->setFocusedContactSource([this] { return &m_contact; });
}

// Reverse order of init(): the controller goes before the pane and settings it was built on.
void TestRecordCardView::cleanup() {
    m_controller.reset();
    m_pane.reset();
    m_settings.reset();
    m_home.reset();
}

void TestRecordCardView::renderingDefaults() {
    m_controller->showContact(&m_contact);
    RecordCardView& view = *m_pane->cardView();
    QCOMPARE(view.objectName(), QStringLiteral("fv2"));
    // The view must not follow links by itself; clicks are passed to the address opener instead.
    QVERIFY(!view.openLinks());
    QVERIFY(view.isReadOnly());
    QVERIFY(view.textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(view.document()->documentMargin(), 0.0);
    QCOMPARE(view.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(view.font().pointSize(), 10);
    QCOMPARE(view.viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(view.palette().color(QPalette::Base), QColor(Qt::white));
}

void TestRecordCardView::emptyCards_data() {
    QTest::addColumn<EmptyCardReason>("reason");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("empty folder") << EmptyCardReason::NoContactsInFolder
                                  << QStringLiteral("There are no records in this folder to display")
                                  << QStringLiteral("res:j2.jpg") << QSize(122, 104);
    QTest::newRow("emptied selection") << EmptyCardReason::NothingSelected
                                       << QStringLiteral("No records selected to display")
                                       << QStringLiteral("res:j1.jpg") << QSize(166, 122);
}

void TestRecordCardView::emptyCards() {
    QFETCH(EmptyCardReason, reason);
    QFETCH(QString, sentence);
    QFETCH(QString, picture);
    QFETCH(QSize, pictureSize);
    m_controller->showContact(&m_contact);
    // Shows that there are details to lose; without it the check for an empty list at the end
    // would prove nothing.
    QVERIFY(!m_controller->details().list(ListSlot::Telephone).empty());

    m_controller->showEmptyCard(reason);

    const RecordCardView& view = *m_pane->cardView();
    // Only the first line is compared, as the card holds more than the sentence.
    QCOMPARE(view.toPlainText().trimmed().split(u'\n').first(), sentence);
    const QImage shown = pictureOf(view, picture);
    QCOMPARE(shown.size(), pictureSize);
    QCOMPARE(shown, reason == EmptyCardReason::NothingSelected ? EmptyCardPictures::j1() : EmptyCardPictures::j2());
    QVERIFY(m_controller->details().list(ListSlot::Telephone).empty());
}

void TestRecordCardView::showsTheCurrentPageOfTheTheme() {
    m_controller->showContact(&m_contact);
    const RecordCardView& view = *m_pane->cardView();
    QVERIFY(view.toPlainText().contains(QStringLiteral("Name: Ada Lovelace")));
    QCOMPARE(pictureOf(view, QStringLiteral("pics/photo.png")).pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(view.currentPageFile(), m_home->themeFolder(QStringLiteral("Default")) + QStringLiteral("/Home.htm"));

    // Changing the page renders it at once for the same contact, with no further showContact().
    m_controller->setCurrentPage(2);
    QCOMPARE(view.toPlainText().trimmed(), QStringLiteral("Job of Ada Lovelace"));
}

void TestRecordCardView::missingPageSaysSoAndKeepsThePageFile() {
    m_controller->showContact(&m_contact);
    const QString homePage = m_pane->cardView()->currentPageFile();
    m_controller->setCurrentPage(1); // the theme has no WorkAddress.htm
    QVERIFY(
        m_pane->cardView()->toPlainText().startsWith(QStringLiteral("Contact Record Form Card file cannot be found.")));
    // The page file still names the last page that was found, not the missing one.
    QCOMPARE(m_pane->cardView()->currentPageFile(), homePage);
}

void TestRecordCardView::picturesComeOnlyFromTheThemeAndImagesFolders_data() {
    // "{images}" and "{outside}" stand for the images folder and a folder outside the data folders.
    QTest::addColumn<QString>("source");
    // True where the red picture must appear, false where a placeholder must take its place.
    QTest::addColumn<bool>("shown");
    QTest::newRow("beside the page") << QStringLiteral("pics/red.png") << true;
    QTest::newRow("logo in the images folder") << QStringLiteral("{images}/logo.png") << true;
    QTest::newRow("climbing out") << QStringLiteral("../../../../outside/secret.png") << false;
    QTest::newRow("other absolute path") << QStringLiteral("{outside}/secret.png") << false;
    QTest::newRow("file url") << QStringLiteral("file://{outside}/secret.png") << false;
    QTest::newRow("web address") << QStringLiteral("http://example.com/red.png") << false;
    QTest::newRow("unknown extension") << QStringLiteral("pics/red.gif") << false;
    QTest::newRow("missing file") << QStringLiteral("pics/none.png") << false;
}

// Writes a page with a single picture and looks at what the document got for it. The files outside
// the allowed folders really exist and are red, so a wrongly loaded one would be noticed.
void TestRecordCardView::picturesComeOnlyFromTheThemeAndImagesFolders() {
    QFETCH(QString, source);
    QFETCH(bool, shown);
    // Replaced first, because the same text goes into the page and later serves as the key to look
    // the picture up.
    source.replace(QStringLiteral("{images}"), AppPaths::imagesFolder());
    source.replace(QStringLiteral("{outside}"), m_home->path(QStringLiteral("outside")));
    const QString theme = m_home->themeFolder(QStringLiteral("Default"));
    CardTestHome::writePicture(theme + QStringLiteral("/pics/red.png"), Qt::red);
    // PNG data under a .gif name: the content could be read, so the refusal has to come from the
    // extension.
    CardTestHome::writePicture(theme + QStringLiteral("/pics/red.gif"), Qt::red, "PNG");
    CardTestHome::writePicture(AppPaths::imagesFolder() + QStringLiteral("/logo.png"), Qt::red);
    CardTestHome::writePicture(m_home->path(QStringLiteral("outside/secret.png")), Qt::red);
    CardTestHome::writeFile(theme + QStringLiteral("/Home.htm"),
                            QStringLiteral("<p><img src=\"%1\" width=30 height=20></p>").arg(source).toUtf8());

    m_controller->showContact(&m_contact);

    const QImage picture = pictureOf(*m_pane->cardView(), source);
    if (shown) {
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::red));
    } else {
        // The placeholder takes its size from the width and height in the tag, which keeps the
        // layout of the page.
        QCOMPARE(picture.size(), QSize(30, 20));
        QVERIFY(isPlaceholder(picture));
    }
}

void TestRecordCardView::notesPageHidesTheCard() {
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Met at the conference"));
    m_contact.list(ListSlot::Notes) = NotesDocument::save(notes);
    // A child widget counts as visible only when its window is shown, so the isVisible() checks
    // need this.
    m_pane->show();
    m_controller->showContact(&m_contact);
    QVERIFY(m_pane->cardView()->isVisible());

    m_controller->setCurrentPage(CardPages::kNotesPage);
    QVERIFY(!m_pane->cardView()->isVisible());
    QVERIFY(m_pane->notesView()->isVisible());
    QCOMPARE(m_pane->notesView()->toPlainText(), QStringLiteral("Met at the conference"));

    m_controller->showEmptyCard(EmptyCardReason::NothingSelected); // leaves the views as they are
    QVERIFY(!m_pane->cardView()->isVisible());
    // The notes are emptied although the notes page stays in front.
    QVERIFY(m_pane->notesView()->toPlainText().isEmpty());

    m_controller->setCurrentPage(0);
    QVERIFY(m_pane->cardView()->isVisible());
    // The empty card does not stick: going back to a card page shows the focused contact again.
    QVERIFY(m_pane->cardView()->toPlainText().contains(QStringLiteral("Ada Lovelace")));
}

void TestRecordCardView::notesPageTakesTheThemesPageColours() {
    // One colour is given as an attribute and the other as a style; both must be picked up.
    m_home->addTheme(QStringLiteral("Night"), {{QStringLiteral("Home.htm"),
                                                "<body bgcolor=\"#101820\" style=\"color: #e0e0e0\"><p>x</p></body>"}});
    QTextDocument notes;
    notes.setPlainText(QStringLiteral("Yellow note"));
    NotesDocument::setBackground(notes, QColor(255, 250, 200));
    m_contact.list(ListSlot::Notes) = NotesDocument::save(notes);
    NotesView& view = *m_pane->notesView();
    // A copy taken before a theme colours the view, for comparison once those colours are dropped.
    const QPalette system = view.palette();
    // There is no showContact() in this test: the controller gets the contact from the source set
    // in init().
    m_controller->setCurrentPage(CardPages::kNotesPage);

    m_controller->setThemeName(QStringLiteral("Night"));

    QCOMPARE(view.palette().color(QPalette::Base), QColor(0x10, 0x18, 0x20));
    QCOMPARE(view.palette().color(QPalette::Text), QColor(0xe0, 0xe0, 0xe0));
    QCOMPARE(NotesDocument::background(*view.document()), QColor(255, 250, 200)); // the notes' own still shows

    m_controller->setThemeName(QStringLiteral("Default")); // its page sets no colours
    QCOMPARE(view.palette().color(QPalette::Base), system.color(QPalette::Base));
    QCOMPARE(view.palette().color(QPalette::Text), system.color(QPalette::Text));
}

void TestRecordCardView::themeChoiceBecomesTheSettingAndShowsTheCardAgain() {
    // The longer name begins with "Blue" too, so a theme looked up by only part of its name could
    // bring up the wrong card.
    m_home->addTheme(QStringLiteral("Blue.old"), {{QStringLiteral("Home.htm"), "<p>Blue card</p>"}});
    m_home->addTheme(QStringLiteral("Blue"), {{QStringLiteral("Home.htm"), "<p>Blue for |~Field=Name|</p>"}});
    m_controller->showContact(&m_contact);
    // Created after the first showContact(), so the count of 1 belongs to the theme change alone.
    QSignalSpy shown(m_controller.get(), &RecordCardController::contactShown);

    m_controller->setThemeName(QStringLiteral("Blue"));

    QCOMPARE(m_settings->themeName, QStringLiteral("Blue"));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(m_pane->cardView()->toPlainText().trimmed(), QStringLiteral("Blue for Ada Lovelace"));

    m_controller->setFocusedContactSource([] { return nullptr; }); // no focused contact: nothing new shown
    m_controller->setThemeName(QStringLiteral("Default"));
    // The choice is still stored without a contact; only the card is left as it was.
    QCOMPARE(m_settings->themeName, QStringLiteral("Default"));
    QCOMPARE(m_pane->cardView()->toPlainText().trimmed(), QStringLiteral("Blue for Ada Lovelace"));
}

void TestRecordCardView::linkClicksGoToTheAddressLauncher() {
    RecordingOpener opener;
    m_pane->cardView()->setAddressOpener(opener);
    // Written before showContact(), which reads the page. The first link also has a field inside
    // its address, to be filled in from the contact.
    CardTestHome::writeFile(m_home->themeFolder(QStringLiteral("Default")) + QStringLiteral("/Home.htm"),
                            "<p><a href=\"mailto:|~Field=DefEMailAddress|\">mail</a> "
                            "<a href=\"www.example.org\">site</a> <a href=\"notes.txt\">file</a></p>");
    m_contact.setText("DefEMailAddress", QStringLiteral("ada@example.org"));
    m_pane->show();
    // The clicks need real positions, so the window has to be on screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    m_controller->showContact(&m_contact);
    RecordCardView& view = *m_pane->cardView();

    // The text is "mail site file", with words starting at 0, 5 and 10, so each position is just
    // after a word's first letter.
    for (int position : {1, 6, 11}) { // inside "mail", "site" and "file"
        QTextCursor cursor(view.document());
        cursor.setPosition(position);
        // cursorRect() is in viewport coordinates, which is why the click goes to the viewport and
        // not to the view.
        const QPoint at = view.cursorRect(cursor).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    }
    // Three clicks but two addresses: the link to a plain file name is not passed on, and the web
    // address arrives as written, without a scheme added.
    QCOMPARE(opener.opened, (QStringList{QStringLiteral("mailto:ada@example.org"), QStringLiteral("www.example.org")}));
}

QTEST_MAIN(TestRecordCardView)
#include "tst_recordcardview.moc"
