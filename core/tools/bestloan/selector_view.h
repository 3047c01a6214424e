#pragma once
// What the selector window shows for one year of both loans: the twelve rows and each loan's
// rate and payment fields.

#include <array>
#include <optional>
#include <string>

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

struct SelectorRowTexts {
    std::string n1, d1, int1, e1, r1, int2, e2, r2;
};

struct SelectorLoanYear {
    bool computed = false;  // false: the loan's rate, term, fees and payment fields are emptied
    bool inYear = false;    // the year lies within the loan: its fields and extra cells are enabled
    // The rate ("0.000") and payment of the year's last row; nullopt: the fields keep their text.
    std::optional<std::string> txtRate;
    std::optional<std::string> txtMonthPay;
};

struct SelectorYearView {
    std::string frame1Caption;  // "Loan A,  Year " + (k + 1)
    std::string frame2Caption;
    std::array<SelectorRowTexts, 12> rows;
    SelectorLoanYear a;
    SelectorLoanYear b;
    std::optional<int> breakEvenRow;  // the row shown light blue
};

// Year index k (0 to 29). `breakEvenPayment` is the one the last Conclusion found.
SelectorYearView ShowSelectorYear(const std::string& folder, int k, int breakEvenPayment);

}  // namespace vh::bestloan
