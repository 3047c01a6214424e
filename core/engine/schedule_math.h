#pragma once
// The annuity and the payoff threshold as the recomputation evaluates them.

#include <optional>

#include "core/common/currency.h"

namespace vh {

// The adjustable loan's payment at a year start: the single-growth annuity held in Currency
// (rounded to ten-thousandths), then the two-stage payment rounding. Nullopt when a conversion
// fails (a rate of 0, no months left).
std::optional<Currency> yearStartPayment(Currency balance, float rate, int months);

// The comparison schedule's payment: the payment rounding applied to the single-growth annuity
// itself, never held in Currency first.
std::optional<Currency> comparisonPayment(Currency balance, float rate, int months);

// `remaining` / `loanAmount`, rounded to single precision, is at most 0.0001.
bool withinPayoffThreshold(Currency remaining, Currency loanAmount);

}  // namespace vh
