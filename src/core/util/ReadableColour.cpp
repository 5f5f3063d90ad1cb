#include "core/util/ReadableColour.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double channel(double value) {
    const double v = value;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor withLightness(const QColor& colour, int lightness) {
    const QColor hsl = colour.toHsl();
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), std::clamp(lightness, 0, 255), colour.alpha()).toRgb();
}

// The first lightness from the wanted one towards `end` that reads; none when even `end` does not.
std::optional<QColor> walk(const QColor& background, const QColor& wanted, int end, double minimum) {
    const int start = wanted.toHsl().lightness();
    const int step = end > start ? 1 : -1;
    for (int lightness = start; lightness != end + step; lightness += step) {
        const QColor candidate = withLightness(wanted, lightness);
        if (ReadableColour::contrast(background, candidate) >= minimum)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

double ReadableColour::contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour::on(const QColor& background, const QColor& wanted, double minimum) {
    if (contrast(background, wanted) >= minimum)
        return wanted;
    const std::optional<QColor> darker = walk(background, wanted, 0, minimum);
    const std::optional<QColor> lighter = walk(background, wanted, 255, minimum);
    const int from = wanted.toHsl().lightness();
    auto change = [from](const QColor& c) { return std::abs(c.toHsl().lightness() - from); };
    if (darker && lighter)
        return change(*darker) <= change(*lighter) ? *darker : *lighter;
    if (darker || lighter)
        return darker ? *darker : *lighter;
    const QColor black = withLightness(wanted, 0);
    const QColor white = withLightness(wanted, 255);
    return contrast(background, black) >= contrast(background, white) ? black : white;
}
