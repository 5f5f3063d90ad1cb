#pragma once

#include <QImage>
#include <QSize>

// Area-averaging (box) reduction: every target pixel is the mean of the source area it covers,
// partly covered source pixels counted by their share. Transparent parts end up on white, since the
// results are written as JPEG or BMP, which keep no transparency.
namespace AreaScaler {

// An RGB32 picture of `target` size; a target as large as the source copies it unscaled.
QImage scaled(const QImage& source, QSize target);

} // namespace AreaScaler
