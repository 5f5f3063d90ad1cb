#pragma once

// Folder blocks of a few megabytes are unpacked, packed and freed again at every folder switch and
// search. Left to its defaults the C allocator hands such blocks back to the system each time and
// every reuse pays for fresh pages, which costs more than the work itself on large files; keeping
// freed memory for reuse makes visiting every folder of a 500 MB file as fast as reading it.
namespace AllocatorPolicy {
void keepFreedMemoryForReuse();
}
