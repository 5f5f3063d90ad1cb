#pragma once

#include <QSize>

// The sizes pictures are kept at: thumbnails fit 128 pixels, logos 200, and no picture may be
// larger than 2000 pixels on a side.
namespace ThumbnailRule {

constexpr int kThumbnailSide = 128;
constexpr int kLogoSide = 200;
constexpr int kLargestSide = 2000;

// A picture within `side` on both sides keeps its size; otherwise its longer side becomes `side` and
// the other one follows, rounded to the nearest integer with halves to the even neighbour.
QSize scaledSize(QSize picture, int side = kThumbnailSide);

bool isTooLarge(QSize picture);

} // namespace ThumbnailRule
