#pragma once

#include "core/shell/WindowSnapping.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// The snapping behaviour of a window (the main window, the image viewer): once the user has
// finished moving it, its edges snap to the work area's and it is held inside it, as the settings
// say. Window systems that do not let a program place its windows are left alone.
class WinMagnet : public QObject {
    Q_OBJECT
public:
    using RulesSource = std::function<WindowSnapping::Rules()>;
    WinMagnet(QWidget* window, RulesSource rules);

    // Applies the rules to the window's present place now.
    void snapNow();
    static bool windowSystemPlacesWindows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    RulesSource m_rules;
    QTimer m_settle; // the move is taken as finished when no move came for a moment
    bool m_placing = false;
};
