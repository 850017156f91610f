#pragma once
// Counts heap allocations made through operator new while counting is on, so a benchmark can
// report how many its hot loop makes (there should be none).

#include <cstdint>

namespace bench {

class AllocationCount {
  public:
    // Starts counting from zero.
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // Allocations since construction.
    int64_t count() const;
};

}  // namespace bench
