#pragma once

#include <QString>

namespace FolderPath {

// True when the path names an existing folder (a file of that name does not count).
bool exists(const QString& path);

// Creates the folder and every missing folder above it. True when the folder exists afterwards;
// an empty path counts as done.
bool create(const QString& path);

} // namespace FolderPath
