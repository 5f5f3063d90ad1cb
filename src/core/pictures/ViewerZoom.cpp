/*
 * Works out the scale at which the viewer shows a picture: fitted to the window, stepped by a
 * tenth, or dragged.
 */
#include "core/pictures/ViewerZoom.h"

#include <cmath>

namespace ViewerZoom {

double fitScale(QSize picture, QSize view) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return 1.0;
    // The margin comes off once per dimension: a view 120 wide leaves room for 100.
    const int roomWidth = view.width() - kFitMargin;
    const int roomHeight = view.height() - kFitMargin;
    const double sx = double(roomWidth) / picture.width();
    const double sy = double(roomHeight) / picture.height();
    // The tighter side decides. The other is rounded to whole pixels and divided back: 3 by 7 in a
    // room of 100 by 100 gives w = 43 and the scale 43 / 3.
    if (sx >= sy) {
        const int w = static_cast<int>(std::lround(picture.width() * sy));
        return double(std::min(roomWidth, w)) / picture.width();
    }
    const int h = static_cast<int>(std::lround(picture.height() * sx));
    return double(std::min(roomHeight, h)) / picture.height();
}

double zoomedIn(double scale) {
    return scale < 2000 ? scale + 0.1 : scale;
}

double zoomedOut(double scale) {
    return scale > 0.1 ? scale - 0.1 : scale;
}

std::optional<double> dragged(double scale, int lastY, int newY) {
    // Upward movement lowers y, so going from 300 to 250 adds 0.5.
    const double next = scale + (lastY - newY) / 100.0;
    if (next < 0.01 || next > 100)
        return std::nullopt;
    return next;
}

} // namespace ViewerZoom
