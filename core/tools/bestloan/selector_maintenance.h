#pragma once
// Whole rewrites of the selector file: dropping dead rows after a Calculate, clearing a loan and
// starting a fresh comparison. Each builds the new file beside the old one and renames it over.

#include <string>

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

class SelectorImage;

// Keeps records 1 to 3 and the rows 1 to N of each computed loan; later rows are dropped.
bool BestLoanUpdateClear(const std::string& folder);
void BestLoanUpdateClear(SelectorImage& file);

// After Clear A or Clear B: the cleared loan's counts, unit, fees and closing-cost record become 0,
// the break-even index 31, and only the other loan's rows are kept. The window's displayed year
// index becomes 0. The start date and loan amount stay.
bool BestLoanClear(const std::string& folder, Loan clearedLoan);

// A fresh comparison: nothing computed, break-even index 31, records 2 and 3 all zero.
bool StartFreshComparison(const std::string& folder);

}  // namespace vh::bestloan
