// The Calculators window through its real widgets: opening it from the main window, and one
// Calculate with the slowest rate searches. Goal: one frame (16 ms) each.

#include <benchmark/benchmark.h>

#include "tests/gui/support/calculators_harness.h"
#include "tests/gui/support/ui_harness.h"

namespace {

void BM_OpenCalculators(benchmark::State& state) {
    vh::test::UiHarness h;
    for (auto _ : state) {
        h.window->showCalculators();
        state.PauseTiming();
        h.window->closeToolWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

// Types the known fields of a rate search, then presses Calculate; the search finds no rate, so
// the rate stays empty for the next press.
void reverseSearch(benchmark::State& state, const char* equity, const char* months, const char* advance) {
    vh::test::CalculatorsHarness c;
    c.choose("optRM");
    c.choose("OptionMonth");
    c.type("P", equity);
    c.type("Y", months);
    c.type("M", advance);
    auto* calculate = c.find<QPushButton>("cmdCal");
    for (auto _ : state) {
        calculate->click();
        if (!c.text("R").isEmpty()) state.SkipWithError("the search found a rate");
    }
}

// One advance: the trial is the equity at every rate, so each of the million rates is tried.
void BM_CalculateReverseSearchOneAdvance(benchmark::State& state) { reverseSearch(state, "1000", "1", "990"); }

// A step of 0.001 jumps over the target: the search climbs in thousandths to 1000 %.
void BM_CalculateReverseSearchJumpsOver(benchmark::State& state) {
    reverseSearch(state, "10000000", "12", "814406.28");
}

void BM_CalculateLevelRateSearch(benchmark::State& state) {
    vh::test::CalculatorsHarness c;
    c.type("P", "100000");
    c.type("Y", "30");
    c.type("M", "665.30");
    auto* calculate = c.find<QPushButton>("cmdCal");
    QLineEdit* rate = c.field("R");
    for (auto _ : state) {
        rate->clear();
        calculate->click();
    }
    if (c.text("R") != "7.000") state.SkipWithError("the search did not find 7.000");
}

}  // namespace

BENCHMARK(BM_OpenCalculators)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateReverseSearchOneAdvance)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateReverseSearchJumpsOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateLevelRateSearch)->Unit(benchmark::kMillisecond);
