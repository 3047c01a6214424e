#include "core/tools/bestloan/selector_view.h"

#include "core/closing_costs/closing_costs.h"
#include "core/common/money_text.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

SelectorYearView ShowSelectorYear(const std::string& folder, int k, int breakEvenPayment) {
    SelectorYearView view;
    view.frame1Caption = "Loan A,  Year " + std::to_string(k + 1);
    view.frame2Caption = "Loan B,  Year " + std::to_string(k + 1);
    const SelectorImage file = SelectorImage::load(folder);
    const SelectorHeader header = file.header();
    for (Loan loan : {Loan::A, Loan::B}) {
        SelectorLoanYear& shown = loan == Loan::A ? view.a : view.b;
        const SelectorLoanCounts& c = header.of(loan);
        shown.computed = c.Count > 0;
        shown.inYear = k >= 0 && k <= c.Years - 1;
        if (!shown.inYear) continue;
        for (int i = 0; i < 12; ++i) {
            const int n = 12 * k + i + 1;
            if (n > c.Count) break;
            auto row = file.row(loan, n);
            if (!row) continue;
            SelectorRowTexts& cells = view.rows[static_cast<std::size_t>(i)];
            shown.txtRate = threeDecimalText(row->Rate);
            shown.txtMonthPay = formatMoney(row->Payment);
            cells.n1 = std::to_string(n);
            cells.d1 = formatDate(row->PayDate);
            (loan == Loan::A ? cells.int1 : cells.int2) = formatMoney(row->InterestToDate);
            (loan == Loan::A ? cells.e1 : cells.e2) = formatMoney(row->ExtraPayment);
            (loan == Loan::A ? cells.r1 : cells.r2) = formatMoney(row->RemainingPrincipal);
        }
    }
    if (header.BreakEvenYearIndex != kNoBreakEven && header.BreakEvenYearIndex == k && breakEvenPayment > 0)
        view.breakEvenRow = (breakEvenPayment - 1) % 12;
    return view;
}

}  // namespace vh::bestloan
