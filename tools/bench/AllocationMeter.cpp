/*
 * Replaces the global new and delete so that they keep two shared totals, the bytes in use and
 * their peak. The forms of new end in allocate or allocateAligned and those of delete in released,
 * which measure a block alike. A meter holds no data of its own: it resets the totals and switches
 * the counting on and off, so two meters must not overlap.
 */
#include "bench/AllocationMeter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

// The program's own operator new and delete: plain malloc and free, which also keep an account of the bytes in use
// while a meter is armed. Unarmed they cost one relaxed load.

namespace {

std::atomic<bool> armed = false;
std::atomic<long long> live = 0;
std::atomic<long long> peak = 0;

void counted(void* block) {
    if (!block || !armed.load(std::memory_order_relaxed)) return;
    // fetch_add returns the total from before, so the size is added again to get the new one. The
    // usable size, which can exceed the request, is also what released can read back later.
    const long long now = live.fetch_add(static_cast<long long>(malloc_usable_size(block))) +
                          static_cast<long long>(malloc_usable_size(block));
    long long seen = peak.load(std::memory_order_relaxed);
    // A failed exchange loads the current peak into seen, so the loop ends once this total is
    // stored or another thread's is at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void released(void* block) {
    // The size must be read before the block is freed. Blocks taken before arming are subtracted
    // too, so the total can fall below zero.
    if (block && armed.load(std::memory_order_relaxed)) live -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void* allocate(std::size_t bytes) {
    // malloc may answer zero bytes with null, which would pass for a lack of memory.
    void* block = std::malloc(bytes ? bytes : 1);
    if (!block) throw std::bad_alloc();
    counted(block);
    return block;
}

void* allocateAligned(std::size_t bytes, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment: 100 bytes at 64 become 128.
    void* block = std::aligned_alloc(align, (bytes + align - 1) / align * align);
    if (!block) throw std::bad_alloc();
    counted(block);
    return block;
}

}  // namespace

void* operator new(std::size_t bytes) {
    return allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept {
    return operator new(bytes, tag);
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return allocateAligned(bytes, alignment);
}
void* operator new[](std::size_t bytes, std::align_val_t alignment) {
    return allocateAligned(bytes, alignment);
}
void operator delete(void* block) noexcept {
    released(block);
}
void operator delete[](void* block) noexcept {
    released(block);
}
void operator delete(void* block, std::size_t) noexcept {
    released(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    released(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    released(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    released(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    released(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    released(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    released(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    released(block);
}

namespace bench {

AllocationMeter::AllocationMeter() {
    live = 0;
    peak = 0;
    // Comes last, so that counting starts with both totals at zero.
    armed = true;
}

AllocationMeter::~AllocationMeter() {
    armed = false;
}

std::size_t AllocationMeter::peakBytes() const {
    return static_cast<std::size_t>(std::max(0LL, peak.load()));
}

long long AllocationMeter::heldBytes() const {
    return live.load();
}

}  // namespace bench
