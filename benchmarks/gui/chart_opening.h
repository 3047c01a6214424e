#pragma once
// One opening of a chart window in a benchmark's loop: opened by `open`, drawn, and closed again
// outside the timing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

#include "tests/gui/support/ui_harness.h"

namespace vh::bench {

// False (with the benchmark skipped) when no window named `name` opened.
inline bool openAndDrawChart(benchmark::State& state, test::UiHarness& h, const std::function<void()>& open,
                             const char* name) {
    open();
    auto* chart = h.find<QWidget>(name);
    if (!chart) {
        state.SkipWithError("the chart did not open");
        return false;
    }
    chart->repaint();
    QApplication::processEvents();
    state.PauseTiming();
    h.window->closeChartWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    return true;
}

}  // namespace vh::bench
