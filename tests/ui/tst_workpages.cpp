/*
 * Checks the job and company editor pages by building each one over the shared contact copy,
 * settings and logo image, acting on it, then reading the results back from that shared state.
 * Text, date and money edits are compared after store(), while logo commands are expected to
 * change the image and the stored file name at once. Dialogs are replaced by a chooser function
 * and by g_messages, so nothing waits for a user. Records and settings must be filled before a
 * page is constructed, because the tests read what it shows straight afterwards.
 */
#include "ScriptedMessages.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/WorkCompanyForm.h"
#include "ui/editor/WorkJobForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <span>

namespace {

// JobTitle has to stay first: the job page test types over that field and checks the rest through
// subspan(1).
constexpr std::string_view kJobFields[] = {"JobTitle", "Office",   "Department", "Assistant", "Substitute",
                                           "Manager",  "WorkDays", "WorkHours",  "BreakTimes"};
constexpr std::string_view kCompanyTexts[] = {"CompanyName",        "BusinessSector", "CompanyType",
                                              "CompanyStockSymbol", "StockListedIn",  "ChiefExecutive"};

// Builds a different value for each field, such as "Office é", so two swapped fields would fail
// the comparison. The accented letter also shows that non-ASCII text survives.
QString sample(std::string_view field) {
    return QStringLiteral("%1 é").arg(QLatin1StringView(field.data(), qsizetype(field.size())));
}

} // namespace

class TestWorkPages : public QObject {
    Q_OBJECT

    ContactWorkCopy m_copy;
    SettingsStore m_settings;
    QImage m_logo;
    // Kept as a member so the context outlives the context() call that hands out a reference to
    // it.
    std::unique_ptr<EditorPageContext> m_context;

    // The reference holds until the next call, which replaces the object. Pages write through the
    // context into m_copy and m_logo, which is why the tests can inspect those members directly.
    EditorPageContext& context() {
        m_context = std::make_unique<EditorPageContext>(EditorPageContext{m_copy, g_messages, m_settings, m_logo});
        return *m_context;
    }
    // Strips the ampersand that marks a keyboard shortcut in label text, so expectations hold only
    // the visible words.
    static QString caption(QWidget& page) {
        return page.findChild<QLabel*>(QStringLiteral("MarketValueCaption"))->text().remove(QLatin1Char('&'));
    }
    static QAction* logoCommand(QWidget& page, const char* name) {
        return page.findChild<QAction*>(QLatin1String(name));
    }
    // QImage::save picks the format from the extension of the name, so "acme.png" gives a PNG and
    // "small.jpg" a JPEG.
    static QString picture(const QDir& folder, const QString& name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(name);
        image.save(path);
        return path;
    }
    // A company page whose logo dialog answers with `chosen` and records the titles it was shown with.
    std::unique_ptr<WorkCompanyForm> companyPage(const QString& imagesFolder, const QString& chosen,
                                                 QStringList& titles) {
        auto page = std::make_unique<WorkCompanyForm>(context(), nullptr);
        page->setImagesFolder(imagesFolder);
        // The answer is captured by value because the page keeps the function after this helper
        // returns. The titles are captured by reference, so the caller's list must outlive the
        // page.
        page->setLogoChooser([chosen, &titles](const QString& title) {
            titles.append(title);
            return chosen;
        });
        return page;
    }
    // True only when both commands are enabled. Its negation says just that at least one is off; a
    // test that needs both off asks each.
    static bool logoItemsEnabled(QWidget& page) {
        return logoCommand(page, "RemoveLogo")->isEnabled() && logoCommand(page, "ShowLogo")->isEnabled();
    }

private slots:
    // Expected texts such as "1,234,567.89" and "$" are in US form, so the locale is fixed before
    // a page is built.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Qt Test runs this before each test function and each data row. The settings are not reset
    // here, so the currency test sets its flag on every row.
    void init() {
        g_messages.clear();
        m_copy = ContactWorkCopy();
        m_logo = QImage();
    }

    void jobPageGivesBackWhatItShowedAndWhatWasTyped() {
        for (std::string_view field : kJobFields)
            m_copy.setText(field, sample(field));
        WorkJobForm page(context(), nullptr);
        auto* title = qobject_cast<MultiEdit*>(page.firstField());
        QVERIFY(title);
        QCOMPARE(title->objectName(), QStringLiteral("RzMultiEdit15"));
        QCOMPARE(title->maxLength(), 128);
        // Selecting first makes the typed keys replace the sample title instead of being inserted
        // into it.
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Chief cook"));
        page.store();
        QCOMPARE(m_copy.text("JobTitle"), QStringLiteral("Chief cook"));
        for (std::string_view field : std::span(kJobFields).subspan(1))
            QCOMPARE(m_copy.text(field), sample(field));
    }

    void companyPageUntouchedKeepsDatesAndMoneyExactly() {
        for (std::string_view field : kCompanyTexts)
            m_copy.setText(field, sample(field));
        m_copy.setText("CompanyType", QStringLiteral("Family business")); // typed once, not a choice
        // The fraction .6875 is 16.5 of 24 hours, or 16:30, which would be lost if only the day
        // were written back.
        m_copy.setDate("EmployedSince", 44910.6875);                      // with a time of day
        m_copy.setDate("CompanyEstablishedOn", 0);
        m_copy.setMoney("MarketValue", 1234567.8915L);
        const ContactWorkCopy before = m_copy;

        WorkCompanyForm page(context(), nullptr);
        QCOMPARE(page.firstField()->objectName(), QStringLiteral("RzMultiEdit33"));
        // The display rounds 1234567.8915 to two decimals. Reading this text back on store would
        // give 1234567.89, so an untouched field has to keep its original number.
        QCOMPARE(page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit37"))->text(), QStringLiteral("1,234,567.89"));
        QCOMPARE(page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit35"))->text(), QString());
        QCOMPARE(page.findChild<ChoiceBox*>(QStringLiteral("RzComboBox6"))->text(), QStringLiteral("Family business"));
        page.store();

        for (std::string_view field : kCompanyTexts)
            QCOMPARE(m_copy.text(field), before.text(field));
        QCOMPARE(m_copy.date("EmployedSince"), 44910.6875);
        QCOMPARE(m_copy.date("CompanyEstablishedOn"), 0.0);
        // Plain == demands the identical value, where QCOMPARE on doubles accepts a tiny
        // difference.
        QVERIFY(m_copy.money("MarketValue") == 1234567.8915L);
    }

    void marketValueCaptionNamesTheCurrency_data() {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("expected");
        QTest::newRow("contact's own") << true << QStringLiteral("EUR") << QStringLiteral("Market value  EUR");
        QTest::newRow("none given") << true << QString() << QStringLiteral("Market value");
        // With the custom flag off, the contact's EUR is ignored and the locale's symbol appears.
        QTest::newRow("system's") << false << QStringLiteral("EUR") << QStringLiteral("Market value  $");
    }
    void marketValueCaptionNamesTheCurrency() {
        QFETCH(bool, custom);
        QFETCH(QString, currency);
        QFETCH(QString, expected);
        m_settings.useCustomCurrencySymbol = custom;
        m_copy.setCurrency(currency);
        WorkCompanyForm page(context(), nullptr);
        QCOMPARE(caption(page), expected);
    }

    void logoItemsFollowTheLogo() {
        WorkCompanyForm without(context(), nullptr);
        QVERIFY(logoCommand(without, "InsertLogo")->isEnabled());
        for (const char* name : {"RemoveLogo", "ShowLogo"})
            QVERIFY2(!logoCommand(without, name)->isEnabled(), name);

        // The image must be set before the second page is built, since its commands are checked
        // right after construction.
        m_logo = QImage(40, 20, QImage::Format_RGB32);
        m_logo.fill(Qt::red);
        WorkCompanyForm with(context(), nullptr);
        QVERIFY(logoCommand(with, "RemoveLogo")->isEnabled());
        QVERIFY(logoCommand(with, "ShowLogo")->isEnabled());
    }

    void insertingALogoShrinksItToTwoHundredAndStoresItAsBmp() {
        QTemporaryDir dir;
        // Only the path is made here; the folder does not exist yet, so inserting has to create
        // it.
        const QString images = QDir(dir.path()).filePath(QStringLiteral("Images"));
        const QString chosen = picture(QDir(dir.path()), QStringLiteral("acme.png"), {400, 100});
        QStringList titles;
        auto page = companyPage(images, chosen, titles);
        QVERIFY(logoCommand(*page, "InsertLogo")->isEnabled());
        logoCommand(*page, "InsertLogo")->trigger();

        QCOMPARE(titles, QStringList{QStringLiteral("Choose a logo image")});
        // The longer side comes down to 200 and the proportions stay: 400 x 100 is halved to 200 x
        // 50.
        QCOMPARE(m_logo.size(), QSize(200, 50));
        // No store() came before this check: inserting writes the name itself, with the extension
        // changed to bmp.
        QCOMPARE(m_copy.text("CompanyLogoFileName"), QStringLiteral("acme.bmp"));
        QCOMPARE(QImage(QDir(images).filePath(QStringLiteral("acme.bmp")), "BMP").size(), QSize(200, 50));
        QVERIFY(logoItemsEnabled(*page));
        QVERIFY(g_messages.asked().isEmpty());

        // The name is taken now: the second logo of that name gets the next free one.
        logoCommand(*page, "InsertLogo")->trigger();
        QCOMPARE(m_copy.text("CompanyLogoFileName"), QStringLiteral("2 acme.bmp"));
        QVERIFY(QFile::exists(QDir(images).filePath(QStringLiteral("acme.bmp"))));
    }

    void aSmallLogoIsKeptAtItsOwnSize() {
        QTemporaryDir dir;
        // Both sides are under 200, so the picture must not be enlarged.
        const QString chosen = picture(QDir(dir.path()), QStringLiteral("small.jpg"), {120, 90});
        QStringList titles;
        auto page = companyPage(dir.path(), chosen, titles);
        page->insertLogo();
        QCOMPARE(m_logo.size(), QSize(120, 90));
        QCOMPARE(m_copy.text("CompanyLogoFileName"), QStringLiteral("small.bmp"));
    }

    void aCancelledOrUnreadableLogoChangesNothing_data() {
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<int>("messages");
        QTest::newRow("cancelled") << QString() << 0;
        QTest::newRow("not a picture") << QStringLiteral("broken.png") << 1;
    }
    void aCancelledOrUnreadableLogoChangesNothing() {
        QFETCH(QString, chosenName);
        QFETCH(int, messages);
        QTemporaryDir dir;
        QString chosen;
        // An empty name stands for a cancelled dialog. Otherwise a file with just the start of a
        // PNG signature is written, and the end of this block closes it before the page tries to
        // read it.
        if (!chosenName.isEmpty()) {
            chosen = QDir(dir.path()).filePath(chosenName);
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("\x89PNG but nothing after it");
        }
        m_copy.setText("CompanyLogoFileName", QStringLiteral("old.bmp"));
        QStringList titles;
        auto page = companyPage(QDir(dir.path()).filePath(QStringLiteral("Images")), chosen, titles);
        page->insertLogo();
        // Cancelling stays silent, while an undecodable file reports one error. The condition
        // below keeps first() from being called on an empty list.
        QCOMPARE(g_messages.asked().size(), messages);
        if (messages)
            QCOMPARE(g_messages.asked().first().kind, MessageKind::Error);
        QVERIFY(m_logo.isNull());
        QCOMPARE(m_copy.text("CompanyLogoFileName"), QStringLiteral("old.bmp"));
        QVERIFY(!logoItemsEnabled(*page));
        QVERIFY(!QFile::exists(QDir(dir.path()).filePath(QStringLiteral("Images/broken.bmp"))));
    }

    void blankingTheLogoKeepsItsNameAndFile() {
        QTemporaryDir dir;
        const QString chosen = picture(QDir(dir.path()), QStringLiteral("acme.png"), {60, 60});
        QStringList titles;
        auto page = companyPage(dir.path(), chosen, titles);
        page->insertLogo();
        QVERIFY(logoItemsEnabled(*page));
        // Removing clears the image in memory and disables both commands, but the recorded name
        // and the BMP on disk remain.
        logoCommand(*page, "RemoveLogo")->trigger();
        QVERIFY(m_logo.isNull());
        QVERIFY(!logoCommand(*page, "RemoveLogo")->isEnabled());
        QVERIFY(!logoCommand(*page, "ShowLogo")->isEnabled());
        QCOMPARE(m_copy.text("CompanyLogoFileName"), QStringLiteral("acme.bmp"));
        QVERIFY(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("acme.bmp"))));
    }
};

// Supplies main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is defined in this .cpp rather than in a header.
QTEST_MAIN(TestWorkPages)
#include "tst_workpages.moc"
