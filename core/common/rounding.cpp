/*
 * C2 uses the cents rounding of money text and throws on overflow; PR rounds in two floor-based
 * stages.
 */
#include "core/common/rounding.h"

#include <cmath>

#include "core/common/money_text.h"

namespace vh {

Currency C2(double value) {
    if (auto cents = roundToCents(value)) return *cents;
    throw CurrencyOverflow();
}

// For 665.3049 the first stage gives 665305 tenths of a cent and the second gives 66531 cents.
double PR(double value) { return std::floor(std::floor(value * 1000.0 + 0.5) / 10.0 + 0.5) / 100.0; }

}  // namespace vh
