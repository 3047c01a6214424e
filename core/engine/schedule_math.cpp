#include "core/engine/schedule_math.h"

#include <cmath>

#include "core/common/loan_arithmetic.h"
#include "core/common/rounding.h"

namespace vh {

// Evaluates the single-growth annuity and the payoff ratio. The year-start payment is first held
// in Currency and only then passed to PR; the comparison payment passes the raw double straight to
// PR.
std::optional<Currency> yearStartPayment(Currency balance, float rate, int months) {
    const auto a = Currency::tryFromDouble(annuityPaymentSingleGrowth(balance.toDouble(), rate, months));
    if (!a) return std::nullopt;
    return Currency::tryFromDouble(PR(a->toDouble()));
}

std::optional<Currency> comparisonPayment(Currency balance, float rate, int months) {
    return Currency::tryFromDouble(PR(annuityPaymentSingleGrowth(balance.toDouble(), rate, months)));
}

bool withinPayoffThreshold(Currency remaining, Currency loanAmount) {
    // Example: 10.00 left of 100000.00 gives 0.0001, which is within the threshold.
    const float ratio = static_cast<float>(remaining.toDouble() / loanAmount.toDouble());
    return ratio <= 0.0001f;
}

}  // namespace vh
