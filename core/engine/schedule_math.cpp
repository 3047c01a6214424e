#include "core/engine/schedule_math.h"

#include <cmath>

#include "core/common/rounding.h"

namespace vh {

double annuitySingleG(double balance, float rate, int months) {
    const float g = 1.0f + rate / 1200.0f;
    return (static_cast<double>(rate) * balance / 1200.0) / (1.0 - 1.0 / std::pow(static_cast<double>(g), months));
}

std::optional<Currency> yearStartPayment(Currency balance, float rate, int months) {
    const auto a = Currency::tryFromDouble(annuitySingleG(balance.toDouble(), rate, months));
    if (!a) return std::nullopt;
    return Currency::tryFromDouble(PR(a->toDouble()));
}

std::optional<Currency> comparisonPayment(Currency balance, float rate, int months) {
    return Currency::tryFromDouble(PR(annuitySingleG(balance.toDouble(), rate, months)));
}

bool withinPayoffThreshold(Currency remaining, Currency loanAmount) {
    const float ratio = static_cast<float>(remaining.toDouble() / loanAmount.toDouble());
    return ratio <= 0.0001f;
}

}  // namespace vh
