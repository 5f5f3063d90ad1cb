/*
 * Carries the shown or hidden state of four window bars between the settings store and the
 * widgets. apply() puts the store's flags on the screen, and take() reads the widgets back
 * whenever settingsStoring is emitted, so a bar shown or hidden since the last apply() still
 * reaches the store.
 */
#include "ui/shell/MainBars.h"

#include "core/settings/SettingsStore.h"
#include "ui/common/ShellEvents.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QAction>
#include <QToolBar>

MainBars::MainBars(MainPanes& panes, MainActions& actions, ShellEvents& events, QObject* parent)
    : QObject(parent), m_panes(panes), m_actions(actions) {
    connect(&events, &ShellEvents::settingsStoring, this, &MainBars::take);
}

void MainBars::apply(const SettingsStore& store) {
    m_panes.mainToolBar->setVisible(store.showMainToolbar);
    // Set by hand because this is a separate action: hiding the toolbar does not change its check
    // mark.
    m_actions.showMainToolbar->setChecked(store.showMainToolbar);
    m_panes.navigatorCaption->setVisible(store.showNavigatorToolbar);
    m_panes.contactListCaption->setVisible(store.showContactListToolbar);
    m_panes.searchBar->setVisible(store.showSearchBar);
    m_actions.showSearchBar->setChecked(store.showSearchBar);
}

// isHidden() rather than isVisible(): a bar of a minimized or not yet shown window is still chosen.
void MainBars::take(SettingsStore& store) const {
    store.showMainToolbar = !m_panes.mainToolBar->isHidden();
    store.showNavigatorToolbar = !m_panes.navigatorCaption->isHidden();
    store.showContactListToolbar = !m_panes.contactListCaption->isHidden();
    store.showSearchBar = !m_panes.searchBar->isHidden();
}
