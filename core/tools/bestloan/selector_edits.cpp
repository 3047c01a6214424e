/*
 * Each edit loads the selector file into memory as a SelectorImage, checks the row numbers against
 * the loan's counts in its header, rewrites the affected rows through changeRow and saves the
 * whole image, reporting what save returns. ReamortizeFromYear puts one rate and a newly computed
 * payment on the rows from year k on; setLoanYearPayment puts one payment on a year's rows;
 * setLoanExtraPayment and RepeatExtraPayment set extra payments on one row or a run of rows. Each
 * edit returns as soon as a row number or count check fails.
 */
#include "core/tools/bestloan/selector_edits.h"

#include <algorithm>
#include <cmath>

#include "core/common/loan_arithmetic.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

namespace {

// Changes row n of a loan when it can be read; false otherwise.
template <typename Change>
bool changeRow(SelectorImage& file, Loan loan, int n, Change change) {
    // The row comes back as a copy; the change is made to it and written back with setRow, so a
    // row that cannot be read is skipped, never created.
    auto row = file.row(loan, n);
    if (!row) return false;
    change(*row);
    file.setRow(loan, n, *row);
    return true;
}

}  // namespace

ReamortizeResult ReamortizeFromYear(const std::string& folder, Loan loan, int k, const std::string& rateText) {
    ReamortizeResult result;
    try {
        SelectorImage file = SelectorImage::load(folder);
        const SelectorHeader header = file.header();
        const SelectorLoanCounts& c = header.of(loan);
        const auto rate = parseNumber(rateText);
        // The rate is a percent: 6.5 gives 0.065, which must lie strictly between 0 and 1; a loan
        // with Count 0 has no rows to change.
        if (c.Count == 0 || !rate || !(*rate / 100 > 0 && *rate / 100 < 1)) return result;
        // Year k must begin inside the computed rows: with Count 250, k = 20 (first row 241)
        // passes and k = 21 (row 253) does not.
        if (k < 0 || k >= kMaxYears || 12 * k >= c.Count) return result;
        // The loan amount is locked while a loan is computed, so the header's is the field's.
        Currency balance = header.LoanAmount;
        // For k > 0 the balance is what remains after row 12k, the last payment of year k - 1; for
        // k = 0 it is the whole loan amount.
        if (k > 0) {
            auto row = file.row(loan, 12 * k);
            if (!row) return result;
            balance = row->RemainingPrincipal;
        }
        // The remaining term counts from the initial count, not the current one, so extra payments
        // that shortened the schedule do not shorten it: InitialCount 360 and k = 5 give m = 300.
        const int m = c.InitialCount - 12 * k;
        if (m <= 0) return result;
        result.payment = Currency::fromDouble(annuityPayment(balance.toDouble(), *rate, 12, m));
        result.paymentText = formatMoney(result.payment);
        // Only rows up to the current Count change; the stored payment keeps its full precision,
        // and only the field text is formatted.
        for (int n = 12 * k + 1; n <= c.Count; ++n) {
            changeRow(file, loan, n, [&](SelectorRow& row) {
                row.Rate = static_cast<float>(*rate);
                row.Payment = result.payment;
            });
        }
        result.ok = file.save();
    } catch (const CurrencyOverflow&) {
        // Resetting gives ok false and an empty payment text; the rows changed in memory are not
        // saved because save is never reached.
        result = ReamortizeResult{};
    }
    return result;
}

bool setLoanYearPayment(const std::string& folder, Loan loan, int k, const std::string& paymentText) {
    const auto payment = parseCurrency(paymentText);
    // A zero amount equals Currency(); it and an unreadable text return false before the file is
    // loaded.
    if (!payment || *payment == Currency() || k < 0 || k >= kMaxYears) return false;
    SelectorImage file = SelectorImage::load(folder);
    const int count = file.header().of(loan).Count;
    // The year must hold at least one computed row; the loop stops at count, so a short last year
    // gets only its rows: count 250 and k = 20 change rows 241 to 250.
    if (12 * k + 1 > count) return false;
    for (int n = 12 * k + 1; n <= 12 * k + 12 && n <= count; ++n)
        changeRow(file, loan, n, [&](SelectorRow& row) { row.Payment = *payment; });
    return file.save();
}

bool setLoanExtraPayment(const std::string& folder, Loan loan, int n, Currency amount) {
    SelectorImage file = SelectorImage::load(folder);
    // A row outside 1 to Count returns false and leaves the file alone.
    if (n < 1 || n > file.header().of(loan).Count) return false;
    // A cell left unchanged rewrites nothing.
    if (const auto row = file.row(loan, n); row && row->ExtraPayment == amount) return true;
    if (!changeRow(file, loan, n, [&](SelectorRow& row) { row.ExtraPayment = amount; })) return false;
    return file.save();
}

RepeatResult RepeatExtraPayment(const std::string& folder, Loan loan, int k, int r, Currency amount, bool everyYear) {
    RepeatResult result;
    SelectorImage file = SelectorImage::load(folder);
    const SelectorLoanCounts c = file.header().of(loan);
    // k must be a year the loan's schedule has and r one of the twelve display rows.
    if (c.Count == 0 || k < 0 || k >= c.Years || r < 0 || r > 11) return result;
    int lastRow = 11;
    // In a last year that is not full, the last display row is Count % 12 - 1: Count 250 gives 10
    // payments, rows 0 to 9.
    if (k + 1 == c.Years && c.Count % 12 != 0) lastRow = c.Count % 12 - 1;
    // q is the payment shown in row r; it is not rewritten, only the payments after it.
    const int q = 12 * k + r + 1;
    result.text = formatMoney(amount);
    // These are the display rows after r that change on screen in either mode, e.g. r = 3 gives
    // rows 4 to 11.
    for (int i = r + 1; i <= lastRow; ++i) result.rows.push_back(i);
    // This Year Only stops at the payment in lastRow, capped at Count: k = 0 and r = 3 give q = 4
    // and last = 12. EveryYear runs to Count.
    const int last = everyYear ? c.Count : std::min<int>(c.Count, q + lastRow - r);
    for (int n = q + 1; n <= last; ++n)
        changeRow(file, loan, n, [&](SelectorRow& row) { row.ExtraPayment = amount; });
    result.ok = file.save();
    return result;
}

}  // namespace vh::bestloan
