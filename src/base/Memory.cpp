/*
 * Tunes glibc's allocator; with another C library both functions do nothing.
 */
#include "base/Memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void keepAllocatorLean() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_ARENA_MAX, 2);
#endif
}
