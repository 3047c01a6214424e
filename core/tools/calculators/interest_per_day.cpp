/*
 * Computes the daily interest on an amount at a yearly rate over 365 days, and the total from the
 * settlement date to the loan's start. Each result is money text, left empty when it cannot be
 * computed.
 */
#include "core/tools/calculators/interest_per_day.h"

#include <cmath>
#include <cstdlib>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh {

InterestPerDayTexts interestPerDay(std::string_view amountText, std::string_view rateText,
                                   std::string_view settlementText, std::string_view startText) {
    InterestPerDayTexts texts;
    const auto amount = parseNumber(amountText);
    const auto rate = parseNumber(rateText);
    // A zero amount or rate gives no text at all.
    if (!amount || !rate || *amount == 0.0 || *rate == 0.0) return texts;
    // Example: 100000 at 5% gives 13.6986… a day.
    const double daily = *amount * *rate / 100.0 / 365.0;
    if (!std::isfinite(daily)) return texts;
    texts.perDay = formatMoney(daily);

    const auto settlement = parseDate(settlementText);
    const auto start = parseDate(startText);
    if (!settlement || !start) return texts;
    // Dates a century or more apart leave the total empty.
    if (std::abs(calendarYear(*start) - calendarYear(*settlement)) >= 100) return texts;
    // A start date before the settlement date gives a negative day count, and so a negative total.
    const auto days = static_cast<std::int64_t>(std::llround(*start - *settlement));
    try {
        // The daily figure is rounded to cents before the multiplication, so 13.70 over 30 days
        // gives 411.00 rather than 410.96.
        if (const auto dailyCents = roundToCents(daily)) texts.total = formatMoney(*dailyCents * days);
    } catch (const CurrencyOverflow&) {
        // The total keeps its text.
    }
    return texts;
}

}  // namespace vh
