#pragma once
// Interest per day of a loan (a year of 365 days) and the interest owed from the settlement date
// to the loan's starting date.

#include <optional>
#include <string>
#include <string_view>

namespace vh {

struct InterestPerDayTexts {
    std::optional<std::string> perDay;  // new text of lblInterestPerDay; nullopt: unchanged
    std::optional<std::string> total;   // new text of lblInterestTotal; nullopt: unchanged
};

// Nothing changes while the amount or the rate is empty, no number or 0; the total only when both
// dates read as dates less than 100 calendar years apart. A settlement after the start gives a
// negative total.
InterestPerDayTexts interestPerDay(std::string_view amountText, std::string_view rateText,
                                   std::string_view settlementText, std::string_view startText);

}  // namespace vh
