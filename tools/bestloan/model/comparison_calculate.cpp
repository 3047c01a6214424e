/*
 * Runs one comparison on the selector file in a folder. It loads the file into memory, computes a
 * new calculation, draws the conclusion from the same image, and saves the image back.
 */
#include "tools/bestloan/model/comparison_calculate.h"

#include "tools/bestloan/model/selector_file.h"
#include "tools/bestloan/model/selector_maintenance.h"

namespace vh::bestloan {

ComparisonResult CalculateComparison(const std::string& folder, const CalculationInputs& inputs) {
    ComparisonResult result;
    SelectorImage file = SelectorImage::load(folder);
    bool changed = false;
    result.calculation = NewCalculation(file, inputs, changed);
    // A failed calculation returns before any conclusion is drawn and before saving, so the file
    // on disk is not rewritten.
    if (!result.calculation.ok) return result;
    result.conclusion = Conclusion(file, changed);
    BestLoanUpdateClear(file);
    result.ok = file.save();
    return result;
}

}  // namespace vh::bestloan
