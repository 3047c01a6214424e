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
#include "gui/yeartable/table_key_of.h"

namespace vh::ui {

namespace {

// No summary arises both when the working file cannot be opened and when it lacks the summary
// record; callers then count zero payments.
std::optional<LoanSummary> readSummary(const std::string& path) {
    RecordFile file;
    if (!file.open(path, true)) return std::nullopt;
    const auto r = file.read(kSummaryRecord);
    if (!r) return std::nullopt;
    return LoanSummary::decode(*r);
}

}  // namespace

// The year comes from the button's caption, not its index, so after paging index 0 opens year 31
// and not year 1.
void MDIForm1::showYearOfButton(int index) {
    closeChartWindows();
    showFinancialYear(yearButtons()->yearOf(index));
    if (state_.session.loanKind().isReverse()) table_->relabelForReverseMortgage();
}

// Without a readable summary n is 0; when currentPayment finds no current payment, the table falls
// back to the year on the first button.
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
    showFinancialYear(current->year);
    const TablePlacement place = placeCurrentPayment(*current, p);
    // The table is scrolled only when it is not already at the payment's scroll position; the row
    // is focused either way.
    if (table_->scrollValue() != place.scrollValue) table_->scrollTo(place.scrollValue);
    table_->focusRow(place.focusRow);
}

// Nothing happens without a loan, when the pending update is not applied, or when today's calendar
// year lies before the loan's start year.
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
    // Outside 1 to n elapsed periods, as with 12 payments a year, n 360 and e 400, the first
    // button's year is shown with row 0 focused and highlighted, except in the start year or with
    // no period elapsed.
    if (e <= 0 || e > n) {
        if (calendarYear(today) == startYear || e == 0) return;
        showYearOfButton(0);
        table_->focusRow(0);
        table_->highlightRow(0);
        return;
    }
    CurrentYear();
    // CurrentYear already focused the row; the same placement is computed again here to highlight
    // it.
    const auto current = currentPayment(state_.session.startDate(), today, p, reverse, n);
    if (table_ && current) table_->highlightRow(placeCurrentPayment(*current, p).focusRow);
}

void MDIForm1::showPreviousYear() {
    // Paging is refused while the new-loan command is enabled or no table is open.
    if (cmdNewLoanCalculation_->isEnabled() || !table_) return;
    table_->selectMode("Financial Year");
    YearButtons* years = yearButtons();
    // yearBack weighs the shown year against the first caption and the scroll range; it answers
    // with a caption shift, applied only when nonzero, and a scroll target, always applied.
    const YearArrowAnswer answer = yearBack(table_->editor().shownYear(), years->yearOf(0),
                                            {table_->scrollValue(), table_->scrollMaximum()},
                                            state_.session.paymentsPerYear());
    if (answer.captionShift != 0) years->shiftCaptions(answer.captionShift);
    table_->scrollTo(answer.scrollTo);
}

void MDIForm1::showNextYear() {
    if (cmdNewLoanCalculation_->isEnabled() || !table_) return;
    table_->selectMode("Financial Year");
    YearButtons* years = yearButtons();
    // Forward paging checks against the last caption, where backward paging uses the first.
    const YearArrowAnswer answer = yearForward(table_->editor().shownYear(), years->yearOf(YearButtons::kCount - 1),
                                               {table_->scrollValue(), table_->scrollMaximum()},
                                               state_.session.paymentsPerYear());
    if (answer.captionShift != 0) years->shiftCaptions(answer.captionShift);
    table_->scrollTo(answer.scrollTo);
}

void MDIForm1::tableKey(int key) {
    // F12 is the key that moves to today's payment rather than scrolling.
    if (key == Qt::Key_F12) {
        showThisYear();
        return;
    }
    if (!table_) return;
    // When scrolledByKey gives no value for the key, the table stays where it is.
    if (const auto value = scrolledByKey(tableKeyOf(key), {table_->scrollValue(), table_->scrollMaximum()},
                                         state_.session.paymentsPerYear()))
        table_->scrollTo(*value);
}

}  // namespace vh::ui
