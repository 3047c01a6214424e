/*
 * Provides the YearTableEditor's opening, its mode and cell queries, and its key handling. open
 * reads the working file's header and summary records, hands the header to the session, rebuilds
 * the loan description, and returns the scroll maximum and the Entire Loan labels. The cell
 * predicates combine the column kind, Calendar Year mode, the reverse-mortgage flag and whether
 * the lower fields hold the tab stops. key packs the editor's state into a TableKeyState for
 * tableKey. rows_ maps each grid row to the payment number the last fill showed, and the edits
 * resolve rows through it.
 */
#include "core/yeartable/year_table_editor.h"

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/record_file.h"
#include "core/engine/recompute.h"
#include "core/engine/year_texts.h"
#include "core/session/loan_session.h"

namespace vh {

namespace {

// Only these four columns accept input; every other column is locked in both modes.
bool isGridEntry(TableColumn c) {
    return c == TableColumn::PDate || c == TableColumn::MEP || c == TableColumn::MSP ||
           c == TableColumn::BankPaidEscrow;
}

}  // namespace

YearTableEditor::YearTableEditor(LoanSession& session, int& shownYear) : session_(session), shownYear_(shownYear) {}

TableOpening YearTableEditor::open() {
    TableOpening opening;
    currentRow_ = 0;
    RecordFile file;
    file.open(session_.workingFilePath(), true);
    if (const auto r = file.read(kHeaderRecord)) {
        opening.header = LoanHeader::decode(*r);
        // fileKind is set before the rebuild below so yearTableLoan sees the file's kind; with no
        // header record the previous kind is kept.
        loan_.fileKind = opening.header->kind();
        session_.takeLoanValues(*opening.header);
    }
    loan_ = yearTableLoan(loan_.fileKind, session_.loanKind(), session_.paymentsPerYear());
    if (const auto r = file.read(kSummaryRecord)) {
        const LoanSummary summary = LoanSummary::decode(*r);
        opening.scrollMaximum = scrollMaxFor(summary.PaymentCount, loan_.paymentsPerYear);
        opening.labels = labelsAsStored(summary, session_.loanKind());
    }
    return opening;
}

// Counts the payments before the shown year: with 12 per year, year 3 starts at scroll value 24.
int YearTableEditor::scrollOfShownYear() const { return session_.paymentsPerYear() * (shownYear_ - 1); }

std::vector<int> YearTableEditor::calendarYears() const {
    std::vector<int> years;
    RecordFile file;
    // A missing file or summary gives an empty list, so comboYear lists no years.
    if (!file.open(session_.workingFilePath(), true)) return years;
    const auto r = file.read(kSummaryRecord);
    if (!r) return years;
    const LoanSummary summary = LoanSummary::decode(*r);
    // The longest schedule, 32,767 monthly payments, spans 2,732 calendar years at most; a
    // damaged summary must not fill the list with more.
    if (summary.FirstCalendarYear > 0 && summary.LastCalendarYear - summary.FirstCalendarYear <= 2731)
        for (int y = summary.FirstCalendarYear; y <= summary.LastCalendarYear; ++y) years.push_back(y);
    return years;
}

std::optional<int> YearTableEditor::calendarYearOf(std::string_view dateText) {
    const auto date = parseDate(dateText);
    if (!date) return std::nullopt;
    return vh::calendarYear(*date);
}

bool YearTableEditor::rowHasPayment(int row) const {
    // Rows outside 0..kTableRows-1, and rows the last fill left without a payment, have none.
    return row >= 0 && row < kTableRows && rows_[static_cast<std::size_t>(row)].has_value();
}

// 0 marks a row without a payment, and storedRow rejects it.
long YearTableEditor::payNoOf(int row) const { return rowHasPayment(row) ? *rows_[static_cast<std::size_t>(row)] : 0; }

bool YearTableEditor::cellLocked(TableColumn column) const {
    if (!isGridEntry(column)) return true;
    // Editable columns lock in Calendar Year mode, and the extra payment also locks for a reverse
    // mortgage.
    return calendar_ || (column == TableColumn::MEP && loan_.reverseMortgage);
}

bool YearTableEditor::highlightsOnFocus(TableColumn column) { return isGridEntry(column); }

bool YearTableEditor::cellGrey(TableColumn column) const { return cellLocked(column); }

bool YearTableEditor::cellIsTabStop(TableColumn column) const {
    // The grid's cells stop being tab stops while the lower fields hold them, and a reverse
    // mortgage's extra payment is never one.
    return isGridEntry(column) && !lowerTabStops_ && !(column == TableColumn::MEP && loan_.reverseMortgage);
}

bool YearTableEditor::updatePending() const { return session_.updatePending(); }

TableKeyAnswer YearTableEditor::key(TableKey key, int focusedRow, bool firstRowHighlighted, bool lastRowHighlighted,
                                    ScrollPosition bar) const {
    TableKeyState state;
    state.calendarYear = calendar_;
    state.lowerFields = lowerTabStops_;
    state.focusedRow = focusedRow;
    state.firstRowHighlighted = firstRowHighlighted;
    state.lastRowHighlighted = lastRowHighlighted;
    state.bar = bar;
    // The payments per year are read from the session on each key, so paging follows the loan's
    // current frequency.
    state.paymentsPerYear = session_.paymentsPerYear();
    return tableKey(key, state);
}

bool YearTableEditor::enterRunsUpdate(std::optional<TableColumn> column) const {
    // With no column (a lower field) or in the extra-payment column, a pending Update runs; other
    // cells only move the focus.
    return updatePending() && (!column || *column == TableColumn::MEP);
}

}  // namespace vh
