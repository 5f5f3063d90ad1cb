#include "core/pictures/JpegCodec.h"

#include <turbojpeg.h>

#include <memory>

namespace JpegCodec {

namespace {

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// Warnings (a file cut short, bad data skipped) count as failures, and a hostile progressive file
// cannot make the decoder loop over thousands of scans.
constexpr int kDecodeFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

QString reason(tjhandle handle) {
    return QString::fromLocal8Bit(tjGetErrorStr2(handle)).trimmed();
}

struct Header {
    int width = 0;
    int height = 0;
    int colorspace = 0;
};

bool readHeader(tjhandle handle, const QByteArray& bytes, Header& header) {
    int subsampling = 0;
    return tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(bytes.constData()),
                               static_cast<unsigned long>(bytes.size()), &header.width, &header.height, &subsampling,
                               &header.colorspace) == 0;
}

// The scaled size that is smallest but still at least `atLeast` on both sides.
QSize scaledTarget(const Header& header, QSize atLeast) {
    QSize best(header.width, header.height);
    if (atLeast.isEmpty())
        return best;
    int count = 0;
    const tjscalingfactor* factors = tjGetScalingFactors(&count);
    for (int i = 0; factors && i < count; ++i) {
        const QSize size(TJSCALED(header.width, factors[i]), TJSCALED(header.height, factors[i]));
        if (size.width() >= atLeast.width() && size.height() >= atLeast.height() &&
            qint64(size.width()) * size.height() < qint64(best.width()) * best.height())
            best = size;
    }
    return best;
}

} // namespace

bool looksLikeJpeg(const QByteArray& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

QSize headerSize(const QByteArray& bytes, QString* error) {
    const Handle handle(tjInitDecompress());
    Header header;
    if (!handle || !readHeader(handle.get(), bytes, header)) {
        if (error)
            *error = handle ? reason(handle.get()) : QStringLiteral("the JPEG decoder could not start");
        return {};
    }
    return {header.width, header.height};
}

Decoded decode(const QByteArray& bytes, QSize atLeast) {
    Decoded result;
    const Handle handle(tjInitDecompress());
    Header header;
    if (!handle || !readHeader(handle.get(), bytes, header)) {
        result.error = handle ? reason(handle.get()) : QStringLiteral("the JPEG decoder could not start");
        return result;
    }
    if (header.colorspace == TJCS_CMYK || header.colorspace == TJCS_YCCK) {
        result.cmyk = true;
        result.error = QStringLiteral("CMYK colours");
        return result;
    }
    const QSize size = scaledTarget(header, atLeast);
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = QStringLiteral("the picture is too large to hold in memory");
        return result;
    }
    if (tjDecompress2(handle.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<unsigned long>(bytes.size()), image.bits(), size.width(),
                      static_cast<int>(image.bytesPerLine()), size.height(), TJPF_BGRX, kDecodeFlags) != 0) {
        result.error = reason(handle.get());
        return result;
    }
    result.image = std::move(image);
    return result;
}

QByteArray encode(const QImage& picture, int quality, QString* error) {
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const Handle handle(tjInitCompress());
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (!handle ||
        tjCompress2(handle.get(), pixels.constBits(), pixels.width(), static_cast<int>(pixels.bytesPerLine()),
                    pixels.height(), TJPF_BGRX, &buffer, &size, TJSAMP_420, quality, 0) != 0) {
        if (error)
            *error = handle ? reason(handle.get()) : QStringLiteral("the JPEG encoder could not start");
        tjFree(buffer);
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    tjFree(buffer);
    return bytes;
}

} // namespace JpegCodec
