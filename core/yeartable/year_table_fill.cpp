// The year table's fills: the rows, the banner and the totals read afresh from the working file.

#include <algorithm>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/record_file.h"
#include "core/engine/year_texts.h"
#include "core/engine/year_totals.h"
#include "core/session/loan_session.h"
#include "core/yeartable/year_table_editor.h"

namespace vh {

namespace {

// Turns the engine's numeric totals into display strings; remaining and escrowBalance stay unset
// when the engine gave none, so the view tells the caller that those two labels have no value.
YearTotalsView totalsView(const PeriodTotals& t) {
    YearTotalsView v;
    v.interest = formatMoney(t.interest);
    v.principal = formatMoney(t.principal);
    v.extra = formatMoney(t.extra);
    v.escrow = formatMoney(t.escrow);
    v.bankPaid = formatMoney(t.bankPaid);
    v.yearTotal = formatMoney(t.yearTotalPay);
    if (t.remaining) v.remaining = formatMoney(*t.remaining);
    if (t.escrowBalance) v.escrowBalance = formatMoney(*t.escrowBalance);
    return v;
}

// Reads the summary record of an opened record file; when that record is absent, the result is
// nullopt, and each fill below then returns early.
std::optional<LoanSummary> summaryOf(const RecordFile& file) {
    if (const auto r = file.read(kSummaryRecord)) return LoanSummary::decode(*r);
    return std::nullopt;
}

}  // namespace

// Builds one grid row's texts in TableColumn order: the pay number, the date, then seven money
// columns. When this grid row is the one whose date cell has the focus, it also stores the new
// date text in oldDateText_.
TableRowView YearTableEditor::rowView(const ScheduleRow& row, int gridRow, int focusedDateRow) {
    TableRowView v;
    v.filled = true;
    v.payNo = row.PayNo;
    v.yearNo = row.YearNo;
    v.texts = {std::to_string(row.PayNo),          formatDate(row.PayDate),
               formatMoney(row.Interest),          formatMoney(row.Principal),
               formatMoney(row.ExtraPayment),      formatMoney(row.RemainingPrincipal),
               formatMoney(row.EscrowPayment),     formatMoney(row.BankPaidEscrow),
               formatMoney(row.EscrowBalance)};
    // A date cell that keeps the focus through a fill compares with its new payment's date.
    if (gridRow == focusedDateRow) oldDateText_ = v.texts[static_cast<std::size_t>(TableColumn::PDate)];
    return v;
}

// Pending edits take priority over a typed date, and a typed date counts only if it parses; for
// example, dateTyped_ set with text that parseDate rejects gives Fill.
FillGate YearTableEditor::fillGate(std::string_view currentRowDateText) const {
    if (updatePending()) return FillGate::ApplyEdits;
    if (dateTyped_ && parseDate(currentRowDateText)) return FillGate::StoreDate;
    return FillGate::Fill;
}

// Reads twelve records starting at scrollValue + kFirstRowRecord and never reads past the last
// payment's record. Grid row 0 decides the shown year, rate and payment, and each grid row's
// payment number goes into rows_. Returns nullopt when the working file has no summary.
std::optional<FinancialYearView> YearTableEditor::financialYear(int scrollValue, int focusedDateRow) {
    RecordFile file;
    file.open(session_.workingFilePath(), true);
    const auto summary = summaryOf(file);
    if (!summary) return std::nullopt;
    FinancialYearView view;
    // Records past the last payment are not read, so grid rows beyond the schedule's end stay
    // unfilled (filled is false).
    const long last = rowRecord(summary->PaymentCount);
    const long first = scrollValue + kFirstRowRecord;
    for (int i = 0; i < kTableRows; ++i) {
        const long rec = first + i;
        const auto record = rec <= last ? file.read(rec) : std::nullopt;
        std::optional<ScheduleRow> row;
        if (record) row = ScheduleRow::decode(*record);
        // Only grid row 0 sets the year, banner, rate and payment; when it holds no payment,
        // shownYear_ keeps its previous value and rate and payment stay unset.
        if (i == 0) {
            if (row) shownYear_ = row->YearNo;
            view.banner = financialYearBanner(shownYear_, summary->FinalBalance, session_.loanAmount(),
                                              summary->PayoffYear, summary->PayoffDate);
            if (row) {
                view.rate = singleText(row->Rate);
                view.payment = formatMoney(row->Payment);
            }
        }
        auto& shown = view.rows[static_cast<std::size_t>(i)];
        if (row) shown = rowView(*row, i, focusedDateRow);
        // rows_ is rewritten for every grid row, empty ones included, so no payment number from an
        // earlier fill is left behind.
        rows_[static_cast<std::size_t>(i)] = shown.filled ? std::optional<long>(shown.payNo) : std::nullopt;
    }
    view.year = shownYear_;
    // The totals are read after the loop because they depend on shownYear_, which grid row 0 sets
    // above; yearTotals opens the working file again on its own.
    view.totals = yearTotals();
    return view;
}

// Sums the shown financial year from the working file; returns nullopt when the summary or the
// engine's totals are missing.
std::optional<YearTotalsView> YearTableEditor::yearTotals() const {
    RecordFile file;
    file.open(session_.workingFilePath(), true);
    const auto summary = summaryOf(file);
    if (!summary) return std::nullopt;
    const auto totals = financialYearTotals(file, summary->PaymentCount, session_.paymentsPerYear(), shownYear_,
                                            loan_.reverseMortgage);
    if (!totals) return std::nullopt;
    return totalsView(*totals);
}

// The scroll maximum is 14 for non-biweekly loans; for biweekly ones it grows with the period, so
// 27 payments give max(14, 27 - 12) = 15. Only biweekly loans scroll within the period; others
// always start at its first record.
CalendarYearView YearTableEditor::calendarYearRows(std::optional<int> year, int calendarScrollValue,
                                                   int focusedDateRow) {
    CalendarYearView view;
    const int p = session_.paymentsPerYear();
    const bool biweekly = p == 26;
    // Set before any early return, so a non-biweekly loan's scroll bar gets its maximum even when
    // no year is given or none is found.
    if (!biweekly) view.scrollMaximum = 14;
    if (!year) return view;
    RecordFile file;
    file.open(session_.workingFilePath(), true);
    const auto summary = summaryOf(file);
    if (!summary) return view;
    const auto period = findCalendarPeriod(file, summary->PaymentCount, p, *year);
    if (!period) return view;
    if (biweekly) view.scrollMaximum = std::max<long>(14, period->last - period->first + 1 - kTableRows);
    view.found = true;
    view.banner = "Calendar Year " + std::to_string(*year) + " (Year " + std::to_string(period->yearNo) + " )";
    // The shown year becomes the financial year of the period's first payment, and the rate and
    // payment edits act on that year.
    shownYear_ = view.year = period->yearNo;
    // Clamping keeps a stale scroll value from starting past the period; grid rows beyond
    // period->last stay empty.
    const long first = period->first + (biweekly ? std::clamp(calendarScrollValue, 0, *view.scrollMaximum) : 0);
    for (int i = 0; i < kTableRows; ++i) {
        const long rec = first + i;
        const auto record = rec <= period->last ? file.read(rec) : std::nullopt;
        auto& shown = view.rows[static_cast<std::size_t>(i)];
        if (record) shown = rowView(ScheduleRow::decode(*record), i, focusedDateRow);
        rows_[static_cast<std::size_t>(i)] = shown.filled ? std::optional<long>(shown.payNo) : std::nullopt;
    }
    const auto totals = calendarPeriodTotals(file, *period, loan_.reverseMortgage);
    if (!totals) return view;
    view.totals = totalsView(*totals);
    // A reverse mortgage's total is its loan balance, which the extra-payment total holds.
    view.totalCaption = loan_.reverseMortgage ? "Loan Balance" : "Total Payment";
    if (loan_.reverseMortgage) view.totals->yearTotal = view.totals->extra;
    return view;
}

}  // namespace vh
