#pragma once
// The closing cost dialog's load and OK for one loan of the selector: its SelectorCloseCost
// record (record 2 for Loan A, 3 for Loan B) and the loan's fees in the header.

#include <string>

#include "core/closing_costs/closing_costs.h"
#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

struct CloseCostDialogTexts {
    CloseCostEntries entries;        // txtclosecost(0) .. txtclosecost(8)
    std::string discountAmount;      // lblDiscount; empty when the loan amount is no number
    std::string originationAmount;   // lblOriFee
    std::string total;               // lblTotalFixFee: the stored total, not recomputed
};

// The dialog's texts from the loan's stored record; `loanText` is the selector's txtLoan.
CloseCostDialogTexts LoadCloseCostDialog(const std::string& folder, Loan loan, const std::string& loanText);

struct CloseCostSaveResult {
    bool ok = false;
    std::string feesText;  // what txtCloseCost1 / txtCloseCost2 shows: the total as money text
};

// OK: the entries that read as numbers replace the stored ones (the others keep theirs), the
// total is the shown total; the header's fees of the loan become that total.
CloseCostSaveResult SaveCloseCostDialog(const std::string& folder, Loan loan, const CloseCostEntries& entries,
                                        const std::string& totalText);

}  // namespace vh::bestloan
