#pragma once
// The four "Entire Loan" texts of the year table.

#include <string>

#include "core/common/currency.h"
#include "core/formats/loan_records.h"

namespace vh {

struct EntireLoanLabels {
    std::string interestPayment;  // lblInterestPayment
    std::string totalPayment;     // lblTotalPayment
    std::string interestSaved;    // lblInterestSaved
    std::string termReduction;    // lblTermReduction
};

// The labels after a recomputation: the saving is BaseInterest minus the recomputed interest;
// a loan that the edits made dearer reads "N/A" for both the saving and the reduction.
EntireLoanLabels labelsAfterUpdate(const LoanSummary& summary, Currency loanAmount, LoanKind kind);

// The labels after Undo: the stored InterestSaved, "$0.00" when its ratio to the loan is at most 0.00001.
EntireLoanLabels labelsAfterUndo(const LoanSummary& summary, Currency loanAmount, LoanKind kind);

// The labels of a loan as its file holds it (opened, converted): the stored figures; a reverse
// mortgage shows its final loan balance where the term reduction stands.
EntireLoanLabels labelsAsStored(const LoanSummary& summary, LoanKind kind);

// True when |amount / loanAmount| is at most 0.00001 (no saving worth showing).
bool isNegligibleSaving(Currency amount, Currency loanAmount);

}  // namespace vh
