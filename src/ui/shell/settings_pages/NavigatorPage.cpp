/*
 * Presents three yes-or-no settings as pairs of spelled-out choices. In each pair the first text
 * stands for true, so load() and save() pass the stored flags through without negation.
 */
#include "ui/shell/settings_pages/NavigatorPage.h"

#include "core/settings/SettingsStore.h"
#include "ui/shell/settings_pages/ChoiceGroup.h"

#include <QVBoxLayout>

// The order of the two texts carries meaning: swapping them in a group would reverse the setting
// it stores, unless load() and save() were changed too.
NavigatorPage::NavigatorPage(QWidget* parent)
    : SettingsPage(parent),
      m_folderSorting(new ChoiceGroup(tr(" Folder Sorting "), tr("Automatically sort folders by name"),
                                      tr("Do not sort the folders"), this)),
      m_folderNames(new ChoiceGroup(tr(" Folder Names "), tr("Allow duplicate folder names in the tree"),
                                    tr("Do not allow the same folder names"), this)),
      m_scrolling(new ChoiceGroup(tr(" Navigator Automatic Folder Scrolling "),
                                  tr("Scroll the contents while dragging items"),
                                  tr("Don't scroll the contents automatically"), this)) {
    m_folderSorting->setObjectName(QStringLiteral("folderSorting"));
    m_folderNames->setObjectName(QStringLiteral("folderNames"));
    m_scrolling->setObjectName(QStringLiteral("navigatorScrolling"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_folderSorting);
    layout->addWidget(m_folderNames);
    layout->addWidget(m_scrolling);
    layout->addStretch();
}

void NavigatorPage::load(const SettingsStore& store) {
    m_folderSorting->chooseFirst(store.autoSortTree);
    // True means duplicates are allowed, so a stored false selects the second text, which forbids
    // them.
    m_folderNames->chooseFirst(store.canAllowDupTreeNames);
    m_scrolling->chooseFirst(store.autoScrollNavigatorOnDrag);
}

// Touches only the three fields that load() shows and leaves the rest of the store as it was.
void NavigatorPage::save(SettingsStore& store) const {
    store.autoSortTree = m_folderSorting->firstChosen();
    store.canAllowDupTreeNames = m_folderNames->firstChosen();
    store.autoScrollNavigatorOnDrag = m_scrolling->firstChosen();
}
