// Feeds arbitrary bytes to the folder clipboard reader: it must end with no error or one of the two
// corruption messages, never read outside its data, never crash.
#include "core/clipboard/FolderClipboard.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const FolderClipboard::ReadResult read = FolderClipboard::read(bytes);
    if (!read.error.isEmpty() && read.error != FolderClipboard::anchorMissingText() &&
        read.error != FolderClipboard::unexpectedDataText())
        std::abort();
    return 0;
}
