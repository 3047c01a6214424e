// The best loan selector's Calculate with two 30-year loans: one keystroke in an extra-payment
// cell and leaving it stores the payment, recomputes both loans, finds the verdict, rewrites the
// selector file and refills the year shown, through the real widgets of the window.
// Goal: one frame (16 ms).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "gui/tools/bestloan/compare_window.h"
#include "tests/gui/support/typing.h"
#include "tests/gui/support/ui_harness.h"

namespace {

using vh::test::typeInto;

void BM_SelectorCalculateTwo30YearLoans(benchmark::State& state) {
    vh::test::UiHarness h;
    h.window->showBestLoanSelector();
    auto* selector = h.find<vh::ui::frmCompare>("frmCompare");
    if (!selector) {
        state.SkipWithError("the selector did not open");
        return;
    }
    // Wait until the selector itself is the active window.
    selector->activateWindow();
    if (!QTest::qWaitFor([selector] { return QApplication::activeWindow() == selector; })) {
        state.SkipWithError("the selector did not become active");
        return;
    }
    auto field = [&](const char* name) { return selector->findChild<QLineEdit*>(name); };
    typeInto(field("txtStartDate"), "01/15/2004");
    typeInto(field("txtLoan"), "200000");
    typeInto(field("txtRate1"), "6");
    typeInto(field("txtTerm1"), "30");
    typeInto(field("txtRate2"), "5.5");
    typeInto(field("txtTerm2"), "30");
    selector->calculate();
    selector->showYear(0);
    QLineEdit* cell = field("e1(0)");
    if (!cell || !cell->isEnabled() || !selector->isComputed(vh::bestloan::Loan::B)) {
        state.SkipWithError("the loans were not computed");
        return;
    }
    auto* calculate = selector->findChild<QPushButton*>("cmdNewLoan");
    bool one = true;
    for (auto _ : state) {
        typeInto(cell, one ? "1" : "2");
        QTest::keyClick(cell, Qt::Key_Tab);
        one = !one;
    }
    if (calculate->isEnabled()) state.SkipWithError("leaving the cell did not calculate");
}

}  // namespace

BENCHMARK(BM_SelectorCalculateTwo30YearLoans)->Unit(benchmark::kMillisecond);
