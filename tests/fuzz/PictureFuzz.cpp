#include "PictureFuzz.h"

#include "core/pictures/AreaScaler.h"
#include "core/pictures/PictureFile.h"
#include "core/pictures/ThumbnailRule.h"

#include <QByteArray>
#include <QString>

int fuzzPicture(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The name decides nothing but the metafile refusal; every format is found from the content.
    const QString name = QStringLiteral("input.pic");
    const PictureFile::Probe probe = PictureFile::probeBytes(bytes, name);
    if (!probe.ok() || ThumbnailRule::isTooLarge(probe.size))
        return 0;
    const QSize target = ThumbnailRule::scaledSize(probe.size);
    const PictureFile::Read picture = PictureFile::readBytes(bytes, name, target);
    if (picture.ok())
        AreaScaler::scaled(picture.image, target);
    return 0;
}
