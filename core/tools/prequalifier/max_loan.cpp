/*
 * Computes the present value of monthly payments over whole years only, so a term under one year
 * gives 0 payments and a loan of 0 at any rate.
 */
#include "core/tools/prequalifier/max_loan.h"

#include <cmath>

namespace vh {

std::optional<double> maximumLoan(double monthlyPayment, double years, double ratePercent) {
    const double payments = std::floor(years) * 12.0;
    double loan = 0;
    if (ratePercent == 0.0) {
        loan = payments * monthlyPayment;
    } else {
        const float r = static_cast<float>(ratePercent / 1200.0);
        const float g = 1.0f + r;
        const double growth = std::pow(static_cast<double>(g), payments);
        // M((1 + r)^N − 1) / ((1 + r)^N · r) is the same value as M(1 − (1 + r)^−N) / r.
        loan = std::floor(monthlyPayment * (growth - 1.0) / (growth * static_cast<double>(r)));
    }
    if (!std::isfinite(loan)) return std::nullopt;
    return loan;
}

}  // namespace vh
