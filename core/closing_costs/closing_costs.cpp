/*
 * Implements the closing-cost dialogs' text handling. Percent and fee entries are parsed from
 * text, the points are turned into money amounts, the total is summed, and entries are normalized
 * when the user leaves them. closeCostEntryTexts goes the other way, filling the entry texts from
 * a stored record. Each helper returns an empty value, rather than throwing, when the loan amount
 * is unusable or a sum overflows.
 */
#include "core/closing_costs/closing_costs.h"

#include <cstdio>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/rounding.h"

namespace vh {

std::optional<std::string> pointsAmountText(const std::string& loanText, const std::string& percentText) {
    const auto percent = parseNumber(percentText);
    // A blank or unparsable percent counts as no points: the result is $0.00, even if the loan
    // amount is also unusable.
    if (!percent) return std::string("$0.00");
    const auto loan = parseNumber(loanText);
    if (!loan) return std::nullopt;
    // For example, a loan of 200000 at 1.5 percent gives 3000 before formatting; an empty
    // formatted text means the amount could not be formatted.
    const std::string text = formatMoney(*loan * *percent / 100);
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<Currency> closingCostTotal(const std::string& loanText, const CloseCostEntries& entries) {
    try {
        Currency sum;
        const auto loan = parseNumber(loanText);
        // Entries 0 and 1 are the two points percentages. Each is converted to money and rounded
        // separately before being added. A percent present without a usable loan amount makes the
        // whole total unavailable.
        for (std::size_t i = 0; i < 2; ++i) {
            const auto percent = parseNumber(entries[i]);
            if (!percent) continue;
            if (!loan) return std::nullopt;
            sum += C2(*loan * *percent / 100);
        }
        // Fees that do not parse are skipped. For example, loan 100000 with "1", "0.5" and a fee
        // of 300 gives 1000 + 500 + 300 = 1800.
        for (std::size_t i = 2; i < entries.size(); ++i)
            if (auto fee = parseCurrency(entries[i])) sum += *fee;
        return sum;
    } catch (const CurrencyOverflow&) {
        return std::nullopt;
    }
}

std::optional<std::string> closingCostTotalText(const std::string& loanText, const CloseCostEntries& entries) {
    const auto total = closingCostTotal(loanText, entries);
    if (!total) return std::nullopt;
    return formatMoney(*total);
}

std::string pointsEntryOnLeave(const std::string& text) {
    const auto value = parseNumber(text);
    // Unparsable text becomes "0", so the entry always holds a number after the user leaves it.
    return value ? threeDecimalText(*value) : std::string("0");
}

std::string threeDecimalText(double value) {
    // Halves away from zero, on 15 significant digits as the money text rounds.
    const auto thousandths = roundToCents(value * 10);
    if (!thousandths) return {};
    const long long ticks = thousandths->ticks() / 100;  // thousandths of a percent
    // Splitting the magnitude keeps the minus sign off the fraction part: -0.5 is written as
    // "-0.500".
    const bool negative = ticks < 0;
    const long long magnitude = negative ? -ticks : ticks;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%03lld", negative ? "-" : "", magnitude / 1000, magnitude % 1000);
    return buffer;
}

std::string feeEntryOnLeave(const std::string& text) {
    // Text that is not numeric becomes $0.00.
    return isNumeric(text) ? formatMoneyText(text) : std::string("$0.00");
}

// The caller supplies how the two float percentages are written; the seven fees fill entries 2 to
// 8 in the order fees() gives.
CloseCostEntries closeCostEntryTexts(const CloseCostRecord& cost, std::string (*percentText)(float)) {
    CloseCostEntries entries;
    entries[0] = percentText(cost.DiscountPoints);
    entries[1] = percentText(cost.OriginationPoints);
    const auto& fees = CloseCostRecord::fees();
    for (std::size_t i = 0; i < fees.size(); ++i) entries[i + 2] = formatMoney(cost.*fees[i]);
    return entries;
}

}  // namespace vh
