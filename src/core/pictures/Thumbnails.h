#pragma once

#include <QImage>
#include <QString>

// Thumbnails of contact pictures: the picture reduced by the thumbnail rule with area averaging,
// written as a quality-40 JPEG under the thumbnail name beside the picture (sealed while a protected
// file is open).
namespace Thumbnails {

constexpr int kQuality = 40;

// The picture at `path` reduced to fit `side` pixels (unscaled when it already fits), on white.
// A null picture and the reason in *error when it cannot be read.
QImage reduced(const QString& path, int side, QString* error);

// MakeThumbnail: writes the thumbnail of the picture `storedName` in `folder`, replacing an older
// one. Returns the thumbnail's path, or "" with the reason in *error.
QString make(const QString& folder, const QString& storedName, QString* error);

} // namespace Thumbnails
