#pragma once

#include "core/settings/SettingsStore.h"

#include <QObject>

class QMainWindow;
class QSplitter;
struct MainActions;
struct MainPanes;

// The two views of the main window (horizontal normal and vertical small), each with its remembered
// client size, place and four splitter positions; the show/hide items of the View menu; and the
// folding of panes dragged nearly shut.
class ViewLayout : public QObject {
    Q_OBJECT
public:
    ViewLayout(QMainWindow* window, MainPanes& panes, MainActions& actions, SettingsStore& settings);

    bool isVertical() const { return m_settings.viewButtonTag == SettingsStore::kVerticalView; }
    // Remembers the current view, flips the view and applies it.
    void switchView();
    // Applies the current view: its size (unless maximized), splitter direction and positions, the
    // panes it shows, its place; then keeps the window inside the work area.
    void applyView();
    // Takes the live size, place and splitter positions into the current view's remembered values.
    void rememberCurrentView();
    // Sets the four splitters to the current view's positions.
    void applySplitterPositions();
    SettingsStore::ViewGeometry liveGeometry() const;
    // The page list pane's height that shows its caption and every row.
    int pageListFitHeight() const;

    static int splitterPosition(const QSplitter* splitter);
    static void setSplitterPosition(QSplitter* splitter, int position);

    // The lower pane folds when the upper one takes more than this share.
    static constexpr double kCollapseShare = 0.94;
    // "Show item details" is ticked while the list takes less than this share.
    static constexpr double kDetailsShare = 0.96;

private:
    void connectViewItems();
    void foldWhenNearlyShut(QSplitter* splitter);
    void followDetailsSplitter();
    void setDetailsShown(bool shown);

    QMainWindow* m_window;
    MainPanes& m_panes;
    MainActions& m_actions;
    SettingsStore& m_settings;
    int m_detailsPosition = 0; // the list's height before the record card was folded
};
