/*
 * Maps four check boxes one to one onto the visibility flags of a SettingsStore. Ticking a box
 * changes nothing outside the page; the new state leaves it only when save() is called.
 */
#include "ui/shell/settings_pages/ToolbarsPage.h"

#include "core/settings/SettingsStore.h"

#include <QCheckBox>
#include <QVBoxLayout>

// The boxes are independent of each other, so any combination can be chosen, including none.
ToolbarsPage::ToolbarsPage(QWidget* parent)
    : SettingsPage(parent), m_mainToolbar(new QCheckBox(tr("Show Main Toolbar"), this)),
      m_navigatorBar(new QCheckBox(tr("Show Navigator toolbar"), this)),
      m_contactListBar(new QCheckBox(tr("Show Contacts Data List toolbar"), this)),
      m_searchBar(new QCheckBox(tr("Show Contacts Search Bar"), this)) {
    m_mainToolbar->setObjectName(QStringLiteral("showMainToolbar"));
    m_navigatorBar->setObjectName(QStringLiteral("showNavigatorBar"));
    m_contactListBar->setObjectName(QStringLiteral("showContactListBar"));
    m_searchBar->setObjectName(QStringLiteral("showSearchBar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_mainToolbar);
    layout->addWidget(m_navigatorBar);
    layout->addWidget(m_contactListBar);
    layout->addWidget(m_searchBar);
    layout->addStretch();
}

// Replaces whatever is ticked, so loading again drops changes that were not saved.
void ToolbarsPage::load(const SettingsStore& store) {
    m_mainToolbar->setChecked(store.showMainToolbar);
    m_navigatorBar->setChecked(store.showNavigatorToolbar);
    m_contactListBar->setChecked(store.showContactListToolbar);
    m_searchBar->setChecked(store.showSearchBar);
}

// A new bar needs its line here and in load(); with only this one, its box would overwrite the
// stored flag with its unticked starting state.
void ToolbarsPage::save(SettingsStore& store) const {
    store.showMainToolbar = m_mainToolbar->isChecked();
    store.showNavigatorToolbar = m_navigatorBar->isChecked();
    store.showContactListToolbar = m_contactListBar->isChecked();
    store.showSearchBar = m_searchBar->isChecked();
}
