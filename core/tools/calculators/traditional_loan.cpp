/*
 * Solves the level-payment relation for the payment, the amount or the number of payments, with
 * exact formulas at a zero rate so that nothing is ever divided by r = 0.
 */
#include "core/tools/calculators/traditional_loan.h"

#include <cmath>

#include "core/common/loan_arithmetic.h"
#include "core/common/money_text.h"
#include "core/common/rounding.h"
#include "core/tools/calculators/loan_quantities.h"

namespace vh {

std::optional<std::string> levelPaymentText(double amount, double rate, long long payments, int perYear) {
    if (rate == 0.0) return moneyIfFinite(amount / static_cast<double>(payments));
    const double payment = levelPayment(amount, rate, perYear, static_cast<double>(payments));
    if (!std::isfinite(payment)) return std::nullopt;
    return moneyIfFinite(PR(payment));
}

std::optional<std::string> levelAmountText(double payment, double rate, long long payments, int perYear) {
    if (rate == 0.0) return moneyIfFinite(static_cast<double>(payments) * payment);
    // The present value of N payments, M(1 − (1 + r)^−N) / r, left unrounded.
    const double r = rate / (100.0 * perYear);
    return moneyIfFinite(payment * (1.0 - std::pow(1.0 + r, -static_cast<double>(payments))) / r);
}

std::optional<TermResult> levelTermResult(double amount, double rate, double payment, int perYear,
                                          std::string_view unitWord) {
    double years = 0;
    std::optional<long long> count;
    if (rate == 0.0) {
        count = ceilingCount(amount / payment);
        if (!count) return std::nullopt;
        years = static_cast<double>(*count) / perYear;
    } else {
        const double r = rate / (100.0 * perYear);
        const double interest = amount * r;
        const double share = interest / payment;
        // A share of 0 / 0, as with a zero amount and a zero payment, gives no result.
        if (std::isnan(share)) return std::nullopt;
        // Example at 6 % a year paid monthly (r = 0.005) on 100000: one period's interest is 500,
        // so any payment up to 500 is unpayable and 500 is the minimum shown.
        if (1.0 - share <= 0.0) {
            // The payment never gets past the interest.
            const auto minimum = moneyIfFinite(interest);
            if (!minimum) return std::nullopt;
            return TermResult{"Your Minimum Monthly Payment Is " + *minimum, "Unpayable Loan !!!",
                              TermLayout::Unpayable};
        }
        // With a payment of 600 the share is 0.8333 and N = −ln(0.1667) / ln(1.005) ≈ 359.25,
        // shown as 29.94 years and 360 payments.
        const double exact = -std::log(1.0 - share) / std::log(1.0 + r);
        years = exact / perYear;
        count = ceilingCount(perYear * years);
        if (!count) return std::nullopt;
    }
    return TermResult{termResultText(decimalYearsText(years), *count, unitWord), "Time In Loan", TermLayout::Result};
}

}  // namespace vh
