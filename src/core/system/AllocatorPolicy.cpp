#include "core/system/AllocatorPolicy.h"

#include <cstdlib> // defines __GLIBC__ on the C library that has mallopt

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace AllocatorPolicy {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // One arena, so that work done on another thread reuses the same freed memory.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // A large folder's records (tens of megabytes) would otherwise still be mapped afresh each time.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

} // namespace AllocatorPolicy
