// Year navigation: the year buttons, the paging arrows, the table keys and the two commands
// that open the table at today's payment.

#include <QPushButton>
#include <QScrollBar>

#include "core/common/record_file.h"
#include "core/engine/current_payment.h"
#include "core/formats/loan_records.h"
#include "gui/base/app_state.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/main/year_buttons.h"
#include "gui/platform/platform.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

namespace {

std::optional<LoanSummary> readSummary(const std::string& path) {
    RecordFile file;
    if (!file.open(path, true)) return std::nullopt;
    const auto r = file.read(kSummaryRecord);
    if (!r) return std::nullopt;
    return LoanSummary::decode(*r);
}

// The year in the banner: the number after "Financial Year " (0 when there is none).
int bannerYear(const QString& banner) {
    int year = 0;
    for (qsizetype i = 15; i < banner.size() && banner[i].isDigit() && year < 100000; ++i)
        year = year * 10 + banner[i].digitValue();
    return year;
}

}  // namespace

void MDIForm1::showYearOfButton(int index) {
    closeChartWindows();
    state_.ShownYear = yearButtons()->yearOf(index);
    selectFinancialYear();
    if (state_.session.loanKind().isReverse()) table_->relabelForReverseMortgage();
}

void MDIForm1::CurrentYear() {
    if (!loanLoaded()) return;
    const auto summary = readSummary(state_.session.workingFilePath());
    const int n = summary ? summary->PaymentCount : 0;
    const int p = state_.session.paymentsPerYear();
    const bool reverse = state_.session.loanKind().isReverse();
    const auto current = currentPayment(state_.session.startDate(), todayFrom(platform_.clock), p, reverse, n);
    if (!current) {
        showYearOfButton(0);
        return;
    }
    state_.ShownYear = current->year;
    selectFinancialYear();
    const TablePlacement place = placeCurrentPayment(*current, p);
    if (table_->scrollValue() != place.scrollValue) table_->scrollTo(place.scrollValue);
    table_->focusRow(place.focusRow);
}

void MDIForm1::showThisYear() {
    if (!loanLoaded()) return;
    closeChartWindows();
    if (!state_.session.applyPendingUpdate({})) return;
    const DateValue today = todayFrom(platform_.clock);
    const int startYear = calendarYear(state_.session.startDate());
    if (calendarYear(today) < startYear) return;
    const auto summary = readSummary(state_.session.workingFilePath());
    const int n = summary ? summary->PaymentCount : 0;
    const int p = state_.session.paymentsPerYear();
    const bool reverse = state_.session.loanKind().isReverse();
    const int e = elapsedPeriods(state_.session.startDate(), today, p);
    if (e <= 0 || e > n) {
        if (calendarYear(today) == startYear || e == 0) return;
        showYearOfButton(0);
        table_->focusRow(0);
        table_->highlightRow(0);
        return;
    }
    CurrentYear();
    const auto current = currentPayment(state_.session.startDate(), today, p, reverse, n);
    if (table_ && current) table_->highlightRow(placeCurrentPayment(*current, p).focusRow);
}

void MDIForm1::showPreviousYear() {
    if (cmdNewLoanCalculation_->isEnabled() || !table_) return;
    table_->selectMode("Financial Year");
    YearButtons* years = yearButtons();
    const int y0 = bannerYear(table_->bannerText());
    if (y0 == years->yearOf(0) && y0 > 1) years->shiftCaptions(-30);
    const int p = state_.session.paymentsPerYear();
    const int v = table_->scrollValue();
    table_->scrollTo(v > p ? v - p : 0);
}

void MDIForm1::showNextYear() {
    if (cmdNewLoanCalculation_->isEnabled() || !table_) return;
    table_->selectMode("Financial Year");
    YearButtons* years = yearButtons();
    const int y0 = bannerYear(table_->bannerText());
    const int v = table_->scrollValue();
    const int m = table_->scrollMaximum();
    if (y0 == years->yearOf(YearButtons::kCount - 1) && v < m) years->shiftCaptions(30);
    const int p = state_.session.paymentsPerYear();
    table_->scrollTo(v <= m - p ? v + p : m);
}

void MDIForm1::tableKey(int key) {
    if (key == Qt::Key_F12) {
        showThisYear();
        return;
    }
    if (!table_) return;
    const int p = state_.session.paymentsPerYear();
    const int v = table_->scrollValue();
    const int m = table_->scrollMaximum();
    switch (key) {
        case Qt::Key_PageDown: table_->scrollTo(v <= m - p ? v + p : m); break;
        case Qt::Key_PageUp: table_->scrollTo(v > p ? v - p : 0); break;
        case Qt::Key_Down: table_->scrollTo(v < m - 1 ? v + 1 : m); break;
        case Qt::Key_Up: table_->scrollTo(v > 1 ? v - 1 : 0); break;
        case Qt::Key_Home: table_->scrollTo(0); break;
        case Qt::Key_End: table_->scrollTo(m); break;
        default: break;
    }
}

}  // namespace vh::ui
