// One keystroke in a year-1 input of Buy vs. Rent: the write of the buy-vs-rent file, the
// recomputation over thirty years and the refill of the shown year, through the real widgets.
// Goal: one frame (16 ms).

#include <benchmark/benchmark.h>

#include "gui/tools/buyrent/purchase_loan_dialog.h"
#include "gui/tools/buyrent/rent_vs_buy_window.h"
#include "tests/gui/support/ui_harness.h"

namespace {

QLineEdit* field(QWidget* window, const char* name) { return window->findChild<QLineEdit*>(name); }

void typeAndLeave(QWidget* window, const char* name, const char* text) {
    QLineEdit* f = field(window, name);
    f->setFocus(Qt::TabFocusReason);
    f->selectAll();
    QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Tab);
}

void BM_BuyRentYearOneKeystroke(benchmark::State& state) {
    vh::test::UiHarness h;
    h.window->showBuyRent();
    auto* w = h.window->findChild<vh::ui::frmRentVsBuy*>("frmRentVsBuy");
    if (!w) {
        state.SkipWithError("Buy vs. Rent did not open");
        return;
    }
    // A 30-year mortgage and the year-1 inputs, so that every year has its figures.
    w->cmdNewLoanCal_Click();
    vh::ui::frmBRNewLoanC* d = w->purchaseDialog();
    typeAndLeave(d, "txtP", "160000");
    typeAndLeave(d, "txtR", "6");
    typeAndLeave(d, "txtY", "30");
    typeAndLeave(d, "txtPurchasingPrice", "200000");
    d->cmdOK_Click();
    typeAndLeave(w, "txtRent", "1200");
    typeAndLeave(w, "txtRRate", "3");

    QLineEdit* tax = field(w, "txtPropertyTax");
    tax->setFocus(Qt::TabFocusReason);
    tax->selectAll();
    QTest::keyClicks(tax, "300");
    const QLabel* total = w->findChild<QLabel*>("lblBuyTotal");
    bool grow = true;
    for (auto _ : state) {
        // Alternately one more digit and one less, so the field stays a few digits long.
        if (grow)
            QTest::keyClick(tax, '0');
        else
            QTest::keyClick(tax, Qt::Key_Backspace);
        grow = !grow;
    }
    if (total->text() == "$0.00" || w->findChild<QLabel*>("lblFinal")->text().isEmpty())
        state.SkipWithError("the figures were not computed");
}

}  // namespace

BENCHMARK(BM_BuyRentYearOneKeystroke)->Unit(benchmark::kMillisecond);
