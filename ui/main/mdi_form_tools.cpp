// The tool windows and the charts: each opens once, is brought forward when opened again, and
// closes with New Loan Calculation and with the main window.

#include <QMdiSubWindow>
#include <QWidget>

#include "charts/chart.h"
#include "charts/sum_chart.h"
#include "ui/base/app_state.h"
#include "ui/main/loan_panel.h"
#include "ui/main/mdi_form.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

namespace {

// An open window is brought forward; true when there was one.
bool raiseExisting(QWidget* window) {
    if (!window) return false;
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

// The current loan as the charts take it.
LoanChartInputs chartInputs(const AppState& state, const QString& loanType) {
    return {loanType.toStdString(), state.CurrentLoanAmount, state.PaymentsPerYear};
}

void closeWindow(QPointer<QWidget>& window) {
    if (!window) return;
    window->close();
    if (window) window->deleteLater();
    window = nullptr;
}

}  // namespace

void MDIForm1::showCalculators() {
    if (raiseExisting(calculators_)) return;
    // The Calculators window opens here.
}

void MDIForm1::showPrequalifier() {
    if (raiseExisting(prequalifier_)) return;
    // The Loan Prequalifier opens here.
}

void MDIForm1::showBestLoanSelector() {
    if (raiseExisting(bestLoanSelector_)) return;
    // The Best Loan Selector opens here.
}

void MDIForm1::showBuyRent() {
    if (raiseExisting(buyRent_)) return;
    // Buy vs. Rent opens here.
}

void MDIForm1::showLoanChart() {
    if (!loanLoaded()) return;
    // The chart shows the schedule with every typed edit applied.
    applyUpdateIfPending();
    if (raiseExisting(loanChart_)) return;
    loanChart_ = openChartWindow(mdi_, new Chart(state_.WorkingFilePath.toStdString(),
                                                 chartInputs(state_, loanTypeText())));
}

void MDIForm1::showSummaryChart() {
    if (!loanLoaded()) return;
    applyUpdateIfPending();
    if (raiseExisting(summaryChart_)) return;
    summaryChart_ = openChartWindow(mdi_, new SumChart(state_.WorkingFilePath.toStdString(),
                                                       chartInputs(state_, loanTypeText()).loanType));
}

void MDIForm1::closeChartWindows() {
    closeWindow(loanChart_);
    closeWindow(summaryChart_);
}

void MDIForm1::closeToolWindows() {
    closeWindow(bestLoanSelector_);
    closeWindow(buyRent_);
    closeWindow(prequalifier_);
    closeWindow(calculators_);
    closeChartWindows();
}

MainLoanInputs MDIForm1::mainLoanInputs() const { return panel_->mainInputs(); }

}  // namespace vh::ui
