/*
 * Moves the main window between its two views and keeps the View menu in step with the panes.
 * Switching stores the live geometry under the view being left, flips the tag in the settings,
 * then applies the geometry stored for the other view. Splitter positions are kept as the pixel
 * size of the first pane, while folding is judged by that pane's share of the two. The record card
 * can be folded by the menu or by dragging, and both ways share m_detailsPosition, so it can
 * reopen where it was.
 */
#include "ui/shell/ViewLayout.h"

#include "core/shell/WindowSnapping.h"
#include "ui/resources/Icons.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/MainActions.h"
#include "ui/shell/MainPanes.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QTreeView>

namespace {

// Gives the first pane's part of both sizes, without the handle: 300 and 100 give 0.75. A splitter
// that has not been laid out gives 0.0, which callers take as not folded.
double upperShare(const QSplitter* splitter) {
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    return total > 0 ? double(sizes.value(0)) / total : 0.0;
}

} // namespace

ViewLayout::ViewLayout(QMainWindow* window, MainPanes& panes, MainActions& actions, SettingsStore& settings)
    : QObject(window), m_window(window), m_panes(panes), m_actions(actions), m_settings(settings) {
    connectViewItems();
}

void ViewLayout::connectViewItems() {
    connect(m_actions.switchView, &QAction::triggered, this, &ViewLayout::switchView);
    connect(m_actions.viewButton, &QAction::triggered, this, &ViewLayout::switchView);
    connect(m_actions.showSearchBar, &QAction::triggered, this, [this](bool on) { m_panes.searchBar->setVisible(on); });
    connect(m_actions.showMainToolbar, &QAction::triggered, this,
            [this](bool on) { m_panes.mainToolBar->setVisible(on); });
    connect(m_actions.showFolders, &QAction::triggered, this,
            [this](bool on) { m_panes.navigatorSplitter->setVisible(on); });
    // These react to triggered, which setChecked() does not emit, so the handlers can tick both
    // actions without calling themselves again.
    connect(m_actions.showDetails, &QAction::triggered, this, &ViewLayout::setDetailsShown);
    connect(m_actions.details, &QAction::triggered, this, &ViewLayout::setDetailsShown);
    // Too small a window would squeeze the first pane of a splitter to nothing, and that nothing would
    // be kept for the next start; only the second pane folds away, and only when the user drags it.
    for (QSplitter* splitter :
         {m_panes.mainSplitter, m_panes.navigatorSplitter, m_panes.pageListSplitter, m_panes.contactListSplitter})
        splitter->setCollapsible(0, false);
    foldWhenNearlyShut(m_panes.navigatorSplitter);
    foldWhenNearlyShut(m_panes.pageListSplitter);
    connect(m_panes.contactListSplitter, &QSplitter::splitterMoved, this, &ViewLayout::followDetailsSplitter);
}

// Finishes a drag that leaves the second pane only a sliver. With sizes 950 and 50 the share is
// 0.95, above 0.94, so the first pane gets all 1000; at 900 and 100 nothing happens.
void ViewLayout::foldWhenNearlyShut(QSplitter* splitter) {
    connect(splitter, &QSplitter::splitterMoved, this, [splitter] {
        if (upperShare(splitter) > kCollapseShare) {
            const QList<int> sizes = splitter->sizes();
            splitter->setSizes({sizes.value(0) + sizes.value(1), 0});
        }
    });
}

// Keeps both ticks and the remembered height in step with a drag. The height is stored only while
// the card counts as shown, so dragging it shut does not replace the last useful position with the
// folded one.
void ViewLayout::followDetailsSplitter() {
    const bool shown = upperShare(m_panes.contactListSplitter) < kDetailsShare;
    m_actions.showDetails->setChecked(shown);
    m_actions.details->setChecked(shown);
    if (shown)
        m_detailsPosition = splitterPosition(m_panes.contactListSplitter);
}

// Shows or folds the record card and sets both actions, since only one of them was clicked.
void ViewLayout::setDetailsShown(bool shown) {
    m_actions.showDetails->setChecked(shown);
    m_actions.details->setChecked(shown);
    QSplitter* splitter = m_panes.contactListSplitter;
    const QList<int> sizes = splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (shown) {
        // Until a height has been remembered in this object, the position stored for the current
        // view serves instead.
        int position = m_detailsPosition > 0 ? m_detailsPosition : m_settings.currentView().contactListSplitter;
        // A position that would leave the card folded is replaced by the middle: with a total of
        // 600 the limit is 576, so 580 becomes 300.
        if (total > 0 && position >= total * kDetailsShare)
            position = total / 2;
        setSplitterPosition(splitter, position);
    } else {
        // Hiding a card that is already folded must not overwrite the remembered height with the
        // full one.
        if (upperShare(splitter) < kDetailsShare)
            m_detailsPosition = splitterPosition(splitter);
        splitter->setSizes({total, 0});
    }
}

int ViewLayout::splitterPosition(const QSplitter* splitter) {
    return splitter->sizes().value(0);
}

// Gives the first pane the wanted pixels and the second the rest. Before the first layout the
// sizes add up to 0, so the splitter's own extent along its direction is used.
void ViewLayout::setSplitterPosition(QSplitter* splitter, int position) {
    const QList<int> sizes = splitter->sizes();
    int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        total = splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height();
    // The second pane gets at least 1, because QSplitter takes a size of 0 as collapsed; this also
    // prevents a negative size when the position exceeds the total.
    splitter->setSizes({position, qMax(total - position, 1)});
}

// Takes the first row's height for every row. A caption of 24, five rows of 20 and a frame of 1
// give 24 + 100 + 2 = 126; without a model or rows only the caption and frame count.
int ViewLayout::pageListFitHeight() const {
    const QTreeView* list = m_panes.pageListView;
    const int rows = list->model() ? list->model()->rowCount() : 0;
    const int rowHeight = rows > 0 ? list->sizeHintForRow(0) : 0;
    const int caption =
        std::max(m_panes.pageListCaption->minimumHeight(), m_panes.pageListCaption->sizeHint().height());
    return caption + rows * rowHeight + 2 * list->frameWidth();
}

SettingsStore::ViewGeometry ViewLayout::liveGeometry() const {
    // A first pane with no height (a splitter never laid out) keeps what was stored.
    auto position = [](const QSplitter* splitter, int stored) {
        const int shown = splitterPosition(splitter);
        return shown > 0 ? shown : stored;
    };
    const SettingsStore::ViewGeometry& stored = m_settings.currentView();
    SettingsStore::ViewGeometry g;
    // The size is without the window frame and the place is with it, which matches what resize()
    // and move() expect in applyView().
    g.clientWidth = m_window->width();
    g.clientHeight = m_window->height();
    g.left = m_window->x();
    g.top = m_window->y();
    g.mainSplitter = position(m_panes.mainSplitter, stored.mainSplitter);
    g.navigatorSplitter = position(m_panes.navigatorSplitter, stored.navigatorSplitter);
    g.pageListSplitter = position(m_panes.pageListSplitter, stored.pageListSplitter);
    g.contactListSplitter = position(m_panes.contactListSplitter, stored.contactListSplitter);
    return g;
}

void ViewLayout::rememberCurrentView() {
    m_settings.currentView() = liveGeometry();
}

// The order matters: the live geometry has to be stored before the tag changes, or it would land
// in the view being switched to.
void ViewLayout::switchView() {
    rememberCurrentView();
    m_settings.viewButtonTag = isVertical() ? SettingsStore::kHorizontalView : SettingsStore::kVerticalView;
    applyView();
}

// Activating the layout first gives the splitters their present extents; otherwise the positions
// would be shared out over sizes from before the window was resized.
void ViewLayout::applySplitterPositions() {
    if (QLayout* layout = m_window->layout())
        layout->activate();
    const SettingsStore::ViewGeometry& view = m_settings.currentView();
    setSplitterPosition(m_panes.mainSplitter, view.mainSplitter);
    setSplitterPosition(m_panes.navigatorSplitter, view.navigatorSplitter);
    setSplitterPosition(m_panes.pageListSplitter, view.pageListSplitter);
    setSplitterPosition(m_panes.contactListSplitter, view.contactListSplitter);
}

// Painting is held back until the end, so the steps between are not seen. Orientation is set
// before the positions because they are measured along it, and the window is moved before its
// screen is asked for, so the work area is that of the screen it lands on.
void ViewLayout::applyView() {
    m_window->setUpdatesEnabled(false);
    const bool vertical = isVertical();
    const SettingsStore::ViewGeometry& view = m_settings.currentView();
    m_panes.otherProgramsBar->setVisible(!vertical);
    // Picture and caption show the view that a click leads to, not the present one.
    const Icons::Name picture = vertical ? Icons::Name::HorizontalView : Icons::Name::VerticalView;
    const QString caption =
        vertical ? QStringLiteral("Switch to Horizontal Normal View") : QStringLiteral("Switch to Vertical Small View");
    m_actions.viewButton->setIcon(Icons::icon(picture));
    m_actions.switchView->setIcon(Icons::icon(picture));
    m_actions.switchView->setText(caption);
    m_actions.viewButton->setToolTip(QStringLiteral("Switch to vert or horiz view"));
    // A maximized window keeps its size and place; only its panes change.
    if (!m_window->isMaximized())
        m_window->resize(view.clientWidth, view.clientHeight);
    m_panes.pageListSplitter->setVisible(!vertical);
    m_panes.mainSplitter->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    applySplitterPositions();
    if (!m_window->isMaximized()) {
        m_window->move(view.left, view.top);
        if (const QScreen* screen = m_window->screen()) {
            const QRect inside = WindowSnapping::keepInside(m_window->frameGeometry(), screen->availableGeometry());
            // keepInside() works with the frame but resize() takes the size without it, so the
            // difference is subtracted: a frame of 816 x 639 around 800 x 600 takes off 16 x 39.
            const QSize frame = m_window->frameGeometry().size() - m_window->size();
            m_window->move(inside.topLeft());
            if (inside.size() != m_window->frameGeometry().size())
                m_window->resize(inside.size() - frame);
        }
    }
    m_window->setUpdatesEnabled(true);
}
