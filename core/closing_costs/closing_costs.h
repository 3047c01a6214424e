#pragma once
// The closing-cost arithmetic shared by the best loan selector and the purchase dialog of buy vs
// rent: two kinds of points as a percentage of the loan amount and seven fees in dollars.

#include <array>
#include <optional>
#include <string>

#include "core/closing_costs/close_cost_record.h"
#include "core/common/currency.h"

namespace vh {

// The texts of txtclosecost(0) to txtclosecost(8): discount points %, origination fee points %,
// appraisal, title insurance, buydown, tax service, application, doc. preparation, other.
using CloseCostEntries = std::array<std::string, 9>;

// The entries as a stored record fills them: the two percentages as `percentText` writes them
// (each window has its own), the seven fees as money text.
CloseCostEntries closeCostEntryTexts(const CloseCostRecord& cost, std::string (*percentText)(float));

// lblDiscount (from entry 0) or lblOriFee (from entry 1): money(L × percentage / 100), "$0.00"
// when the percentage is no number; nullopt when the loan amount is no number (the label keeps
// its text).
std::optional<std::string> pointsAmountText(const std::string& loanText, const std::string& percentText);

// The total fixed fees: C2(L × entry 0 / 100) + C2(L × entry 1 / 100) + entries 2 to 8, each part
// 0 when its entry is no number. nullopt when a points entry holds a number but the loan amount
// does not, or when the sum leaves the money range: lblTotalFixFee then keeps its text.
std::optional<Currency> closingCostTotal(const std::string& loanText, const CloseCostEntries& entries);

// lblTotalFixFee as money text, or nullopt as above.
std::optional<std::string> closingCostTotalText(const std::string& loanText, const CloseCostEntries& entries);

// What a points entry shows when it is left: a number with three decimals ("1.500"), else "0".
std::string pointsEntryOnLeave(const std::string& text);
// A number with three decimals ("0.000"): 1.5 gives "1.500"; empty when it is out of range.
std::string threeDecimalText(double value);
// What a fee entry shows when it is left: money text, "$0.00" for anything that is no number.
std::string feeEntryOnLeave(const std::string& text);

}  // namespace vh
