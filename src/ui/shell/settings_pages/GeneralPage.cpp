/*
 * Offers four check boxes and one two-way choice, and moves their state to and from a
 * SettingsStore. load() fills the controls and save() reads them back, so in between the controls
 * alone hold what the user changed. Both methods have to cover the same five fields, or a setting
 * would be shown but not kept.
 */
#include "ui/shell/settings_pages/GeneralPage.h"

#include "core/settings/SettingsStore.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"

#include <QCheckBox>
#include <QVBoxLayout>

// The page is the parent of the controls, so Qt deletes them with it and the member pointers need
// no delete.
GeneralPage::GeneralPage(QWidget* parent)
    : SettingsPage(parent), m_runAtStartUp(new QCheckBox(tr("Start Quorvin when I log in"), this)),
      m_onlyAllowOneInstance(new QCheckBox(tr("Only allow one Quorvin application to run"), this)),
      m_warnIfDeleting(new QCheckBox(tr("Confirm deletes"), this)),
      m_upcomingNotifications(new QCheckBox(tr("&Notify me of birthdays and dates on the day"), this)),
      m_browserMode(new ChoiceGroup(tr(" On launching a Website URL "), tr("Launch in a new browser window"),
                                    tr("Try to use the currently running browser"), this)) {
    // Object names make the controls reachable through findChild(), so renaming one can break a
    // lookup by name.
    m_runAtStartUp->setObjectName(QStringLiteral("runAtStartUp"));
    m_onlyAllowOneInstance->setObjectName(QStringLiteral("onlyAllowOneInstance"));
    m_warnIfDeleting->setObjectName(QStringLiteral("warnIfDeleting"));
    m_upcomingNotifications->setObjectName(QStringLiteral("upcomingNotifications"));
    m_browserMode->setObjectName(QStringLiteral("browserMode"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_runAtStartUp);
    layout->addWidget(m_onlyAllowOneInstance);
    layout->addWidget(m_warnIfDeleting);
    layout->addWidget(m_upcomingNotifications);
    layout->addSpacing(8);
    layout->addWidget(m_browserMode);
    // The stretch takes the spare height, which keeps the controls together at the top.
    layout->addStretch();
}

void GeneralPage::load(const SettingsStore& store) {
    m_runAtStartUp->setChecked(store.runAtStartUp);
    m_onlyAllowOneInstance->setChecked(store.onlyAllowOneInstance);
    m_warnIfDeleting->setChecked(store.warnIfDeleting);
    m_upcomingNotifications->setChecked(store.upcomingNotifications);
    // True picks the first text, the new browser window; false picks the running browser.
    m_browserMode->chooseFirst(store.launchInNewBrowserWindow);
}

void GeneralPage::save(SettingsStore& store) const {
    store.runAtStartUp = m_runAtStartUp->isChecked();
    store.onlyAllowOneInstance = m_onlyAllowOneInstance->isChecked();
    store.warnIfDeleting = m_warnIfDeleting->isChecked();
    store.upcomingNotifications = m_upcomingNotifications->isChecked();
    store.launchInNewBrowserWindow = m_browserMode->firstChosen();
}
