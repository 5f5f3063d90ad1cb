#pragma once

#include <QImage>
#include <QSize>

// The pictures the card view shows without a picture file: the two built-in pictures of the empty
// cards and the placeholder box of a picture that cannot be shown.
namespace EmptyCardPictures {

// "res:j1.jpg", 166 x 122: a magnifying glass over a faded card (nothing selected).
const QImage& j1();
// "res:j2.jpg", 122 x 104: a magnifying glass alone (no contacts in the folder).
const QImage& j2();
// The built-in picture 1 or 2; a null image for any other number.
QImage builtIn(int number);

// A box of the tag's size: see-through, with a dotted line along its border. A size without width or
// height gives a single see-through pixel, which shows as nothing.
QImage placeholder(const QSize& size);

} // namespace EmptyCardPictures
