#pragma once
// What the year table needs to know of the loan's kind. Worked out once where the loan is opened,
// so that no rule of the table asks the kind again.

#include "core/formats/loan_kind.h"

namespace vh {

struct YearTableLoan {
    int paymentsPerYear = 12;
    LoanKind fileKind = LoanKind::fromCode(0);  // the header's kind
    bool reverseMortgage = false;                // relabelled columns; the extra payments locked
    bool adjustableRate = false;                 // txtRate editable
    bool biweekly = false;                       // Label11 reads "Biweekly Payment"
};

// The header's kind decides the rate field and the payment caption; the session's kind (the
// loan panel's type where the file's code is unknown) decides a reverse mortgage.
YearTableLoan yearTableLoan(LoanKind fileKind, LoanKind sessionKind, int paymentsPerYear);

}  // namespace vh
