/*
 * Handles one loan's closing-cost record in the selector file. Loading turns the record into the
 * dialog's texts. OK merges the readable entries into it, stores the shown total, copies that
 * total into the header as the loan's fees, and saves once.
 */
#include "core/tools/bestloan/close_cost_dialog.h"

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

CloseCostDialogTexts LoadCloseCostDialog(const std::string& folder, Loan loan, const std::string& loanText) {
    const SelectorImage file = SelectorImage::load(folder);
    // A loan with no stored record starts from a default one.
    const SelectorCloseCost cost = file.closeCost(loan).value_or(SelectorCloseCost{});
    CloseCostDialogTexts t;
    t.entries = closeCostEntryTexts(cost, singleText);
    t.discountAmount = pointsAmountText(loanText, t.entries[0]).value_or("");
    t.originationAmount = pointsAmountText(loanText, t.entries[1]).value_or("");
    t.total = formatMoney(cost.TotalFixedFees);
    return t;
}

CloseCostSaveResult SaveCloseCostDialog(const std::string& folder, Loan loan, const CloseCostEntries& entries,
                                        const std::string& totalText) {
    CloseCostSaveResult result;
    SelectorImage file = SelectorImage::load(folder);
    SelectorCloseCost cost = file.closeCost(loan).value_or(SelectorCloseCost{});
    if (auto v = parseNumber(entries[0])) cost.DiscountPoints = static_cast<float>(*v);
    if (auto v = parseNumber(entries[1])) cost.OriginationPoints = static_cast<float>(*v);
    const auto& fees = SelectorCloseCost::fees();
    for (std::size_t i = 0; i < fees.size(); ++i)
        if (auto v = parseCurrency(entries[i + 2])) cost.*fees[i] = *v;
    if (auto total = parseCurrency(totalText)) cost.TotalFixedFees = *total;
    file.setCloseCost(loan, cost);
    result.feesText = formatMoney(cost.TotalFixedFees);
    SelectorHeader header = file.header();
    // The header's fees are read back from the formatted total text, not taken from the Currency.
    if (auto fees = parseNumber(result.feesText)) header.of(loan).Fees = static_cast<float>(*fees);
    file.setHeader(header);
    result.ok = file.save();
    return result;
}

}  // namespace vh::bestloan
