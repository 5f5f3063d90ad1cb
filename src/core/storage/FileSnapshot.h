#pragma once

#include "core/storage/FileFingerprint.h"

#include <QByteArray>

#include <memory>
#include <optional>

// All of a file's bytes, read at once from an open descriptor, with the fingerprint of what was read.
struct FileSnapshot {
    std::shared_ptr<const QByteArray> bytes;
    FileFingerprint fingerprint;

    // nullopt with errno set when the file cannot be read.
    static std::optional<FileSnapshot> take(int fd);
};
