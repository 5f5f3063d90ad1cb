/*
 * Edits four amounts and a list of ownerships and shows the totals worked out from them. The
 * constructor fills the fields from the working copy and only then connects their change signals.
 * From then on a changed amount runs applyAmountRule(), which corrects the fields and rewrites
 * both sums, while a change in the list renews the ownership total. store() gives back the amounts
 * and the list but not the totals, which are derived anew each time the page is made.
 */
#include "ui/editor/FinancialinfoForm.h"

#include "core/contacts/ContactWorkCopy.h"
#include "core/editor/ContactCurrency.h"
#include "core/editor/FinancialAmounts.h"
#include "core/editor/ListDescription.h"
#include "core/editor/NumberInput.h"
#include "core/settings/SettingsStore.h"
#include "ui/editor/ListGrid.h"
#include "ui/editor/MultiEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
constexpr int kDescriptionColumn = 2; // after "Num" and the label
constexpr int kValueColumn = 3;
} // namespace

// The currency text is worked out first because the value column and all captions use it.
FinancialinfoForm::FinancialinfoForm(EditorPageContext& context, QWidget* parent)
    : EditorPage(context, parent),
      m_currency(ContactCurrency::text(context.settings.useCustomCurrencySymbol, context.copy.currency(), QLocale())) {
    setObjectName(QStringLiteral("FinancialinfoForm"));
    m_salary = amountField("RzMultiEdit52", "Salary");
    m_otherIncome = amountField("RzMultiEdit53", "OtherIncome");
    m_income = totalField("RzMultiEdit54");
    m_cash = amountField("RzMultiEdit55", "Cash");
    m_assets = amountField("RzMultiEdit56", "Assets");
    m_networth = totalField("RzMultiEdit57");
    m_ownerships = new ListGrid(ListDescriptions::ownerships(), context);
    m_ownerships->state().showAsCurrency(kValueColumn, m_currency);
    // Refreshed after the currency rule is set, so the rows are shown with it.
    m_ownerships->refresh();
    // The values take the room they need and the description gives way, so no amount is cut.
    QHeaderView* header = m_ownerships->view()->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kValueColumn, QHeaderView::ResizeToContents);
    m_ownershipTotal = totalField("RzMultiEdit1");

    // Alt letters stay clear of the editor window's own and of the list's caption.
    auto* income = new QFormLayout;
    addRow(income, QStringLiteral("Annual sa&lary"), m_salary);
    addRow(income, QStringLiteral("&Other income"), m_otherIncome);
    addRow(income, QStringLiteral("Annual income"), m_income);
    auto* top = new QHBoxLayout;
    top->addLayout(income, 1);
    // buildNetworth() lays out m_cash, m_assets and m_networth, so they must be made before this
    // call.
    top->addWidget(buildNetworth(), 1);
    auto* ownershipTotal = new QFormLayout;
    addRow(ownershipTotal, QStringLiteral("Total value of ownerships"), m_ownershipTotal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->addLayout(top);
    column->addWidget(m_ownerships, 1);
    column->addLayout(ownershipTotal);
    // Tab walks the amounts, then the ownerships grid rather than its toolbar.
    QWidget::setTabOrder(m_assets, m_ownerships->view());

    // Loading shows the stored amounts as they are, so an untouched page gives them back unchanged;
    // from here on every change runs the amount rule.
    showTotals(shownAmounts().repaired());
    for (MultiEdit* amount : {m_salary, m_otherIncome, m_cash, m_assets})
        connect(amount, &QLineEdit::textChanged, this, &FinancialinfoForm::applyAmountRule);
    // The signal reports later changes only, so the first total is shown by hand.
    showOwnershipTotal();
    connect(m_ownerships, &ListGrid::rowsChanged, this, &FinancialinfoForm::showOwnershipTotal);
}

// The group is made without a parent; it gets the page as its parent when the layout holding it
// joins the page's layout.
QWidget* FinancialinfoForm::buildNetworth() {
    auto* group = new QGroupBox(QStringLiteral(" Networth "));
    auto* form = new QFormLayout(group);
    addRow(form, QStringLiteral("Cas&h"), m_cash);
    addRow(form, QStringLiteral("&Assets"), m_assets);
    addRow(form, QStringLiteral("Total"), m_networth);
    return group;
}

// The field name is the key of the amount in the working copy, and storeAmount() must be given the
// same one. The decimals are set before the value, so the value goes in under that setting.
MultiEdit* FinancialinfoForm::amountField(const char* objectName, std::string_view field) {
    auto* edit = new MultiEdit(InputType::Decimal);
    edit->setObjectName(QLatin1String(objectName));
    edit->setMessages(context().messages);
    edit->setDecimals(2);
    edit->setDecimalValue(context().copy.money(field));
    return edit;
}

MultiEdit* FinancialinfoForm::totalField(const char* objectName) {
    // Shown only, so without the spin buttons of an amount; showTotal() writes it as an amount.
    auto* edit = new MultiEdit(InputType::Text);
    edit->setObjectName(QLatin1String(objectName));
    edit->setAlignment(Qt::AlignRight);
    edit->setDisplayColor(palette().color(QPalette::Button));
    edit->setDisplayOnly(true);
    return edit;
}

// An ampersand in the caption marks the Alt letter, which moves the focus to the buddy field. The
// label is named after the field, so "RzMultiEdit52" gets "RzMultiEdit52Caption"; the field
// therefore needs its object name before this call.
void FinancialinfoForm::addRow(QFormLayout* form, const QString& caption, MultiEdit* field) {
    auto* label = new QLabel(ContactCurrency::caption(caption, m_currency));
    label->setObjectName(field->objectName() + QStringLiteral("Caption"));
    label->setBuddy(field);
    field->setWidthFollowsText(true); // an amount is never cut to its last digits
    form->addRow(label, field);
}

// The values are given by position, so their order must stay that of FinancialAmounts: salary,
// other income, cash, assets.
FinancialAmounts FinancialinfoForm::shownAmounts() const {
    return {m_salary->decimalValue(), m_otherIncome->decimalValue(), m_cash->decimalValue(), m_assets->decimalValue()};
}

// Compares the amounts as shown with their repaired form and writes only those that differ,
// leaving alone the text the user is typing where it needs no repair. A write can call this method
// again through textChanged; the comparison ends that chain as soon as repaired() has nothing left
// to change.
void FinancialinfoForm::applyAmountRule() {
    const FinancialAmounts shown = shownAmounts();
    const FinancialAmounts repaired = shown.repaired();
    const std::pair<MultiEdit*, long double FinancialAmounts::*> amounts[] = {
        {m_salary, &FinancialAmounts::salary},
        {m_otherIncome, &FinancialAmounts::otherIncome},
        {m_cash, &FinancialAmounts::cash},
        {m_assets, &FinancialAmounts::assets}};
    for (const auto& [field, amount] : amounts)
        if (repaired.*amount != shown.*amount)
            field->setDecimalValue(repaired.*amount);
    // The totals come from the repaired amounts, so they agree with what the fields were just
    // given.
    showTotals(repaired);
}

void FinancialinfoForm::showTotals(const FinancialAmounts& amounts) {
    showTotal(m_income, amounts.annualIncome());
    showTotal(m_networth, amounts.networth());
}

void FinancialinfoForm::showOwnershipTotal() {
    showTotal(m_ownershipTotal, FinancialAmounts::ownershipTotal(m_ownerships->state()));
}

// Writes two decimals in the user's default locale, so 1234.5 ends in "50" after that locale's
// decimal sign.
void FinancialinfoForm::showTotal(MultiEdit* field, long double total) {
    field->setText(NumberInput::writeDecimal(total, 2, QLocale()));
}

QWidget* FinancialinfoForm::firstField() {
    return m_salary;
}

// Each name must be paired with the field that the constructor loaded from it; a mismatch would
// put an amount under another heading.
void FinancialinfoForm::store() {
    storeAmount("Salary", m_salary);
    storeAmount("OtherIncome", m_otherIncome);
    storeAmount("Cash", m_cash);
    storeAmount("Assets", m_assets);
    m_ownerships->store();
}

void FinancialinfoForm::storeAmount(std::string_view field, const MultiEdit* edit) {
    // Written only when changed, so an amount the user left alone keeps its stored bytes.
    ContactWorkCopy& copy = context().copy;
    // Compared with the working copy rather than with an edit flag, so an amount that was changed
    // and then set back is not written either.
    if (const long double value = edit->decimalValue(); !(value == copy.money(field)))
        copy.setMoney(field, value);
}
