// The main window as the loan session's view: what each outcome of a file command shows.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "core/session/old_format_conversion.h"
#include "gui/base/app_state.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/main/year_buttons.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

LoanKind MDIForm1::panelLoanKind() const { return panel_->loanKind(); }

TermUnit MDIForm1::panelTermUnit() const { return panel_->termUnit(); }

void MDIForm1::closeCharts() {
    closeChartWindows();
    closePrintWindow();
}

// Clears table_ and tableWindow_ even when no table exists. Afterwards showUpdate, updateRefused,
// showSaved and editStateChanged all see no table and do nothing.
void MDIForm1::unloadTable() {
    if (tableWindow_) {
        // Unloaded at once; deleted once the event that closed it has returned.
        tableWindow_->hide();
        mdi_->removeSubWindow(tableWindow_);
        tableWindow_->deleteLater();
    }
    table_ = nullptr;
    tableWindow_ = nullptr;
}

void MDIForm1::closeLoanWindows() {
    closeChartWindows();
    closePrintWindow();
    unloadTable();
}

void MDIForm1::lockPanel(bool locked) { setPanelLocked(locked); }

// A loan of zero years disables every year button; otherwise buttons for that many years are
// enabled.
void MDIForm1::loadedChanged() {
    const int years = state_.session.loanYears();
    if (years == 0)
        yearButtons()->disableAll();
    else
        yearButtons()->enableYears(years, true);
}

void MDIForm1::resetPanel() {
    panel_->reset();
    panel_->focusFirstField();
}

void MDIForm1::fileNameChanged() {
    panel_->showFileName(QString::fromStdString(state_.session.fileName()));
    RecentOpenedFileName();
}

void MDIForm1::editStateChanged() {
    if (table_) table_->syncEditState();
}

// The terms are shown only when the loaded loan has a header. ShownYear is set to 1 before
// CurrentYear runs.
void MDIForm1::showLoadedLoan(const LoadedLoan& loan) {
    panel_->setDescription(QString::fromStdString(loan.description));
    yearButtons()->resetCaptions();
    if (loan.header) panel_->showTerms(*loan.header);
    loadedChanged();
    state_.ShownYear = 1;
    CurrentYear();
}

// Unlike showLoadedLoan, this leaves ShownYear as it was.
void MDIForm1::showConvertedLoan(const ConvertedLoan& loan) {
    panel_->showConverted(loan);
    yearButtons()->resetCaptions();
    loadedChanged();
    CurrentYear();
}

void MDIForm1::showUpdate(const RecomputeResult& result) {
    if (table_) table_->showUpdate(result);
}

void MDIForm1::updateRefused(const std::string& error) {
    if (table_) table_->showUpdateRefused(QString::fromStdString(error));
}

void MDIForm1::showSaved() {
    if (table_) table_->showSaved();
}

}  // namespace vh::ui
