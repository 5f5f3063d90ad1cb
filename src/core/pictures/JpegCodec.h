#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// JPEG through libjpeg-turbo's TurboJPEG interface: the header's size, decoding (at a reduced scale
// when only a small picture is wanted) and encoding. Damaged data, including a file cut short, is
// an error with the library's reason, never a partial picture.
namespace JpegCodec {

struct Decoded {
    QImage image;      // RGB32; null on failure
    QString error;     // why it failed
    bool cmyk = false; // four-channel colours, which are left to another reader
};

bool looksLikeJpeg(const QByteArray& bytes);

// The picture's size from its header; an invalid size and the reason in *error when unreadable.
QSize headerSize(const QByteArray& bytes, QString* error);

// The whole picture, or, when `atLeast` is given, the smallest of the library's scaled decodings
// that still covers it on both sides.
Decoded decode(const QByteArray& bytes, QSize atLeast = {});

// An RGB32 picture as a baseline JPEG with 4:2:0 chroma at `quality` (0 to 100); empty on failure.
QByteArray encode(const QImage& picture, int quality, QString* error);

} // namespace JpegCodec
