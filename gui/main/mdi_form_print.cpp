// Printing: the print window from the menu and the toolbar, and the charts' print buttons,
// which print their chart without it.

#include <QMdiSubWindow>

#include "gui/base/app_state.h"
#include "gui/base/window_placement.h"
#include "gui/charts/chart_window.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/printing/print_window.h"

namespace vh::ui {

frmPrint* MDIForm1::makePrintWindow() {
    if (!loanLoaded() || !state_.session.applyPendingUpdate("The loan cannot be printed")) return nullptr;
    const MainLoanInputs panel = panel_->mainInputs();
    PrintWindowLoan loan{state_.session.workingFilePath(), panel.loanTypeText.toStdString(),
                         [this] { return state_.session.applyPendingUpdate("The loan cannot be printed"); }};
    return new frmPrint(
        platform_, loan,
        [this](ReportKind kind, const QString& head, const QString& tail) { return chartPrintImage(kind, head, tail); },
        this);
}

void MDIForm1::printCommand() {
    if (print_) {
        print_->raise();
        print_->activateWindow();
        return;
    }
    frmPrint* window = makePrintWindow();
    if (!window) return;
    print_ = window;
    showBelowCentreOf(window, this, 500);
}

void MDIForm1::closePrintWindow() {
    if (print_) print_->close();
}

void MDIForm1::printChart(ReportKind kind) {
    frmPrint* window = makePrintWindow();
    if (!window) return;
    window->selectKind(kind);
    window->cmdPrint1_Click();
}

QImage MDIForm1::chartPrintImage(ReportKind kind, const QString& head, const QString& tail) {
    const bool summary = kind == ReportKind::SummaryChart;
    // A chart printed from the print window is opened first, as printing takes its picture.
    if (summary ? !summaryChart_ : !loanChart_) summary ? showSummaryChart() : showLoanChart();
    auto* sub = qobject_cast<QMdiSubWindow*>(summary ? summaryChart_.data() : loanChart_.data());
    auto* chart = sub ? qobject_cast<ChartWindow*>(sub->widget()) : nullptr;
    return chart ? chart->printedImage(head, tail) : QImage();
}

}  // namespace vh::ui
