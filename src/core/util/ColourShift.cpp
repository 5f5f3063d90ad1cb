/*
 * Shifts the three colour parts separately, each brought back into 0 to 255.
 */
#include "core/util/ColourShift.h"

namespace ColourShift {

namespace {

int shiftPart(int part, int amount) {
    // 64 bits keep the sum from overflowing: 250 + 10 stops at 255, while 5 - 10 gives -5 and
    // wraps to 251.
    const qint64 sum = qMin<qint64>(qint64(part) + amount, 255);
    return static_cast<int>(((sum % 256) + 256) % 256);
}

} // namespace

QRgb shift(QRgb colour, int amount) {
    return qRgba(shiftPart(qRed(colour), amount), shiftPart(qGreen(colour), amount), shiftPart(qBlue(colour), amount),
                 qAlpha(colour));
}

} // namespace ColourShift
