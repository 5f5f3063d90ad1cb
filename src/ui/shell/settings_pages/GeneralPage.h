#pragma once

#include "ui/shell/settings_pages/SettingsPage.h"

class ChoiceGroup;
class QCheckBox;

// "General": start-up, single instance, delete confirmations, the notifications of today's birthdays
// and dates, and how web addresses are opened.
class GeneralPage final : public SettingsPage {
    Q_OBJECT
public:
    explicit GeneralPage(QWidget* parent = nullptr);
    void load(const SettingsStore& store) override;
    void save(SettingsStore& store) const override;

private:
    QCheckBox* m_runAtStartUp;
    QCheckBox* m_onlyAllowOneInstance;
    QCheckBox* m_warnIfDeleting;
    QCheckBox* m_upcomingNotifications;
    ChoiceGroup* m_browserMode;
};
