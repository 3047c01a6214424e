/*
 * Makes year-level edits through a WorkingRows. setYearRate checks the loan kind, the rate and the
 * year, computes the payment from the year's opening balance, marks the summary, and rewrites
 * every row from the year's start to the end of the schedule. setYearPayment overwrites one year's
 * payments and reports the increase over BasePayment; the caller later passes that value to
 * addPaymentIncrease. Each call saves once, after all puts succeed.
 */
#include "core/engine/year_edits.h"

#include <cmath>

#include "core/common/money_text.h"
#include "core/engine/row_edits.h"
#include "core/engine/schedule_math.h"

namespace vh {

YearRateResult setYearRate(const std::string& workingFile, int year, double rate, Currency loanAmount) {
    YearRateResult result;
    WorkingRows rows;
    if ((result.status = rows.open(workingFile)) != EditStatus::Done) return result;
    if (!rows.header().kind().isAdjustable()) {
        result.status = EditStatus::NotAdjustable;
        return result;
    }
    if (!(rate > 0 && rate < 100)) {
        result.status = EditStatus::InvalidValue;
        return result;
    }
    // Rate years are counted in blocks of 12 payments: year 3 starts at payment 25, and its
    // opening balance is the RemainingPrincipal of payment 24.
    const long first = 12L * (year - 1) + 1;
    if (year < 1 || !rows.hasPayment(first)) {
        result.status = EditStatus::NoSuchPayment;
        return result;
    }
    Currency balance = loanAmount;
    if (year > 1) {
        auto previous = rows.row(first - 1);
        if (!previous) {
            result.status = EditStatus::NoSuchPayment;
            return result;
        }
        balance = previous->RemainingPrincipal;
    }
    // With TermPayments 360, year 3 leaves 360 − 24 = 336 months. Fewer than 1 month means no
    // payment, and the result is InvalidValue.
    const long months = rows.summary().TermPayments - 12L * (year - 1);
    // The payment Update gives the year: what is shown now is what the schedule will hold.
    const auto payment = months < 1 ? std::nullopt : yearStartPayment(balance, static_cast<float>(rate), static_cast<int>(months));
    if (!payment) {
        result.status = EditStatus::InvalidValue;
        return result;
    }
    result.payment = *payment;
    result.paymentText = formatMoney(*payment);

    // The summary change is only queued. It reaches the file with the rows in save, or not at all
    // if a put fails.
    rows.summary().RateChanged = 1;
    rows.putSummary();
    for (long n = first; n <= rows.paymentCount(); ++n) {
        auto row = rows.row(n);
        if (!row) break;
        row->Rate = static_cast<float>(rate);
        row->AutoPayment = 1;
        row->Payment = result.payment;
        if (!rows.put(n, *row)) {
            result.status = EditStatus::WriteFailed;
            return result;
        }
    }
    result.status = rows.save();
    return result;
}

YearPaymentResult setYearPayment(const std::string& workingFile, int year, int paymentsPerYear, Currency amount) {
    YearPaymentResult result;
    WorkingRows rows;
    if ((result.status = rows.open(workingFile)) != EditStatus::Done) return result;
    if (amount == Currency()) return result;
    const long first = static_cast<long>(paymentsPerYear) * (year - 1) + 1;
    if (year < 1 || paymentsPerYear < 1 || !rows.hasPayment(first)) {
        result.status = EditStatus::NoSuchPayment;
        return result;
    }
    // Bounded by p and by N only; unlike the copy-down, YearNo is not checked here.
    for (long n = first; n < first + paymentsPerYear && n <= rows.paymentCount(); ++n) {
        auto row = rows.row(n);
        if (!row) break;
        row->ManualPayment = 1;
        row->Payment = amount;
        if (!rows.put(n, *row)) {
            result.status = EditStatus::WriteFailed;
            return result;
        }
        ++result.rowsWritten;
    }
    if ((result.status = rows.save()) != EditStatus::Done) return result;
    // Computed only after a successful save. Example: 12 rows at 1100.00 over a BasePayment of
    // 1000 give 1200.
    result.pendingIncrease = result.rowsWritten * (amount.toDouble() - static_cast<double>(rows.summary().BasePayment));
    return result;
}

EditStatus addPaymentIncrease(const std::string& workingFile, double pendingIncrease) {
    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return s;
    const float sum = static_cast<float>(static_cast<double>(rows.summary().PaymentIncrease) + pendingIncrease);
    // A sum beyond the float range becomes infinite and is refused without any write.
    if (!std::isfinite(sum)) return EditStatus::InvalidValue;
    rows.summary().PaymentIncrease = sum;
    rows.putSummary();
    return rows.save();
}

}  // namespace vh
