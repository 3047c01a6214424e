// The reverse-mortgage rate search at its worst: the advance jumps over the target by more than
// a dollar in one 0.001 step, so the search climbs in thousandths all the way to 1000 %.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/tools/calculators/rate_search.h"

namespace {

void BM_ReverseRateSearchWorstCase(benchmark::State& state) {
    long long steps = 0;
    for (auto _ : state) {
        const vh::RateSearchResult r = vh::searchReverseMortgageRate(10000000, 814406.28, 12);
        benchmark::DoNotOptimize(r.trial);
        steps = r.steps;
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ReverseRateSearchWorstCase)->Unit(benchmark::kMillisecond);

// One advance: the trial advance is the equity at every rate, a dollar beyond reach, so every
// one of the million trials is computed.
void BM_ReverseRateSearchOneAdvance(benchmark::State& state) {
    long long steps = 0;
    for (auto _ : state) {
        const vh::RateSearchResult r = vh::searchReverseMortgageRate(1000, 990, 1);
        benchmark::DoNotOptimize(r.trial);
        steps = r.steps;
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ReverseRateSearchOneAdvance)->Unit(benchmark::kMillisecond);

// A search that fits its target: 100,000 over 360 payments of $665.30 back to 7.000 %.
void BM_LevelRateSearch(benchmark::State& state) {
    for (auto _ : state) {
        const vh::RateSearchResult r = vh::searchLevelPaymentRate(100000, 665.30, 360, 12);
        benchmark::DoNotOptimize(r.trial);
    }
}
BENCHMARK(BM_LevelRateSearch)->Unit(benchmark::kMicrosecond);

// The cost of the power function alone over the same million rates, for comparison.
void BM_PowerOnly(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (long long k = 1; k <= 1000000; ++k) sum += std::pow(1.0 + k / 1000.0 / 1200.0, 12.0);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PowerOnly)->Unit(benchmark::kMillisecond);

}  // namespace
