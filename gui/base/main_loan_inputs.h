#pragma once
// The loan panel's texts as the user typed them, for the tools that take a loan over from the
// main window (the best loan selector's Loan A).

#include <QString>

#include "core/formats/loan_kind.h"

namespace vh::ui {

struct MainLoanInputs {
    LoanKind loanKind = LoanType::FixedRate;  // LoanType
    QString amountText;    // p
    QString rateText;      // r
    QString termText;      // ym
    bool termInYears = true;  // OptionYear chosen (else OptionMonth)
    QString startText;     // d
};

}  // namespace vh::ui
