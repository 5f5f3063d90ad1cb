#include "core/shell/FirstStartPlacement.h"

#include <algorithm>

namespace {

constexpr double kShare = 0.7;
constexpr int kDefaultWidth = 632; // the horizontal view's own default size
constexpr int kDefaultHeight = 414;
constexpr int kBarsAndImages = 170; // menu, toolbar and status bars and the image pane below the page list

} // namespace

SettingsStore::ViewGeometry FirstStartPlacement::horizontalView(const QRect& available, int pageListHeight) {
    SettingsStore::ViewGeometry view;
    view.clientWidth = std::min(available.width(), std::max(kDefaultWidth, int(available.width() * kShare)));
    view.clientHeight = std::min(available.height(), std::max(kDefaultHeight, int(available.height() * kShare)));
    view.left = available.left() + (available.width() - view.clientWidth) / 2;
    view.top = available.top() + (available.height() - view.clientHeight) / 2;
    view.mainSplitter = std::max(192, view.clientWidth / 4);
    view.navigatorSplitter = view.clientHeight * 2 / 5;
    // Below the navigator, the page list takes what the bars and the image pane leave, at least a third.
    view.pageListSplitter = std::min(
        pageListHeight, std::max(view.clientHeight / 3, view.clientHeight - view.navigatorSplitter - kBarsAndImages));
    // The list takes a third of the height; the card the rest, enough for a page.
    view.contactListSplitter = std::max(148, view.clientHeight / 3);
    return view;
}
