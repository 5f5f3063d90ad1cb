#pragma once

#include "core/settings/SettingsStore.h"

#include <QRect>

// Where the main window opens when no place was ever stored: about 70 percent of the desktop's free
// area, centred, never smaller than the window's own defaults (unless the desktop is smaller), with
// the panes shared so that the record card shows a page and the page list its twelve rows.
namespace FirstStartPlacement {

// `pageListHeight`: the height that shows the page list's caption and all its rows.
SettingsStore::ViewGeometry horizontalView(const QRect& available, int pageListHeight);

} // namespace FirstStartPlacement
