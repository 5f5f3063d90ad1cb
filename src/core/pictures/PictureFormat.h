#pragma once

#include <QByteArray>

#include <optional>

// What a picture's first bytes say it is, for naming a stored copy and for telling other programs.
namespace PictureFormat {

struct Format {
    const char* suffix;   // "png"
    const char* mimeType; // "image/png"
};

// JPEG, PNG, GIF or BMP; nothing for other bytes.
std::optional<Format> sniff(const QByteArray& bytes);

} // namespace PictureFormat
