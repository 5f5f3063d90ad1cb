#pragma once

#include <QColor>

// Text colours chosen by the user (a folder's caption colour, for instance) are painted on white, on a
// selection and on grey; a pale yellow that looks fine in a dark theme vanishes on white. These rules
// keep the chosen hue and move its lightness only as far as the text needs to be read.
namespace ReadableColour {

// Contrast ratio of two colours as the web's accessibility guidelines measure it: 1 (same) to 21.
double contrast(const QColor& a, const QColor& b);

// The wanted colour, made lighter or darker (whichever needs the smaller change) until its contrast
// with the background reaches `minimum`; when neither direction reaches it, the one that comes closest.
QColor on(const QColor& background, const QColor& wanted, double minimum = 4.5);

} // namespace ReadableColour
