/*
 * Shows two either-or choices and copies them between the controls and a SettingsStore, load()
 * inward and save() outward.
 */
#include "ui/shell/settings_pages/MinimizingPage.h"

#include "core/settings/SettingsStore.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"

#include <QVBoxLayout>

MinimizingPage::MinimizingPage(QWidget* parent)
    : SettingsPage(parent), m_whereToMinimize(new ChoiceGroup(tr(" Where to Minimize "), tr("Minimize to taskbar"),
                                                              tr("Minimize to system tray"), this)),
      m_saving(new ChoiceGroup(tr(" Saving "), tr("Save current file on minimize"),
                               tr("Don't save current file on minimize"), this)) {
    m_whereToMinimize->setObjectName(QStringLiteral("whereToMinimize"));
    m_saving->setObjectName(QStringLiteral("minimizeSaving"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_whereToMinimize);
    layout->addWidget(m_saving);
    layout->addStretch();
}

void MinimizingPage::load(const SettingsStore& store) {
    // The first choice is the taskbar but the setting speaks of the tray, hence the negation:
    // minimizeToTray true gives chooseFirst(false), the tray.
    m_whereToMinimize->chooseFirst(!store.minimizeToTray);
    m_saving->chooseFirst(store.saveFileOnMinimize);
}

void MinimizingPage::save(SettingsStore& store) const {
    // Undoes the negation in load(); with only one of the two, opening and applying would flip the
    // setting.
    store.minimizeToTray = !m_whereToMinimize->firstChosen();
    store.saveFileOnMinimize = m_saving->firstChosen();
}
