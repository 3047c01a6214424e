// Opening the loan chart from the main window's menu: reading the working file, the values and
// the first drawing of the window. Goals: under 50 ms for a 30-year loan, under 500 ms for a
// 32,767-payment loan.

#include <benchmark/benchmark.h>

#include <QRadioButton>

#include "benchmarks/gui/chart_opening.h"
#include "tests/gui/support/ui_harness.h"

namespace {

void openLoanChart(benchmark::State& state, const char* term, bool months) {
    vh::test::UiHarness h;
    if (months) QTest::mouseClick(h.find<QRadioButton>("OptionMonth"), Qt::LeftButton, {}, QPoint(6, 10));
    h.newLoan("100000", "6", term, "01/15/2004");
    if (!h.window->loanLoaded()) {
        state.SkipWithError("the loan did not open");
        return;
    }
    for (auto _ : state)
        if (!vh::bench::openAndDrawChart(state, h, [&h] { h.window->action("Loanchart")->trigger(); }, "Chart")) return;
}

void BM_OpenLoanChart_30Years(benchmark::State& state) { openLoanChart(state, "30", false); }
void BM_OpenLoanChart_32767Payments(benchmark::State& state) { openLoanChart(state, "32767", true); }

}  // namespace

BENCHMARK(BM_OpenLoanChart_30Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLoanChart_32767Payments)->Unit(benchmark::kMillisecond);
