#pragma once
// The prequalifier's entry rules: which texts its fields accept while typing, when a change
// recomputes, and what leaving a field writes back.

#include <string>
#include <string_view>

#include "core/tools/prequalifier/prequalification.h"

namespace vh {

// Income, debt and down-payment fields accept a lone "$", a number or an empty text.
bool acceptsAmountText(std::string_view text);
// Years: empty or a number up to 30. Rate: empty or a number up to 100.
bool acceptsYearsText(std::string_view text);
bool acceptsRateText(std::string_view text);

// Whether TotalIncome shows a non-zero amount (an empty one counts as zero): the debt, years and
// rate fields recompute only then.
bool hasIncome(std::string_view totalIncome);

enum class RatioChange {
    Refuse,           // take the keystroke back
    Ignore,           // accepted, nothing computed
    Compute,          // run ComputePrequalification
    EmptyAndCompute,  // 100 or more: empty the box (selecting it), then compute
};
RatioChange frontRatioChanged(std::string_view front);
RatioChange backRatioChanged(std::string_view back, std::string_view front);

struct RatioTexts {
    std::string front;  // cmb1
    std::string back;   // cmb2
};
// Leaving a ratio box: a text that is no number, or 100 or more, returns to its default; a front
// ratio above the back ratio then takes the back ratio's text.
RatioTexts frontRatioLeft(std::string_view front, std::string_view back);
RatioTexts backRatioLeft(std::string_view front, std::string_view back);

// Leaving an income or debt field: no number (or empty) becomes "0", then money text.
std::string amountFieldLeft(std::string_view text);

// DownPayment changed to an accepted text: the house cost follows the down payment and the
// maximum loan of the last computation.
PrequalifierFields downPaymentChanged(const PrequalifierFields& in, double lastMaxLoan);

// Leaving DownPayment: a down payment below the minimum (or none) is raised to it while a loan is
// computed, the note shows the minimum, and the text becomes money text; the house cost follows.
PrequalifierFields downPaymentLeft(const PrequalifierFields& in, double lastMaxLoan);

}  // namespace vh
