#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class ChoiceGroup;
class QCheckBox;
class QComboBox;

// "Contacts Data List": the date-and-time style, how money values show their currency, and how names
// are sorted.
class ContactsDataListPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit ContactsDataListPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    void enableDefaultCurrency();

    QComboBox* m_dateTimeStyle;
    ChoiceGroup* m_currencyDisplay;
    QComboBox* m_defaultCurrency;
    QCheckBox* m_characterCodes;
};
