#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gCounting{false};
std::atomic<int64_t> gAllocations{0};

}  // namespace

// Out of line, so the compiler does not pair the inlined free with a new expression elsewhere.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace bench {

AllocationCount::AllocationCount() {
    gAllocations = 0;
    gCounting = true;
}

AllocationCount::~AllocationCount() {
    gCounting = false;
}

int64_t AllocationCount::count() const {
    return gAllocations.load();
}

}  // namespace bench
