#pragma once
// Texts of the year table that follow from the loan summary.

#include <cstdint>
#include <optional>
#include <string>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/formats/loan_kind.h"

namespace vh {

// "March 1, 2028"; empty for a value that is no valid date.
std::string formatLongDate(DateValue value);

// "N/A" for a negative reduction; "0 Biweek", "3 Biweeks" for a biweekly loan; "N/A" for an
// adjustable loan with no reduction once a rate was changed; otherwise "1 Month", "2 Months".
std::string termReductionText(int termReduction, LoanKind kind, int rateChanged);

// "Financial Year 3", or with the payoff sentence when the final balance is within the payoff
// threshold of the loan amount. Nullopt when the loan amount is 0 (the ratio has no value).
std::optional<std::string> financialYearBanner(int year, Currency finalBalance, Currency loanAmount, int payoffYear,
                                               DateValue payoffDate);

}  // namespace vh
