#pragma once
// Quantities every loan calculation derives from the field texts.

#include <optional>
#include <string>
#include <string_view>

#include "core/tools/calculators/loan_calculator.h"

namespace vh {

// Number of payments for the term text: the smallest whole number >= years x perYear when the
// years option is selected, >= the count otherwise. nullopt when the text is no number or the
// count is out of reach.
std::optional<long long> paymentCount(std::string_view termText, TermOption option, int perYear);

// A whole payment count from a computed value (ceiling); nullopt when not finite or out of reach.
std::optional<long long> ceilingCount(double value);

// Years as the money text without its "$": 29.583 gives "29.58".
std::string decimalYearsText(double years);

// The two-line term result: "29.58 Years or\r\n355 Months".
std::string termResultText(const std::string& yearsText, long long payments, std::string_view unitWord);

}  // namespace vh
