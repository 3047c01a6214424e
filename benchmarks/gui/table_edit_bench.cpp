// One keystroke in an extra-payment cell and leaving the cell: the write of the row, the Update
// of the working file and the refill of the table, through the real widgets of the main window.
// Goal: one frame (16 ms) for a 30-year loan; a 1,000-year loan shows how it grows.

#include <benchmark/benchmark.h>

#include "tests/gui/support/ui_harness.h"

namespace {

void extraPaymentKeyAndLeave(benchmark::State& state, const char* years) {
    vh::test::UiHarness h;
    h.newLoan("100000", "6", years, "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    QLineEdit* cell = h.field("MEP(0)");
    if (!cell || h.cell("MPN", 0) != "1") {
        state.SkipWithError("the loan did not open");
        return;
    }
    const int payments = h.table()->scrollMaximum() + 12;
    bool one = true;
    for (auto _ : state) {
        cell->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cell, one ? '1' : '2');
        QTest::keyClick(cell, Qt::Key_Tab);
        one = !one;
    }
    if (h.table()->updatePending()) state.SkipWithError("leaving the cell did not run the Update");
    state.counters["payments"] = payments;
}

void BM_ExtraPaymentKeyAndLeave_30Years(benchmark::State& state) { extraPaymentKeyAndLeave(state, "30"); }
void BM_ExtraPaymentKeyAndLeave_1000Years(benchmark::State& state) { extraPaymentKeyAndLeave(state, "1000"); }

}  // namespace

BENCHMARK(BM_ExtraPaymentKeyAndLeave_30Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtraPaymentKeyAndLeave_1000Years)->Unit(benchmark::kMillisecond);
