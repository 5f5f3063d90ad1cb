#include "core/pictures/PictureFormat.h"

namespace PictureFormat {

std::optional<Format> sniff(const QByteArray& bytes) {
    static constexpr struct {
        const char* magic;
        Format format;
    } kKnown[] = {{"\xFF\xD8", {"jpg", "image/jpeg"}},
                  {"\x89PNG", {"png", "image/png"}},
                  {"GIF8", {"gif", "image/gif"}},
                  {"BM", {"bmp", "image/bmp"}}};
    for (const auto& known : kKnown)
        if (bytes.startsWith(known.magic))
            return known.format;
    return std::nullopt;
}

} // namespace PictureFormat
