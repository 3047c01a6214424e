/*
 * Derives the year table's loan flags once: rate editing and the biweekly caption from the file's
 * kind, reverse-mortgage handling from the session's kind.
 */
#include "core/yeartable/year_table_loan.h"

namespace vh {

YearTableLoan yearTableLoan(LoanKind fileKind, LoanKind sessionKind, int paymentsPerYear) {
    YearTableLoan loan;
    loan.paymentsPerYear = paymentsPerYear;
    loan.fileKind = fileKind;
    loan.reverseMortgage = sessionKind.isReverse();
    loan.adjustableRate = fileKind.isAdjustable();
    loan.biweekly = fileKind.isBiweekly();
    return loan;
}

}  // namespace vh
