/*
 * Fills the year table's four Entire Loan texts in three situations: after a recomputation, after
 * Undo, and as stored in the file. They differ in where the saving comes from and how a tiny or
 * negative saving is shown. isNegligibleSaving supplies the threshold used after a recomputation.
 */
#include "core/engine/entire_loan_labels.h"

#include <cmath>

#include "core/common/money_text.h"
#include "core/engine/year_texts.h"
#include "core/formats/loan_records.h"

namespace vh {

bool isNegligibleSaving(Currency amount, Currency loanAmount) {
    // A loan amount of zero gives an infinite ratio, or NaN when the amount is zero too.
    const double ratio = amount.toDouble() / loanAmount.toDouble();
    // A zero loan amount gives no usable ratio; only a zero saving then counts as none.
    if (!std::isfinite(ratio)) return amount == Currency();
    // A saving of 1.00 on 200000 gives a ratio of 0.000005 and counts as negligible.
    return std::fabs(ratio) <= 0.00001;
}

EntireLoanLabels labelsAfterUpdate(const LoanSummary& summary, Currency loanAmount, LoanKind kind) {
    EntireLoanLabels labels;
    labels.interestPayment = formatMoney(summary.TotalInterest);
    labels.totalPayment = formatMoney(summary.TotalPayment);
    // The saving is derived from the stored base interest, not taken from the stored
    // InterestSaved.
    const Currency saving = summary.BaseInterest - summary.TotalInterest;
    const bool negligible = isNegligibleSaving(saving, loanAmount);
    // Only a real loss reads N/A; a loss of -1.00 on 200000 is negligible and shows "$0.00".
    if (saving < Currency() && !negligible) {
        labels.interestSaved = "N/A";
        labels.termReduction = "N/A";
        return labels;
    }
    labels.interestSaved = negligible ? "$0.00" : formatMoney(saving);
    labels.termReduction = termReductionText(summary.TermReduction, kind, summary.RateChanged);
    return labels;
}

EntireLoanLabels labelsAsStored(const LoanSummary& summary, LoanKind kind) {
    EntireLoanLabels labels;
    labels.interestPayment = formatMoney(summary.TotalInterest);
    labels.totalPayment = formatMoney(summary.TotalPayment);
    labels.interestSaved = formatMoney(summary.InterestSaved);
    labels.termReduction = kind.isReverse() ? formatMoney(summary.TotalPayment)
                                            : termReductionText(summary.TermReduction, kind, summary.RateChanged);
    return labels;
}

EntireLoanLabels labelsAfterUndo(const LoanSummary& summary, Currency loanAmount, LoanKind kind) {
    EntireLoanLabels labels;
    labels.interestPayment = formatMoney(summary.TotalInterest);
    labels.totalPayment = formatMoney(summary.TotalPayment);
    const double ratio = summary.InterestSaved.toDouble() / loanAmount.toDouble();
    // The test is one-sided, so any negative saving shows "$0.00". With a zero loan amount, NaN
    // also gives "$0.00", but a positive saving still prints.
    labels.interestSaved = ratio <= 0.00001 || std::isnan(ratio) ? "$0.00" : formatMoney(summary.InterestSaved);
    labels.termReduction = termReductionText(summary.TermReduction, kind, summary.RateChanged);
    return labels;
}

}  // namespace vh
