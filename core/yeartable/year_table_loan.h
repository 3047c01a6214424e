#pragma once
// What the year table needs to know of the loan's kind. Worked out once where the loan is opened,
// so that no rule of the table reads the loan type's text.

#include <cstdint>
#include <string_view>

namespace vh {

struct YearTableLoan {
    int paymentsPerYear = 12;
    std::int16_t loanTypeCode = 0;  // the header's code, for the term-reduction text
    bool reverseMortgage = false;   // relabelled columns; the extra payments locked
    bool adjustableRate = false;    // txtRate editable
    bool biweekly = false;          // Label11 reads "Biweekly Payment"
};

// The header's code decides the rate field and the payment caption; the loan panel's type text
// decides a reverse mortgage, as the session keeps it.
YearTableLoan yearTableLoan(std::int16_t loanTypeCode, std::string_view loanTypeText, int paymentsPerYear);

}  // namespace vh
