#pragma once
// The schedules of the two loans: their first computation from the window's texts and their
// recomputation from the rates, payments and extra payments stored in their rows.

#include <array>
#include <optional>
#include <string>

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

class SelectorImage;

enum class TermUnitChoice { Years, Months };

struct LoanInputTexts {
    std::string rateText;   // txtRate1 / txtRate2
    std::string termText;   // txtTerm1 / txtTerm2
    TermUnitChoice unit = TermUnitChoice::Years;
    std::string feesText;   // txtCloseCost1 / txtCloseCost2
};

struct CalculationInputs {
    std::string startDateText;  // txtStartDate
    std::string loanText;       // txtLoan
    LoanInputTexts a;
    LoanInputTexts b;
    const LoanInputTexts& of(Loan loan) const { return loan == Loan::A ? a : b; }
};

enum class LoanOutcome { Computed, Recomputed, Invalid };

struct LoanCounts {
    int initialCount = 0;  // N0
    int initialYears = 0;  // Y0
    int count = 0;         // N
    int years = 0;         // Y
};

struct LoanCalculation {
    LoanOutcome outcome = LoanOutcome::Invalid;
    std::string feesText;  // what the fees field shows afterwards ("$0.00" for an empty one)
    LoanCounts counts;
};

struct CalculationResult {
    bool ok = false;  // false: an amount left the money range or the file could not be written; the file is unchanged
    std::array<LoanCalculation, 2> loans;
    int enabledYearButtons = 0;  // cmdYear(0) .. cmdYear(this - 1), that is max(YA, YB)
    const LoanCalculation& of(Loan loan) const { return loans[static_cast<std::size_t>(loanIndex(loan))]; }
};

// The number of payments of a term (12 × years or the months, rounded up); nullopt for a text
// that is no number, a term that gives no payment, or more than the 360 rows the file holds.
std::optional<int> paymentCount(const std::string& termText, TermUnitChoice unit);

// Loan A, then Loan B: a loan with invalid inputs is skipped, a computed one is recomputed and
// any other is computed for the first time. A term beyond the 360 rows the file holds is invalid.
CalculationResult NewCalculation(const std::string& folder, const CalculationInputs& inputs);
// The same on a file held in memory, which `changed` tells to write back; after a failure
// (ok false) the image is to be dropped.
CalculationResult NewCalculation(SelectorImage& file, const CalculationInputs& inputs, bool& changed);

struct RecomputeResult {
    bool ok = false;
    LoanCounts counts;
};

// The recomputation of Loan A (Update1) and of Loan B (Update2) from payment 1 on.
RecomputeResult Update1(const std::string& folder, const std::string& loanText, const std::string& feesText);
RecomputeResult Update2(const std::string& folder, const std::string& loanText, const std::string& feesText);

}  // namespace vh::bestloan
