/*
 * Builds display texts for the year table from a date serial, the term reduction and the year's
 * closing balance.
 */
#include "core/engine/year_texts.h"

namespace vh {

std::string formatLongDate(DateValue value) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    const auto civil = civilFromSerial(value);
    // A serial that civilFromSerial rejects gives an empty text.
    if (!civil) return {};
    return std::string(kMonths[civil->month - 1]) + " " + std::to_string(civil->day) + ", " +
           std::to_string(civil->year);
}

std::string termReductionText(int termReduction, LoanKind kind, int rateChanged) {
    const int t = termReduction;
    if (t < 0) return "N/A";
    // This is tested before the adjustable case, so a biweekly loan always shows a count, even 0.
    // A t of 0 or 1 takes the singular, as in "0 Biweek".
    if (kind.isBiweekly()) return std::to_string(t) + (t <= 1 ? " Biweek" : " Biweeks");
    if (kind.isAdjustable() && t == 0 && rateChanged == 1) return "N/A";
    return std::to_string(t) + (t <= 1 ? " Month" : " Months");
}

std::optional<std::string> financialYearBanner(int year, Currency finalBalance, Currency loanAmount, int payoffYear,
                                               DateValue payoffDate) {
    if (loanAmount.ticks() == 0) return std::nullopt;
    const std::string head = "Financial Year " + std::to_string(year);
    // The same single-precision ratio as withinPayoffThreshold: 10.00 left of 100000.00 gives
    // 0.0001, which adds the payoff sentence.
    const float ratio = static_cast<float>(finalBalance.toDouble() / loanAmount.toDouble());
    if (ratio > 0.0001f) return head;
    return head + " ---- Your Loan Will Be Paid Off In Year " + std::to_string(payoffYear) + " (" +
           formatLongDate(payoffDate) + ")";
}

}  // namespace vh
