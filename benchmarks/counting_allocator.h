#pragma once
// The bytes the program holds through operator new, counted by the benchmarks' own operator new
// and delete (counting_allocator.cpp, linked into both benchmark programs).

#include <cstddef>

namespace vh::bench {

// Bytes held now.
std::size_t heapBytes();
// The most held since the last resetHeapPeak().
std::size_t heapPeakBytes();
void resetHeapPeak();

}  // namespace vh::bench
