// operator new and delete counting the bytes held (their usable size, as malloc gives it) and
// the peak, for the benchmarks' memory counters.

#include "benchmarks/counting_allocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// held is the usable size of every block these operators currently hold; peak is the highest value
// held has reached since the last resetHeapPeak, or since start.
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

// The block's usable size, which may exceed the request, is added to held. The loop raises peak
// only while now is above it: a failed compare_exchange_weak reloads top, so if another thread has
// already set a higher peak, the loop ends.
void* take(void* p) {
    if (p == nullptr) return nullptr;
    const std::size_t now = held.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t top = peak.load(std::memory_order_relaxed);
    while (now > top && !peak.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
    }
    return p;
}

// Subtracts the same usable size that take added, so held returns to its value before the
// allocation.
void give(void* p) noexcept {
    if (p == nullptr) return;
    held.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

// A size of 0 is asked as 1 so that malloc gives a real block rather than a possible null, which
// would throw bad_alloc here.
void* allocate(std::size_t size) {
    void* p = take(std::malloc(size == 0 ? 1 : size));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a whole multiple of the alignment, so the size is rounded
    // up: 100 bytes at 64 gives (100 + 63) / 64 * 64 = 128.
    void* p = take(std::aligned_alloc(a, (size + a - 1) / a * a));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace vh::bench {

std::size_t heapBytes() { return held.load(); }
std::size_t heapPeakBytes() { return peak.load(); }
// After this call, peak reports the highest held from this point on, starting from the current
// held rather than from zero.
void resetHeapPeak() { peak.store(held.load()); }

}  // namespace vh::bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(std::malloc(size == 0 ? 1 : size)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(std::malloc(size == 0 ? 1 : size)); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
// Every delete form drops the size and alignment and frees through give, because free releases
// blocks from both malloc and aligned_alloc.
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, std::align_val_t) noexcept { give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { give(p); }
