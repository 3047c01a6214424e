#pragma once
// The money format: "$1,234.56", "($25.00)", "$0.00".

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/currency.h"

namespace vh {

// A computed number as money text: rounded to cents with halves away from zero, taking the
// number as a decimal of 15 significant digits (so 2.675 gives $2.68). Empty for NaN or infinity.
std::string formatMoney(double value);

// An exact money value as money text, rounded to cents with halves away from zero.
std::string formatMoney(Currency value);

// A computed figure as money text, or nullopt for NaN or infinity (the field then keeps its text).
inline std::optional<std::string> moneyIfFinite(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return formatMoney(value);
}

// What an amount field shows when it is left: a text that reads as a number is rewritten as
// money text; any other text (an empty one included) comes back unchanged.
std::string formatMoneyText(std::string_view text);

// A number rounded to whole cents as the money format rounds it; nullopt when it is not finite
// or outside the money range.
std::optional<Currency> roundToCents(double value);

// Plain decimal text of a money value with as many decimals as it needs, at least two
// ("1234.5" -> "1234.50", "0.0031" stays), for spreadsheets.
std::string plainDecimal(Currency value);

}  // namespace vh
