#pragma once
// The verdict: which loan costs less (interest to date plus fixed fees, in whole dollars) for
// how long a stay, found from the payments where the cheaper loan changes.

#include <optional>
#include <string>

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

class SelectorImage;

struct ConclusionResult {
    bool ok = false;  // false: the header could not be written back
    // The verdict for txtBestChoice; an empty text empties the box; nullopt where the evaluation
    // sets no text (a crossing or an ending that none of the verdicts describes).
    std::optional<std::string> verdict;
    int breakEvenPayment = 0;      // meaningful while breakEvenYearIndex is not 31
    int breakEvenYearIndex = 31;   // 0-based year of the break-even payment; 31 = none
    // The year index the window is to show; nullopt: keep the one it shows.
    std::optional<int> showYearIndex;
    // Whole-dollar total cost of each loan (0 for a loan not computed).
    long long totA = 0;
    long long totB = 0;
};

ConclusionResult Conclusion(const std::string& folder);
// The same on a file held in memory; `headerChanged` tells whether it needs writing back.
ConclusionResult Conclusion(SelectorImage& file, bool& headerChanged);

// The whole-dollar cost of a loan at its last payment; nullopt while it is not computed.
std::optional<long long> LoanTotalCost(const std::string& folder, Loan loan);

}  // namespace vh::bestloan
