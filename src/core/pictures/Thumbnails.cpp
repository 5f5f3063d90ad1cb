#include "core/pictures/Thumbnails.h"

#include "core/contacts/PictureStaging.h"
#include "core/pictures/AreaScaler.h"
#include "core/pictures/JpegCodec.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/ThumbnailRule.h"

#include <QDir>
#include <QSaveFile>

namespace Thumbnails {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace

QImage reduced(const QString& path, int side, QString* error) {
    // The file is read once: the header gives the size, the same bytes the picture.
    QByteArray bytes;
    QString reason;
    PictureFile::Probe probe;
    if (PictureFile::readFile(path, bytes, reason)) {
        probe = PictureFile::probeBytes(bytes, path);
        reason = probe.error;
    }
    if (!probe.ok()) {
        if (error)
            *error = reason;
        return {};
    }
    const QSize target = ThumbnailRule::scaledSize(probe.size, side);
    const PictureFile::Read picture = PictureFile::readBytes(bytes, path, target);
    if (!picture.ok()) {
        if (error)
            *error = picture.error;
        return {};
    }
    return AreaScaler::scaled(picture.image, target);
}

QString make(const QString& folder, const QString& storedName, QString* error) {
    const QDir dir(folder);
    const QImage thumbnail = reduced(dir.filePath(storedName), ThumbnailRule::kThumbnailSide, error);
    if (thumbnail.isNull())
        return {};
    const QByteArray jpeg = JpegCodec::encode(thumbnail, kQuality, error);
    const QString path = dir.filePath(PictureStaging::thumbnailName(storedName));
    if (jpeg.isEmpty() || !writeFile(path, jpeg, error))
        return {};
    return path;
}

} // namespace Thumbnails
