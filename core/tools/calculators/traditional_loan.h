#pragma once
// Traditional and biweekly loans: a level payment every period at r = R / (100 x perYear).
// Each function returns the new text of the unknown field, or nullopt when it cannot be computed
// (the field then keeps its text).

#include <optional>
#include <string>
#include <string_view>

#include "core/tools/calculators/term_result.h"

namespace vh {

// `M`: the level payment rounded first to tenths of a cent, then to cents; P / N at a rate of 0.
std::optional<std::string> levelPaymentText(double amount, double rate, long long payments, int perYear);

// `P`: the amount that N payments of M carry; N x M at a rate of 0.
std::optional<std::string> levelAmountText(double payment, double rate, long long payments, int perYear);

// `Y`: the number of payments M needs to repay P, or the minimum payment when M does not exceed
// one period's interest. `unitWord` is " Months" or " Biweeks".
std::optional<TermResult> levelTermResult(double amount, double rate, double payment, int perYear,
                                          std::string_view unitWord);

}  // namespace vh
