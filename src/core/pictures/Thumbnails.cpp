/*
 * Turns a stored picture into a smaller one in memory, and for thumbnails into a JPEG file beside
 * it. The bytes are read once, probed for their size, decoded with the target in view and then
 * averaged down. The first step that fails ends the work with an empty result.
 */
#include "core/pictures/Thumbnails.h"

#include "core/contacts/PictureStaging.h"
#include "core/pictures/AreaScaler.h"
#include "core/pictures/JpegCodec.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/SealedPicture.h"
#include "core/pictures/ThumbnailRule.h"

#include <QDir>

namespace Thumbnails {

QImage reduced(const QString& path, int side, QString* error) {
    // The file is read once: the header gives the size, the same bytes the picture.
    QByteArray bytes;
    QString reason;
    PictureFile::Probe probe;
    if (PictureFile::readFile(path, bytes, reason)) {
        probe = PictureFile::probeBytes(bytes, path);
        reason = probe.error;
    }
    // After a failed read the probe is still the default one, which must not count as ok; `reason`
    // then holds the read's own message.
    if (!probe.ok()) {
        if (error)
            *error = reason;
        return {};
    }
    // The target comes from the header alone, so the decoder can be told it; the scaler at the end
    // is given the same size.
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
    if (jpeg.isEmpty())
        return {};
    const QString path = dir.filePath(PictureStaging::thumbnailName(storedName));
    // The store answers with the failure in words, so an empty string means it was written.
    if (const QString failed = SealedPicture::store(path, jpeg); !failed.isEmpty()) {
        if (error)
            *error = failed;
        return {};
    }
    return path;
}

} // namespace Thumbnails
