#pragma once
// Counts a benchmark program's heap allocations by replacing the global operator new and
// delete: include it in the program's one source file. Allocations made by a library through
// its own allocator hook can be counted with `countHeapAllocation()`.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long> heapAllocationCount{0};

inline void countHeapAllocation() { heapAllocationCount.fetch_add(1, std::memory_order_relaxed); }
inline long heapAllocations() { return heapAllocationCount.load(std::memory_order_relaxed); }

}  // namespace bench

// GCC takes the replacement pair below for a mismatched one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  bench::countHeapAllocation();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
