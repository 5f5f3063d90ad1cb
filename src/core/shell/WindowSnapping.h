#pragma once

#include <QRect>

// The snapping window rules: edges within the threshold jump to the work area's edges, and the
// window can be held inside the work area. Pure, so the rules are tested without a window system.
namespace WindowSnapping {

struct Rules {
    bool snapToDesk = true;
    int threshold = 8;
    bool keepInside = false;
};

// The place a window proposed at `proposed` should take. Comparisons are strict: an edge exactly
// `threshold` pixels away stays where it is.
QRect place(const QRect& proposed, const QRect& workArea, const Rules& rules);

// Shrinks the window to the work area if needed and moves it back inside (after a view change).
QRect keepInside(const QRect& window, const QRect& workArea);

} // namespace WindowSnapping
