#pragma once

#include <QRgb>

namespace ColourShift {

// Adds the amount to red, green and blue; a sum above 255 stops at 255, a sum below 0 wraps round
// (modulo 256). Alpha is kept.
QRgb shift(QRgb colour, int amount);

} // namespace ColourShift
