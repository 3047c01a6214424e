/*
 * Selector rules after Calculate: the year index to show, and the message when a loan's term made
 * Calculate empty its fields.
 */
#include "core/tools/bestloan/after_calculate.h"

#include <algorithm>

#include "core/common/numeric_text.h"
#include "core/common/record.h"

namespace vh::bestloan {

int yearShownAfterCalculate(CalculateCause cause, int shownYearIndex, std::optional<int> verdictYearIndex,
                            int enabledYears) {
    // e.g. verdict year 7 with 5 enabled years shows index 4; after a field edit the shown year
    // stays, under the same caps.
    int k = cause == CalculateCause::Command ? verdictYearIndex.value_or(shownYearIndex) : shownYearIndex;
    if (enabledYears > 0) k = std::min(k, enabledYears - 1);
    return std::clamp(k, 0, kMaxYears - 1);
}

std::optional<std::string> emptiedTermMessage(Loan loan, const LoanInputTexts& in) {
    if (isBlank(in.termText) || paymentCount(in.termText, in.unit)) return std::nullopt;
    const std::string name = loan == Loan::A ? "Loan A" : "Loan B";
    const std::string term = trimSpaces(in.termText) + (in.unit == TermUnitChoice::Years ? " years" : " months");
    const auto value = parseNumber(in.termText);
    // The reasons follow paymentCount's refusals: unreadable, not positive, else too many payments
    // (31 years give 372).
    const std::string why = !value             ? "is no number"
                            : *value <= 0      ? "gives no payment"
                                               : "is longer than the 30 years (360 months) the selector compares";
    return "The term of " + name + ", " + term + ", " + why + ", so " + name +
           "'s rate, term, fees and payment were emptied.";
}

}  // namespace vh::bestloan
