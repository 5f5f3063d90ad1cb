#include "core/system/LargeBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

namespace LargeBuffer {

void reserve(QByteArray& buffer, qsizetype capacity) {
    if (capacity <= buffer.capacity())
        return;
    buffer.reserve(capacity);
#if defined(MADV_HUGEPAGE)
    // Only the part not yet written: the pages there have not been touched, so the advice still counts.
    constexpr std::uintptr_t kHuge = 2 * 1024 * 1024;
    const auto from = reinterpret_cast<std::uintptr_t>(buffer.data() + buffer.size());
    const auto to = reinterpret_cast<std::uintptr_t>(buffer.data() + buffer.capacity());
    const std::uintptr_t start = (from + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = to & ~(kHuge - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE); // advice only: failure is harmless
#endif
}

} // namespace LargeBuffer
