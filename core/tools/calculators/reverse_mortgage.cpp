/*
 * Solves the reverse-mortgage relation for whichever of advance, equity or term is unknown, using
 * the closed form or its inverse, with separate exact formulas at a zero rate.
 */
#include "core/tools/calculators/reverse_mortgage.h"

#include <cmath>

#include "core/common/loan_arithmetic.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/calculators/loan_quantities.h"

namespace vh {

std::optional<std::string> reverseAdvanceText(double equity, double rate, long long advances) {
    if (rate == 0.0) return moneyIfFinite(equity / static_cast<double>(advances));
    const double advance = reverseAdvance(equity, rate, static_cast<double>(advances));
    return moneyIfFinite(std::floor(advance + 0.5));
}

std::optional<std::string> reverseEquityText(double advance, double rate, long long advances) {
    if (rate == 0.0) return moneyIfFinite(static_cast<double>(advances) * advance);
    const double i = rate / 1200.0;
    return moneyIfFinite(std::ceil(advance * (std::pow(1.0 + i, static_cast<double>(advances)) - 1.0) / i));
}

std::optional<TermResult> reverseTermResult(double equity, double rate, double advance) {
    if (static_cast<float>(equity) <= static_cast<float>(advance)) return std::nullopt;
    std::optional<long long> count;
    if (rate == 0.0) {
        count = ceilingCount(equity / advance);
    } else {
        const double i = rate / 1200.0;
        // The exact count inverts the equity formula: N = ln(1 + P·i / M) / ln(1 + i).
        const double exact = std::log(1.0 + equity * i / advance) / std::log(1.0 + i);
        // The count follows the years as shown, rounded to hundredths.
        const auto shownYears = parseNumber(decimalYearsText(exact / 12.0));
        if (!shownYears) return std::nullopt;
        // Example: an exact 355.3 months is 29.608 years, shown as 29.61, and 12 × 29.61 = 355.32
        // gives 356 advances; the years then shown are 356 / 12 = 29.67.
        count = ceilingCount(12.0 * *shownYears);
    }
    if (!count) return std::nullopt;
    const double years = static_cast<double>(*count) / 12.0;
    return TermResult{termResultText(decimalYearsText(years), *count, " Months"), "Time In Loan", TermLayout::Result};
}

}  // namespace vh
