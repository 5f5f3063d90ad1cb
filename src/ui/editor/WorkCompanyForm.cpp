/*
 * Fills a form from the contact's working copy when the page is built and writes the fields back
 * in store(). The logo takes another path: its image sits in the page context and its stored name
 * in the working copy, and inserting a logo changes both immediately, without waiting for store().
 * The logo view and its buttons are redrawn from the context image, so a logo change has to reach
 * the context before showLogo() runs.
 */
#include "ui/editor/WorkCompanyForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/ContactCurrency.h"
#include "core/editor/EditorChoices.h"
#include "core/pictures/PictureAdding.h"
#include "core/settings/AppPaths.h"
#include "core/settings/SettingsStore.h"
#include "ui/common/MessagePresenter.h"
#include "ui/common/WaitCursor.h"
#include "ui/editor/ChoiceBox.h"
#include "ui/editor/LogoView.h"
#include "ui/editor/MultiEdit.h"
#include "ui/editor/PageFields.h"
#include "ui/resources/Icons.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Makes a typed input (date or decimal here) and connects it to the message presenter; the caller
// sets the value afterwards. Plain text fields come from PageFields::textField() instead.
MultiEdit* inputField(InputType type, const char* objectName, MessagePresenter& messages) {
    auto* field = new MultiEdit(type);
    field->setObjectName(QLatin1String(objectName));
    field->setMessages(messages);
    return field;
}

// The contact's text is set as it stands, without checking whether it is among the choices.
ChoiceBox* choiceField(const QStringList& choices, const char* objectName, const QString& text) {
    auto* box = new ChoiceBox(choices);
    box->setObjectName(QLatin1String(objectName));
    box->setText(text);
    return box;
}

} // namespace

// Starts with the standard picture dialog and the application's images folder; both can be
// replaced through the setters before a logo is inserted.
WorkCompanyForm::WorkCompanyForm(EditorPageContext& context, QWidget* parent)
    : EditorPage(context, parent), m_chooseLogo(PictureDialog::standard(this)),
      m_imagesFolder(AppPaths::imagesFolder()) {
    setObjectName(QStringLiteral("WorkCompanyForm"));
    const ContactWorkCopy& copy = context.copy;

    // Each field is loaded here under the same key that store() writes, so a new field needs a
    // line in both places with matching accessors: text, date or money.
    m_name = PageFields::textField("RzMultiEdit33", context.messages);
    m_name->setText(copy.text("CompanyName"));
    m_employedSince = inputField(InputType::Date, "RzMultiEdit34", context.messages);
    m_employedSince->setDateValue(copy.date("EmployedSince"));
    m_established = inputField(InputType::Date, "RzMultiEdit35", context.messages);
    m_established->setDateValue(copy.date("CompanyEstablishedOn"));
    m_sector = PageFields::textField("RzMultiEdit36", context.messages);
    m_sector->setText(copy.text("BusinessSector"));
    m_type = choiceField(EditorChoices::companyTypes(), "RzComboBox6", copy.text("CompanyType"));
    m_stockSymbol = PageFields::textField("RzMultiEdit39", context.messages);
    m_stockSymbol->setText(copy.text("CompanyStockSymbol"));
    m_market = choiceField(EditorChoices::stockMarkets(), "RzComboBox7", copy.text("StockListedIn"));
    m_marketValue = inputField(InputType::Decimal, "RzMultiEdit37", context.messages);
    m_marketValue->setDecimals(2);
    m_marketValue->setDecimalValue(copy.money("MarketValue"));
    m_chief = PageFields::textField("RzMultiEdit38", context.messages);
    m_chief->setText(copy.text("ChiefExecutive"));

    auto* form = new QFormLayout;
    // Captions avoid Alt+S and Alt+C, which belong to the editor window's Save and Cancel.
    form->addRow(QStringLiteral("Company &name"), m_name);
    form->addRow(QStringLiteral("&Employed since"), m_employedSince);
    form->addRow(QStringLiteral("Comp. Es&tablished on"), m_established);
    form->addRow(QStringLiteral("&Business sector"), m_sector);
    form->addRow(QStringLiteral("Company t&ype"), m_type);
    form->addRow(QStringLiteral("Company stock sy&mbol"), m_stockSymbol);
    form->addRow(QStringLiteral("Stock market &listed in"), m_market);
    // This caption is built at run time and given an object name, so it is a label of its own.
    // QFormLayout sets the buddy only for captions passed as strings; without setBuddy() the Alt+V
    // shortcut would not reach the field.
    auto* valueCaption = new QLabel(marketValueCaption());
    valueCaption->setObjectName(QStringLiteral("MarketValueCaption"));
    valueCaption->setBuddy(m_marketValue);
    form->addRow(valueCaption, m_marketValue);
    form->addRow(QStringLiteral("Chief e&xecutive"), m_chief);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    // buildLogoArea() creates the logo view and the toolbar actions that showLogo() dereferences,
    // so it must come before the call at the end of the constructor.
    column->addWidget(buildLogoArea());
    column->addLayout(form);
    column->addStretch(1);
    showLogo();
}

// Lays out a caption across two columns, with the logo below it on the left and a vertical toolbar
// on the right. The view is still empty when this returns; showLogo() fills it.
QWidget* WorkCompanyForm::buildLogoArea() {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Company logo")), 0, 0, 1, 2);
    m_logo = new LogoView;
    m_logo->setObjectName(QStringLiteral("Image321"));
    m_logo->setFixedHeight(90);
    grid->addWidget(m_logo, 1, 0);

    auto* toolbar = new QToolBar;
    toolbar->setObjectName(QStringLiteral("LogoToolbar"));
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setIconSize(QSize(16, 16));
    // The one text serves as both the action's label and its tool tip.
    auto command = [&](const char* name, const QString& text, int image) {
        auto* action = toolbar->addAction(Icons::listImage(image), text);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(text);
        return action;
    };
    m_insertLogo = command("InsertLogo", QStringLiteral("Insert a logo"), 46);
    m_removeLogo = command("RemoveLogo", QStringLiteral("Remove or Blank the logo"), 47);
    m_showLogo = command("ShowLogo", QStringLiteral("Show logo in full size viewer"), 58);
    // The viewer item has no action on this page.
    connect(m_insertLogo, &QAction::triggered, this, &WorkCompanyForm::insertLogo);
    connect(m_removeLogo, &QAction::triggered, this, &WorkCompanyForm::blankLogo);
    grid->addWidget(toolbar, 1, 1, Qt::AlignTop);
    // Only the logo's column stretches, so a wider page widens the logo and leaves the toolbar at
    // its own width.
    grid->setColumnStretch(0, 1);
    return area;
}

// Brings the view and the buttons in line with the context's image. A null image means no logo,
// and then removing and showing are disabled while inserting stays available.
void WorkCompanyForm::showLogo() {
    const QImage& logo = context().companyLogo;
    m_logo->setLogo(logo);
    m_removeLogo->setEnabled(!logo.isNull());
    m_showLogo->setEnabled(!logo.isNull());
}

void WorkCompanyForm::insertLogo() {
    const QString chosen = m_chooseLogo(QStringLiteral("Choose a logo image"));
    // An empty path means no picture was chosen, so the current logo stays.
    if (chosen.isEmpty())
        return;
    // The lambda limits the wait cursor to the time addLogo() runs: it is destroyed on return,
    // before an error notice can appear.
    PictureAdding::LogoOutcome outcome = [&] {
        const WaitCursor wait;
        return PictureAdding::addLogo(chosen, m_imagesFolder);
    }();
    if (!outcome.added()) {
        context().messages.notice(MessageKind::Error, outcome.message);
        return;
    }
    // Image and stored name are replaced together, and only after addLogo() has succeeded, so a
    // failure leaves the previous pair in place. Moving the image out does not touch storedName,
    // which is read next.
    context().companyLogo = std::move(outcome.logo);
    context().copy.setText("CompanyLogoFileName", outcome.storedName);
    showLogo();
}

// A null image in the context is what showLogo() takes as no logo, so this also disables the
// remove button.
void WorkCompanyForm::blankLogo() {
    context().companyLogo = QImage();
    showLogo();
}

// The currency text depends on the custom symbol setting, the contact's own currency and the
// default locale. It is worked out once, while the page is built, so a later change to any of them
// does not alter the caption of an open page.
QString WorkCompanyForm::marketValueCaption() const {
    const QString currency =
        ContactCurrency::text(context().settings.useCustomCurrencySymbol, context().copy.currency(), QLocale());
    return ContactCurrency::caption(QStringLiteral("Market &value"), currency);
}

QWidget* WorkCompanyForm::firstField() {
    return m_name;
}

// Writes every input back, whether or not it was edited. The logo is left out because insertLogo()
// and blankLogo() have already put their changes into the context.
void WorkCompanyForm::store() {
    ContactWorkCopy& copy = context().copy;
    PageFields::storeText(copy, "CompanyName", m_name->text());
    copy.setDate("EmployedSince", m_employedSince->dateValue());
    copy.setDate("CompanyEstablishedOn", m_established->dateValue());
    PageFields::storeText(copy, "BusinessSector", m_sector->text());
    PageFields::storeText(copy, "CompanyType", m_type->text());
    PageFields::storeText(copy, "CompanyStockSymbol", m_stockSymbol->text());
    PageFields::storeText(copy, "StockListedIn", m_market->text());
    copy.setMoney("MarketValue", m_marketValue->decimalValue());
    PageFields::storeText(copy, "ChiefExecutive", m_chief->text());
}
