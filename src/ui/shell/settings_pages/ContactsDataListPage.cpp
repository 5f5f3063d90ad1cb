/*
 * Carries the date style, currency and sorting settings between the store and their widgets. The
 * constructor fills the choices, load() puts the stored values into them and save() writes them
 * back, so nothing reaches the store before save() is called. The default currency can be edited
 * only while the second currency choice is checked.
 */
#include "ui/shell/settings_pages/ContactsDataListPage.h"

#include "core/editor/EditorChoices.h"
#include "core/settings/SettingsStore.h"
#include "core/util/DateStyles.h"
#include "core/util/DayNumber.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Limits both what can be typed and what load() takes from the store.
constexpr int kCurrencySymbolLength = 20;

// Names the system's currency symbol; a locale without one gets no empty brackets.
QString systemCurrencyCaption() {
    const QString caption = ContactsDataListPage::tr("Always show the system's regional setting");
    const QString symbol = QLocale::system().currencySymbol();
    return symbol.isEmpty() ? caption : caption + QStringLiteral(" (") + symbol + QStringLiteral(")");
}

} // namespace

ContactsDataListPage::ContactsDataListPage(QWidget* parent)
    : SettingsPage(parent), m_dateTimeStyle(new QComboBox(this)),
      m_currencyDisplay(new ChoiceGroup(tr(" Currency Display for Monetary Unit "), systemCurrencyCaption(),
                                        tr("Show the currency from the Contact record"), this)),
      m_defaultCurrency(new QComboBox(m_currencyDisplay)),
      m_characterCodes(new QCheckBox(tr("Sort by character codes"), this)) {
    m_dateTimeStyle->setObjectName(QStringLiteral("dateTimeStyle"));
    m_currencyDisplay->setObjectName(QStringLiteral("currencyDisplay"));
    m_defaultCurrency->setObjectName(QStringLiteral("defaultCurrency"));

    // The styles are shown by example: the present moment in each of them.
    const double now = DayNumber::fromDateTime(QDateTime::currentDateTime());
    // Styles are added in the order of their numbers, so the box's index is the style number that
    // load() and save() exchange with the store.
    for (int style = 0; style < DateStyles::kCount; ++style)
        m_dateTimeStyle->addItem(DateStyles::formatDateTime(style, now));

    m_defaultCurrency->setEditable(true);
    // The box accepts free text, but pressing Enter does not add that text to the list of
    // currencies.
    m_defaultCurrency->setInsertPolicy(QComboBox::NoInsert);
    m_defaultCurrency->lineEdit()->setMaxLength(kCurrencySymbolLength);
    m_defaultCurrency->setMinimumWidth(m_defaultCurrency->fontMetrics().horizontalAdvance(QStringLiteral("EURO")) * 3);
    m_defaultCurrency->addItems(EditorChoices::currencies());
    auto* currencyRow = new QHBoxLayout;
    currencyRow->setContentsMargins(20, 4, 0, 0);
    currencyRow->addWidget(new QLabel(tr("Default for new Contacts"), m_currencyDisplay));
    currencyRow->addWidget(m_defaultCurrency);
    currencyRow->addStretch();
    // The cast relies on ChoiceGroup having created a QVBoxLayout; another kind of layout there
    // would make it invalid.
    static_cast<QVBoxLayout*>(m_currencyDisplay->layout())->addLayout(currencyRow);
    // Watching one button is enough, because the two exclude each other and the second one toggles
    // with every change.
    connect(m_currencyDisplay->secondButton(), &QRadioButton::toggled, this,
            &ContactsDataListPage::enableDefaultCurrency);

    auto* layout = new QVBoxLayout(this);
    auto* styleLabel = new QLabel(tr("Format of date and time display"), this);
    styleLabel->setBuddy(m_dateTimeStyle);
    layout->addWidget(styleLabel);
    layout->addWidget(m_dateTimeStyle);
    layout->addSpacing(8);
    layout->addWidget(m_currencyDisplay);
    layout->addSpacing(8);
    m_characterCodes->setObjectName(QStringLiteral("sortByCharacterCodes"));
    m_characterCodes->setToolTip(tr("Sort names and folders by the codes of their characters instead of by the "
                                    "rules of your language"));
    layout->addWidget(m_characterCodes);
    layout->addStretch();
}

void ContactsDataListPage::load(const SettingsStore& store) {
    // A stored number outside the list leaves the box without a current item, at index -1, and
    // save() then leaves the store's number alone.
    m_dateTimeStyle->setCurrentIndex(store.dateTimeStyle);
    m_currencyDisplay->chooseFirst(!store.useCustomCurrencySymbol);
    // The text is set directly, so a stored currency that is not in the list is shown too.
    m_defaultCurrency->setEditText(store.defCurrencySymbol.left(kCurrencySymbolLength));
    m_characterCodes->setChecked(store.sortByCharacterCodes);
    // Called explicitly because toggled is emitted only on a change. If the first choice was
    // already checked and is loaded again, no signal comes and the box would keep its earlier
    // state.
    enableDefaultCurrency();
}

// The default currency is written even while its box is disabled, so it is still there when the
// user returns to the second choice.
void ContactsDataListPage::save(SettingsStore& store) const {
    if (m_dateTimeStyle->currentIndex() >= 0)
        store.dateTimeStyle = m_dateTimeStyle->currentIndex();
    // The flag is the reverse of the first choice, just as load() reads it: the system's currency
    // checked stores false.
    store.useCustomCurrencySymbol = !m_currencyDisplay->firstChosen();
    store.sortByCharacterCodes = m_characterCodes->isChecked();
    store.defCurrencySymbol = m_defaultCurrency->currentText();
}

// The default currency only matters while contacts show their own currency.
void ContactsDataListPage::enableDefaultCurrency() {
    m_defaultCurrency->setEnabled(m_currencyDisplay->secondButton()->isChecked());
}
