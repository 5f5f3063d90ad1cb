#include "ScriptedMessages.h"
#include "core/contacts/ContactWorkCopy.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/WorkCompanyForm.h"
#include "ui/editor/WorkJobForm.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include <memory>
#include <span>

namespace {

constexpr std::string_view kJobFields[] = {"JobTitle", "Office",   "Department", "Assistant", "Substitute",
                                           "Manager",  "WorkDays", "WorkHours",  "BreakTimes"};
constexpr std::string_view kCompanyTexts[] = {"CompanyName",        "BusinessSector", "CompanyType",
                                              "CompanyStockSymbol", "StockListedIn",  "ChiefExecutive"};

QString sample(std::string_view field) {
    return QStringLiteral("%1 é").arg(QLatin1StringView(field.data(), qsizetype(field.size())));
}

} // namespace

class TestWorkPages : public QObject {
    Q_OBJECT

    ContactWorkCopy m_copy;
    SettingsStore m_settings;
    QImage m_logo;
    std::unique_ptr<EditorPageContext> m_context;

    EditorPageContext& context() {
        m_context = std::make_unique<EditorPageContext>(EditorPageContext{m_copy, g_messages, m_settings, m_logo});
        return *m_context;
    }
    static QString caption(QWidget& page) {
        return page.findChild<QLabel*>(QStringLiteral("MarketValueCaption"))->text().remove(QLatin1Char('&'));
    }
    static QAction* logoCommand(QWidget& page, const char* name) {
        return page.findChild<QAction*>(QLatin1String(name));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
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
        m_copy.setDate("EmployedSince", 44910.6875);                      // with a time of day
        m_copy.setDate("CompanyEstablishedOn", 0);
        m_copy.setMoney("MarketValue", 1234567.8915L);
        const ContactWorkCopy before = m_copy;

        WorkCompanyForm page(context(), nullptr);
        QCOMPARE(page.firstField()->objectName(), QStringLiteral("RzMultiEdit33"));
        QCOMPARE(page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit37"))->text(), QStringLiteral("1,234,567.89"));
        QCOMPARE(page.findChild<MultiEdit*>(QStringLiteral("RzMultiEdit35"))->text(), QString());
        QCOMPARE(page.findChild<ChoiceBox*>(QStringLiteral("RzComboBox6"))->text(), QStringLiteral("Family business"));
        page.store();

        for (std::string_view field : kCompanyTexts)
            QCOMPARE(m_copy.text(field), before.text(field));
        QCOMPARE(m_copy.date("EmployedSince"), 44910.6875);
        QCOMPARE(m_copy.date("CompanyEstablishedOn"), 0.0);
        QVERIFY(m_copy.money("MarketValue") == 1234567.8915L);
    }

    void marketValueCaptionNamesTheCurrency_data() {
        QTest::addColumn<bool>("custom");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("expected");
        QTest::newRow("contact's own") << true << QStringLiteral("EUR") << QStringLiteral("Market value  EUR");
        QTest::newRow("none given") << true << QString() << QStringLiteral("Market value");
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
        for (const char* name : {"InsertLogo", "RemoveLogo", "ShowLogo"})
            QVERIFY2(!logoCommand(without, name)->isEnabled(), name);

        m_logo = QImage(40, 20, QImage::Format_RGB32);
        m_logo.fill(Qt::red);
        WorkCompanyForm with(context(), nullptr);
        QVERIFY(logoCommand(with, "RemoveLogo")->isEnabled());
        QVERIFY(logoCommand(with, "ShowLogo")->isEnabled());
    }
};

QTEST_MAIN(TestWorkPages)
#include "tst_workpages.moc"
