#pragma once
// The memory a benchmark takes at its peak: the bytes held through operator new above what was
// held when the measurement started (the benchmarks count them, counting_allocator.h), and the
// growth of the resident set's high-water mark (which also sees what Qt takes with malloc;
// Linux resets the mark through /proc/self/clear_refs, after the allocator gave back what it
// could).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "benchmarks/counting_allocator.h"

namespace vh::bench {

class PeakMemory {
public:
    PeakMemory() {
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        rssStart_ = statusKb("VmRSS:");
        heapStart_ = heapBytes();
        resetHeapPeak();
    }

    // Counters: heap_peak_MB and heap_B_per_payment, the bytes held at the peak above the start,
    // in all and per payment of the loan; rss_peak_MB, the resident set's growth at its peak.
    void report(benchmark::State& state, long payments) const {
        const double heap = static_cast<double>(heapPeakBytes() - heapStart_);
        state.counters["heap_peak_MB"] = heap / (1024.0 * 1024.0);
        state.counters["rss_peak_MB"] = static_cast<double>(statusKb("VmHWM:") - rssStart_) / 1024.0;
        state.counters["payments"] = static_cast<double>(payments);
        if (payments > 0) state.counters["heap_B_per_payment"] = heap / static_cast<double>(payments);
        state.SetComplexityN(payments);
    }

private:
    static long statusKb(const std::string& key) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
        return 0;
    }

    long rssStart_ = 0;
    std::size_t heapStart_ = 0;
};

}  // namespace vh::bench
