#pragma once
// What the selector window does after a Calculate: the year it shows, and what it tells the
// user when a loan's fields are emptied because its term gives no schedule.

#include <optional>
#include <string>

#include "core/tools/bestloan/calculation.h"

namespace vh::bestloan {

// Calculate pressed (its button, Alt+C), or run by itself when an edited field is left.
enum class CalculateCause { Command, FieldLeft };

// The year index shown after Calculate. The command shows the year the verdict names (nullopt:
// the year shown); after an edit the user's year stays, and the verdict and its marked row
// change around it. Either way within the years of the longer loan (`enabledYears`, 0 while
// none is computed).
int yearShownAfterCalculate(CalculateCause cause, int shownYearIndex, std::optional<int> verdictYearIndex,
                            int enabledYears);

// Why Calculate emptied the loan's rate, term, fees and payment when its term is the reason (a
// term typed that gives no payment, or more than the 30 years or 360 months compared, as after
// "Months" was switched to "Years" under 300); nullopt when the term is not the reason.
std::optional<std::string> emptiedTermMessage(Loan loan, const LoanInputTexts& in);

}  // namespace vh::bestloan
