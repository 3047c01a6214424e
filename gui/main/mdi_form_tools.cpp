// The tool windows and the charts: each opens once, is brought forward when opened again, and
// closes with New Loan Calculation and with the main window.

#include <QMdiSubWindow>
#include <QWidget>

#include "gui/base/app_state.h"
#include "gui/base/window_placement.h"
#include "gui/charts/chart.h"
#include "gui/charts/sum_chart.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/tools/bestloan/compare_window.h"
#include "gui/tools/buyrent/rent_vs_buy_window.h"
#include "gui/tools/calculators/loan_calculator_window.h"
#include "gui/tools/prequalifier/max_loan_window.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

namespace {

// The current loan as the charts take it.
LoanChartInputs chartInputs(const LoanSession& session) {
    return {session.loanKind(), session.loanAmount(), session.paymentsPerYear()};
}

// Closes the window, then schedules its deletion if the QPointer still holds it after close. The
// pointer is cleared either way, so the next show creates a fresh window.
void closeWindow(QPointer<QWidget>& window) {
    if (!window) return;
    window->close();
    if (window) window->deleteLater();
    window = nullptr;
}

}  // namespace

// Each show method returns when raiseExisting finds a window already open, so each tool has at
// most one window.
void MDIForm1::showCalculators() {
    if (raiseExisting(calculators_)) return;
    auto* window = new frmLoanCalculator(state_, platform_, this);
    calculators_ = window;
    showBelowCentreOf(window, this, 1000);
}

void MDIForm1::showPrequalifier() {
    if (raiseExisting(prequalifier_)) return;
    auto* window = new MaxLoan(platform_, this);
    // The prequalifier's calculator request opens, or brings forward, the same single calculator
    // window.
    connect(window, &MaxLoan::calculatorRequested, this, &MDIForm1::showCalculators);
    prequalifier_ = window;
    showBelowCentreOf(window, this, 850);
}

void MDIForm1::showBestLoanSelector() {
    if (raiseExisting(bestLoanSelector_)) return;
    auto* selector = new frmCompare(state_, platform_, mainLoanInputs(), this);
    // The selector deletes itself when closed, which also clears the QPointer bestLoanSelector_.
    selector->setAttribute(Qt::WA_DeleteOnClose);
    bestLoanSelector_ = selector;
    showBelowCentreOf(selector, this, 280);
}

void MDIForm1::showBuyRent() {
    if (raiseExisting(buyRent_)) return;
    auto* window = new frmRentVsBuy(state_, this);
    connect(window, &frmRentVsBuy::calculatorRequested, this, &MDIForm1::showCalculators);
    buyRent_ = window;
    showBelowCentreOf(window, this, 280);
}

// The loan check and the pending update come before the raise check. An open chart is therefore
// brought forward only once the edits apply, and a refused update leaves it where it is.
void MDIForm1::showLoanChart() {
    if (!loanLoaded()) return;
    // The chart shows the schedule with every typed edit applied.
    if (!state_.session.applyPendingUpdate("The loan chart cannot be shown")) return;
    if (raiseExisting(loanChart_)) return;
    auto* chart = new Chart(state_.session.workingFilePath(), chartInputs(state_.session));
    // The chart's print button prints through a new print window that is never shown (printChart).
    connect(chart, &ChartWindow::printRequested, this, [this] { printChart(ReportKind::LoanChart); });
    loanChart_ = openChartWindow(mdi_, chart);
}

void MDIForm1::showSummaryChart() {
    if (!loanLoaded()) return;
    if (!state_.session.applyPendingUpdate("The summary chart cannot be shown")) return;
    if (raiseExisting(summaryChart_)) return;
    auto* chart = new SumChart(state_.session.workingFilePath(), state_.session.loanKind());
    connect(chart, &ChartWindow::printRequested, this, [this] { printChart(ReportKind::SummaryChart); });
    summaryChart_ = openChartWindow(mdi_, chart);
}

void MDIForm1::closeChartWindows() {
    closeWindow(loanChart_);
    closeWindow(summaryChart_);
}

// Closes the four tool windows, the print window and both charts. newLoanCalculation calls this
// first.
void MDIForm1::closeToolWindows() {
    closeWindow(bestLoanSelector_);
    closeWindow(buyRent_);
    closeWindow(prequalifier_);
    closeWindow(calculators_);
    closePrintWindow();
    closeChartWindows();
}

MainLoanInputs MDIForm1::mainLoanInputs() const { return panel_->mainInputs(); }

}  // namespace vh::ui
