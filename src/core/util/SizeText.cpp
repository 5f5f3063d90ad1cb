#include "core/util/SizeText.h"

namespace SizeText {

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = 1024 * kKilobyte;
constexpr qint64 kGigabyte = 1024 * kMegabyte;

QString withUnit(qint64 count, const char* unit) {
    return QString::number(count) + QLatin1String(unit);
}

} // namespace

QString fromByteCount(qint64 bytes) {
    if (bytes < 0)
        return {};
    if (bytes < kKilobyte)
        return withUnit(bytes, " b");
    if (bytes < kMegabyte)
        return withUnit(bytes / kKilobyte, " kb");
    if (bytes < kGigabyte)
        return withUnit(bytes / kMegabyte, " MB");
    return withUnit(bytes / kGigabyte, " GB");
}

} // namespace SizeText
