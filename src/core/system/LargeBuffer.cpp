#include "core/system/LargeBuffer.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

#if defined(__linux__)
#if !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23 // Linux 5.14; older systems refuse it, which only leaves the faults
#endif

// Makes the pages of [start, end) present and writable, a few megabytes at a time so that a stop
// is noticed soon. The contents are not touched: the filling thread may be writing there already.
void preparePages(std::uintptr_t start, std::uintptr_t end, const std::atomic<bool>& stop) {
    constexpr std::uintptr_t kStep = 4 * kHugePage;
    for (std::uintptr_t at = start; at < end && !stop.load(std::memory_order_relaxed); at += kStep)
        if (::madvise(reinterpret_cast<void*>(at), std::min(kStep, end - at), MADV_POPULATE_WRITE) != 0)
            return;
}
#endif

} // namespace

void LargeBuffer::reserve(qsizetype capacity, qsizetype expectedSize) {
    if (capacity <= m_buffer.capacity())
        return;
    stopPreparing(); // the buffer is about to move
    m_buffer.reserve(capacity);
#if defined(__linux__)
    // Only the part not yet written: its pages have not been touched, so the advice still counts.
    const auto from = reinterpret_cast<std::uintptr_t>(m_buffer.data() + m_buffer.size());
    const auto to = reinterpret_cast<std::uintptr_t>(m_buffer.data() + m_buffer.capacity());
    const std::uintptr_t start = (from + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = to & ~(kHugePage - 1);
    if (end <= start)
        return;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE); // advice only: failure is harmless
    const auto expectedEnd =
        reinterpret_cast<std::uintptr_t>(m_buffer.data() + std::min(expectedSize, m_buffer.capacity()));
    if (std::thread::hardware_concurrency() > 1 && expectedEnd > start) {
        m_stop = false;
        m_preparer = std::thread(preparePages, start, expectedEnd, std::cref(m_stop));
    }
#endif
}

void LargeBuffer::stopPreparing() {
    if (!m_preparer.joinable())
        return;
    m_stop = true;
    m_preparer.join();
}
