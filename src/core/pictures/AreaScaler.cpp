#include "core/pictures/AreaScaler.h"

#include <vector>

namespace AreaScaler {

namespace {

// The source pixels one target pixel covers along one axis, with the share of each.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spansFor(int sourceLength, int targetLength) {
    std::vector<Span> spans(static_cast<size_t>(targetLength));
    const double step = double(sourceLength) / targetLength;
    for (int t = 0; t < targetLength; ++t) {
        const double from = t * step;
        const double to = std::min(double(sourceLength), (t + 1) * step);
        Span& span = spans[static_cast<size_t>(t)];
        span.first = static_cast<int>(from);
        for (int s = span.first; s < to; ++s) {
            const double covered = std::min(to, s + 1.0) - std::max(from, double(s));
            span.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return spans;
}

// One source row reduced across: premultiplied B, G, R, A per target pixel. `opaque` is OR-ed into
// each pixel, so that RGB32 pixels count as opaque whatever their unused byte holds.
void reduceRow(const QRgb* row, const std::vector<Span>& columns, QRgb opaque, float* out) {
    for (const Span& span : columns) {
        float b = 0, g = 0, r = 0, a = 0;
        const QRgb* pixel = row + span.first;
        for (float w : span.weights) {
            const QRgb p = *pixel++ | opaque;
            b += w * float(qBlue(p));
            g += w * float(qGreen(p));
            r += w * float(qRed(p));
            a += w * float(qAlpha(p));
        }
        *out++ = b;
        *out++ = g;
        *out++ = r;
        *out++ = a;
    }
}

int channel(float premultiplied, float alpha) {
    // Over white: the colour plus what the missing coverage lets through.
    return std::clamp(static_cast<int>(premultiplied + (255.0f - alpha) + 0.5f), 0, 255);
}

} // namespace

QImage scaled(const QImage& source, QSize target) {
    if (source.isNull() || target.isEmpty())
        return {};
    // Opaque RGB32 pixels already are premultiplied; only other formats need a converted copy.
    const bool rgb32 = source.format() == QImage::Format_RGB32;
    const QImage pixels = rgb32 || source.format() == QImage::Format_ARGB32_Premultiplied
                              ? source
                              : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb opaque = rgb32 ? 0xff000000u : 0u;
    const int targetWidth = std::min(target.width(), pixels.width());
    const int targetHeight = std::min(target.height(), pixels.height());
    const std::vector<Span> columns = spansFor(pixels.width(), targetWidth);
    const std::vector<Span> rows = spansFor(pixels.height(), targetHeight);
    std::vector<float> reduced(static_cast<size_t>(targetWidth) * 4);
    std::vector<float> sum(reduced.size());
    QImage result(targetWidth, targetHeight, QImage::Format_RGB32);
    for (int y = 0; y < targetHeight; ++y) {
        const Span& span = rows[static_cast<size_t>(y)];
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (size_t i = 0; i < span.weights.size(); ++i) {
            reduceRow(reinterpret_cast<const QRgb*>(pixels.constScanLine(span.first + int(i))), columns, opaque,
                      reduced.data());
            const float w = span.weights[i];
            for (size_t k = 0; k < sum.size(); ++k)
                sum[k] += w * reduced[k];
        }
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < targetWidth; ++x) {
            const float* p = &sum[static_cast<size_t>(x) * 4];
            line[x] = qRgb(channel(p[2], p[3]), channel(p[1], p[3]), channel(p[0], p[3]));
        }
    }
    return result;
}

} // namespace AreaScaler
