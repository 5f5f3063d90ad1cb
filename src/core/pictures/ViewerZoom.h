#pragma once

#include <QSize>

#include <optional>

// The image viewer's scale arithmetic.
namespace ViewerZoom {

constexpr int kFitMargin = 20;

// The scale that fits `picture` into `view` less the margin on each side; 1 for a picture without
// width or height.
double fitScale(QSize picture, QSize view);

// "In" adds a tenth while the scale is below 2000; "Out" takes one off while it is above 0.1.
double zoomedIn(double scale);
double zoomedOut(double scale);

// Dragging with the right button: a hundredth per pixel moved up; a scale outside 0.01 to 100 is
// not taken.
std::optional<double> dragged(double scale, int lastY, int newY);

} // namespace ViewerZoom
