/*
 * Builds the texts for one year of the selector window. For each loan it reads up to twelve rows
 * of year k and fills the shared number and date cells and that loan's three money cells. The rate
 * and payment come from the last row read.
 */
#include "core/tools/bestloan/selector_view.h"

#include "core/closing_costs/closing_costs.h"
#include "core/common/money_text.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

SelectorYearView ShowSelectorYear(const std::string& folder, int k, int breakEvenPayment) {
    SelectorYearView view;
    const SelectorImage file = SelectorImage::load(folder);
    const SelectorHeader header = file.header();
    for (Loan loan : {Loan::A, Loan::B}) {
        SelectorLoanYear& shown = view.loans[static_cast<std::size_t>(loanIndex(loan))];
        shown.frameCaption = std::string(loan == Loan::A ? "Loan A" : "Loan B") + ",  Year " + std::to_string(k + 1);
        const SelectorLoanCounts& c = header.of(loan);
        shown.computed = c.Count > 0;
        // A loan with Years 0 is never in year.
        shown.inYear = k >= 0 && k <= c.Years - 1;
        if (!shown.inYear) continue;
        for (int i = 0; i < 12; ++i) {
            // Year k covers payments 12k+1 to 12k+12, so k = 2 gives 25 to 36. A loan with Count
            // 30 stops after payment 30.
            const int n = 12 * k + i + 1;
            if (n > c.Count) break;
            auto row = file.row(loan, n);
            // A missing record leaves that row's cells as they were.
            if (!row) continue;
            SelectorRowTexts& cells = view.rows[static_cast<std::size_t>(i)];
            shown.rate = threeDecimalText(row->Rate);
            shown.payment = formatMoney(row->Payment);
            cells.paymentNumber = std::to_string(n);
            cells.paymentDate = formatDate(row->PayDate);
            cells.loans[static_cast<std::size_t>(loanIndex(loan))] = {
                formatMoney(row->InterestToDate), formatMoney(row->ExtraPayment), formatMoney(row->RemainingPrincipal)};
        }
    }
    if (header.BreakEvenYearIndex != kNoBreakEven && header.BreakEvenYearIndex == k && breakEvenPayment > 0)
        view.breakEvenRow = (breakEvenPayment - 1) % 12;
    return view;
}

}  // namespace vh::bestloan
