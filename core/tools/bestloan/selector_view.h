#pragma once
// What the selector window shows for one year of both loans: the twelve rows and each loan's
// rate and payment fields.

#include <array>
#include <optional>
#include <string>

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

// One loan's cells of a row: interest to date, extra payment and remaining principal.
struct LoanRowTexts {
    std::string interestToDate, extraPayment, remainingPrincipal;
};

struct SelectorRowTexts {
    std::string paymentNumber, paymentDate;  // shared by both loans
    std::array<LoanRowTexts, 2> loans;
    const LoanRowTexts& of(Loan loan) const { return loans[static_cast<std::size_t>(loanIndex(loan))]; }
};

struct SelectorLoanYear {
    std::string frameCaption;  // "Loan A,  Year " + (k + 1)
    bool computed = false;     // false: the loan's rate, term, fees and payment fields are emptied
    bool inYear = false;       // the year lies within the loan: its fields and extra cells are enabled
    // The rate ("0.000") and payment of the year's last row; nullopt: the fields keep their text.
    std::optional<std::string> rate;
    std::optional<std::string> payment;
};

struct SelectorYearView {
    std::array<SelectorRowTexts, 12> rows;
    std::array<SelectorLoanYear, 2> loans;
    std::optional<int> breakEvenRow;  // the row shown light blue
    const SelectorLoanYear& of(Loan loan) const { return loans[static_cast<std::size_t>(loanIndex(loan))]; }
};

// Year index k (0 to 29). `breakEvenPayment` is the one the last Conclusion found.
SelectorYearView ShowSelectorYear(const std::string& folder, int k, int breakEvenPayment);

}  // namespace vh::bestloan
