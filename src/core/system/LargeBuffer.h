#pragma once

#include <QByteArray>

// A byte buffer about to be filled with hundreds of megabytes (a folder's block during an import):
// room for the size expected is reserved at once and, where the system offers them, backed by huge
// pages, so filling it does not stop at a page fault every four kilobytes.
namespace LargeBuffer {

void reserve(QByteArray& buffer, qsizetype capacity);

} // namespace LargeBuffer
