#include "core/common/rounding.h"

#include <cmath>

#include "core/common/money_text.h"

namespace vh {

Currency C2(double value) {
    if (auto cents = roundToCents(value)) return *cents;
    throw CurrencyOverflow();
}

double PR(double value) { return std::floor(std::floor(value * 1000.0 + 0.5) / 10.0 + 0.5) / 100.0; }

double annuityPayment(double amount, double ratePercent, int perYear, int periods) {
    if (ratePercent == 0.0) return amount / periods;
    const double divisor = 100.0 * perYear;
    return (amount * ratePercent / divisor) / (1.0 - 1.0 / std::pow(1.0 + ratePercent / divisor, periods));
}

}  // namespace vh
