#include "ui/shell/settings_pages/ToolbarsPage.h"

#include <QCheckBox>
#include <QVBoxLayout>

ToolbarsPage::ToolbarsPage(QWidget* parent)
    : QWidget(parent), m_mainToolbar(new QCheckBox(tr("Show Main Toolbar"), this)),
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

void ToolbarsPage::load(const ShownBars& bars) {
    m_mainToolbar->setChecked(bars.mainToolbar);
    m_navigatorBar->setChecked(bars.navigatorBar);
    m_contactListBar->setChecked(bars.contactListBar);
    m_searchBar->setChecked(bars.searchBar);
}

ShownBars ToolbarsPage::shownBars() const {
    return {m_mainToolbar->isChecked(), m_navigatorBar->isChecked(), m_contactListBar->isChecked(),
            m_searchBar->isChecked()};
}
