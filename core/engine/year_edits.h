#pragma once
// Edits of a whole financial year in the year table: the rate of an adjustable loan and the
// hand-entered payment, with the payment increase added when the payment field is left.

#include <string>

#include "core/common/currency.h"
#include "core/engine/working_rows.h"

namespace vh {

struct YearRateResult {
    EditStatus status = EditStatus::Done;
    Currency payment;          // the new payment as stored in the rows (whole cents)
    std::string paymentText;   // what txtMonthPay shows
};

// Key in txtRate: RateChanged := 1; the year's payment as Update computes it at a year start
// (yearStartPayment) from the year's opening balance (the loan amount in year 1, else the balance
// after the last payment of year − 1) at `rate` over TermPayments − 12·(year − 1) months; every row
// from the year's first payment to N gets Rate, AutoPayment := 1 and that payment. InvalidValue
// (nothing written) for a rate not strictly between 0 and 100.
YearRateResult setYearRate(const std::string& workingFile, int year, double rate, Currency loanAmount);

struct YearPaymentResult {
    EditStatus status = EditStatus::Done;
    int rowsWritten = 0;
    double pendingIncrease = 0;  // rows written × (amount − BasePayment), added on leaving the field
};

// Key in txtMonthPay: the payments of financial year `year` (at most p, none after N) get
// ManualPayment := 1 and Payment := `amount`. An amount of 0 writes nothing.
YearPaymentResult setYearPayment(const std::string& workingFile, int year, int paymentsPerYear, Currency amount);

// Leaving txtMonthPay: PaymentIncrease := PaymentIncrease + `pendingIncrease` (single precision).
EditStatus addPaymentIncrease(const std::string& workingFile, double pendingIncrease);

}  // namespace vh
