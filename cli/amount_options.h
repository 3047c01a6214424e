#pragma once
// Amounts given on the command line where the window's field never lets a minus sign be typed
// (loan amounts, fees, incomes, debts, a selector's monthly payment): a negative one is bad input.

#include <string>

namespace vh::cli {

// UsageError when `text` reads as a negative number; any other text is left to the command.
void refuseNegativeAmount(const std::string& option, const std::string& text);

}  // namespace vh::cli
