/*
 * Runs Calculate on one in-memory image: a failed calculation returns before anything is written;
 * otherwise the verdict is drawn, rows past each loan's end are cleared and the image is saved
 * once.
 */
#include "core/tools/bestloan/comparison_calculate.h"

#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"

namespace vh::bestloan {

ComparisonResult CalculateComparison(const std::string& folder, const CalculationInputs& inputs) {
    ComparisonResult result;
    SelectorImage file = SelectorImage::load(folder);
    bool changed = false;
    result.calculation = NewCalculation(file, inputs, changed);
    if (!result.calculation.ok) return result;
    result.conclusion = Conclusion(file, changed);
    BestLoanUpdateClear(file);
    result.ok = file.save();
    return result;
}

}  // namespace vh::bestloan
