#include "core/yeartable/year_table_loan.h"

namespace vh {

YearTableLoan yearTableLoan(std::int16_t loanTypeCode, std::string_view loanTypeText, int paymentsPerYear) {
    YearTableLoan loan;
    loan.paymentsPerYear = paymentsPerYear;
    loan.loanTypeCode = loanTypeCode;
    loan.reverseMortgage = loanTypeText == "Reverse Mortgage";
    loan.adjustableRate = loanTypeCode == 3;
    loan.biweekly = loanTypeCode == 2;
    return loan;
}

}  // namespace vh
