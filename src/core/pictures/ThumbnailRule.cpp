/*
 * Integer arithmetic that shrinks a picture's size into a square with its proportions kept, and
 * the check against the largest side.
 */
#include "core/pictures/ThumbnailRule.h"

namespace ThumbnailRule {

namespace {

// numerator ÷ denominator rounded to the nearest integer, a half to the even neighbour.
int roundHalfEven(qint64 numerator, qint64 denominator) {
    const qint64 quotient = numerator / denominator;
    const qint64 twiceRest = 2 * (numerator % denominator);
    // Twice the rest is compared, so no fractions arise: 5 / 2 is a tie and stays at the even 2, 7
    // / 2 goes up to 4.
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 != 0))
        return static_cast<int>(quotient + 1);
    return static_cast<int>(quotient);
}

} // namespace

QSize scaledSize(QSize picture, int side) {
    const int width = picture.width();
    const int height = picture.height();
    if (width <= 0 || height <= 0 || (width <= side && height <= side))
        return picture;
    // Thin pictures keep at least one pixel: 2000 by 3 at side 128 gives 384 / 2000, which rounds
    // to 0 and becomes 1.
    if (width > height)
        return {side, std::max(1, roundHalfEven(qint64(height) * side, width))};
    return {std::max(1, roundHalfEven(qint64(width) * side, height)), side};
}

bool isTooLarge(QSize picture) {
    return picture.width() > kLargestSide || picture.height() > kLargestSide;
}

} // namespace ThumbnailRule
