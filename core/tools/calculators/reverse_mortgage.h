#pragma once
// Reverse mortgage: N monthly advances M build up, at i = R / 1200 compounding monthly, to the
// amount of equity P = M((1 + i)^N - 1) / i. Each function returns the new text of the unknown
// field, or nullopt when it cannot be computed (the field then keeps its text).

#include <optional>
#include <string>

#include "core/tools/calculators/term_result.h"

namespace vh {

// `M`: the advance in whole dollars (halves up); P / N at a rate of 0.
std::optional<std::string> reverseAdvanceText(double equity, double rate, long long advances);

// `P`: the equity those advances use up, rounded up to whole dollars; N x M at a rate of 0.
std::optional<std::string> reverseEquityText(double advance, double rate, long long advances);

// `Y`: how many monthly advances the equity lasts, counted from the years rounded to hundredths.
// nullopt also when the equity does not exceed one advance.
std::optional<TermResult> reverseTermResult(double equity, double rate, double advance);

}  // namespace vh
