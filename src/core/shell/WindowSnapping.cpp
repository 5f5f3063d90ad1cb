#include "core/shell/WindowSnapping.h"

#include <algorithm>

// Every edge is compared with the work area's own edges (its right edge being left + width), so a
// work area that does not start at the screen's corner, such as a second screen or one below a top
// panel, snaps and holds the window where it is seen.
namespace WindowSnapping {

namespace {

bool near(int value, int target, int threshold) {
    return -threshold < value - target && value - target < threshold;
}

} // namespace

QRect place(const QRect& proposed, const QRect& workArea, const Rules& rules) {
    int x = proposed.x();
    int y = proposed.y();
    const int w = proposed.width();
    const int h = proposed.height();
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    if (rules.snapToDesk) {
        const int t = rules.threshold;
        const int px = x;
        const int py = y;
        if (near(px, workArea.x(), t))
            x = workArea.x();
        if (near(py, workArea.y(), t))
            y = workArea.y();
        if (near(px + w, right, t))
            x = right - w;
        if (near(py + h, bottom, t))
            y = bottom - h;
    }
    if (rules.keepInside) {
        const int px = x;
        const int py = y;
        x = std::max(x, workArea.x());
        y = std::max(y, workArea.y());
        if (right < px + w)
            x = right - w;
        if (bottom < py + h)
            y = bottom - h;
    }
    return {x, y, w, h};
}

QRect keepInside(const QRect& window, const QRect& workArea) {
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    const int h = std::min(window.height(), workArea.height());
    const int w = std::min(window.width(), workArea.width());
    int top = std::max(window.y(), workArea.y());
    int left = std::max(window.x(), workArea.x());
    if (top + h > bottom)
        top = bottom - h;
    if (left + w > right)
        left = right - w;
    return {left, top, w, h};
}

} // namespace WindowSnapping
