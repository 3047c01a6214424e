#pragma once
// Calculate of the selector window as one rewrite of the selector file: the loans computed or
// recomputed, the verdict, and the rows past each loan's end dropped.

#include <string>

#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/conclusion.h"

namespace vh::bestloan {

struct ComparisonResult {
    bool ok = false;  // false: nothing was written and the file holds the comparison as before
    CalculationResult calculation;
    ConclusionResult conclusion;
};

// NewCalculation, Conclusion and BestLoanUpdateClear on the file held in memory, written back
// once: the file holds either the comparison before or the one after, and a Calculate costs one
// rewrite instead of three.
ComparisonResult CalculateComparison(const std::string& folder, const CalculationInputs& inputs);

}  // namespace vh::bestloan
