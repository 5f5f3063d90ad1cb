#include "core/pictures/PictureFile.h"

#include "core/pictures/JpegCodec.h"
#include "core/pictures/SealedPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace PictureFile {

namespace {

// Larger than any picture that may be added, far below what would exhaust memory.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;
constexpr int kAllocationLimitMb = 256;

QString metafileReason() {
    return QStringLiteral("it is a metafile (EMF or WMF), which Quorvin cannot read on Linux; "
                          "please choose a PNG, JPEG, BMP or ICO picture");
}

// Qt's reader on the bytes, its format taken from the content, not the name.
class QtReader {
public:
    explicit QtReader(const QByteArray& bytes) : m_bytes(bytes), m_buffer(&m_bytes) {
        m_buffer.open(QIODevice::ReadOnly);
        m_reader.setDevice(&m_buffer);
        m_reader.setDecideFormatFromContent(true);
        m_reader.setAllocationLimit(kAllocationLimitMb);
    }
    QImageReader& reader() { return m_reader; }
    QString reason() {
        return m_reader.format().isEmpty() ? QStringLiteral("it is not a picture in a format Quorvin reads")
                                           : m_reader.errorString();
    }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QImageReader m_reader;
};

Read readWithQt(const QByteArray& bytes) {
    QtReader qt(bytes);
    Read result;
    if (!qt.reader().read(&result.image)) {
        result.image = QImage();
        result.error = qt.reason();
    }
    return result;
}

} // namespace

bool readFile(const QString& path, QByteArray& bytes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > kLargestFile) {
        error = QStringLiteral("the file is too large to be a picture");
        return false;
    }
    bytes = file.readAll();
    if (bytes.isEmpty()) {
        error = QStringLiteral("the file is empty");
        return false;
    }
    if (!SealedPicture::isSealed(bytes))
        return true;
    std::optional<QByteArray> plain = SealedPicture::open(bytes, &error);
    bytes = plain.value_or(QByteArray());
    return plain.has_value();
}

bool isMetafileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"emf" || suffix == u"wmf";
}

Probe probeBytes(const QByteArray& bytes, const QString& fileName) {
    Probe result;
    if (isMetafileName(fileName)) {
        result.error = metafileReason();
    } else if (JpegCodec::looksLikeJpeg(bytes)) {
        result.size = JpegCodec::headerSize(bytes, &result.error);
    } else {
        QtReader qt(bytes);
        result.size = qt.reader().size();
        if (!result.size.isValid())
            result.error = qt.reason();
    }
    if (result.error.isEmpty() && !result.ok())
        result.error = QStringLiteral("the picture has no size");
    return result;
}

Read readBytes(const QByteArray& bytes, const QString& fileName, QSize atLeast) {
    if (isMetafileName(fileName))
        return {QImage(), metafileReason()};
    if (!JpegCodec::looksLikeJpeg(bytes))
        return readWithQt(bytes);
    JpegCodec::Decoded decoded = JpegCodec::decode(bytes, atLeast);
    if (decoded.cmyk)
        return readWithQt(bytes);
    return {std::move(decoded.image), decoded.error};
}

Probe probe(const QString& path) {
    QByteArray bytes;
    Probe result;
    if (!readFile(path, bytes, result.error))
        return result;
    return probeBytes(bytes, path);
}

Read read(const QString& path, QSize atLeast) {
    QByteArray bytes;
    Read result;
    if (!readFile(path, bytes, result.error))
        return result;
    return readBytes(bytes, path, atLeast);
}

} // namespace PictureFile
