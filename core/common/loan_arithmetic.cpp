/*
 * Evaluates the loan formulas that the header declares, one function per operand order.
 * levelPayment turns the annual rate into a periodic one and hands it to
 * levelPaymentAtPeriodicRate. interestInCents and interestHeldInCurrency both start from
 * periodInterest's unrounded figure and differ only in how they round it.
 */
#include "core/common/loan_arithmetic.h"

#include <cmath>

#include "core/common/rounding.h"

namespace vh {

double annuityPayment(double amount, double ratePercent, int perYear, int periods) {
    if (ratePercent == 0.0) return amount / periods;
    const double divisor = 100.0 * perYear;
    // With 1200 at 12% over 12 monthly periods the divisor is 1200, the periodic rate is 0.01, and
    // 12 / (1 − 1/1.01^12) = 12 / 0.112551 ≈ 106.62.
    return (amount * ratePercent / divisor) / (1.0 - 1.0 / std::pow(1.0 + ratePercent / divisor, periods));
}

double annuityPaymentSingleGrowth(double balance, float rate, int months) {
    // The growth factor is formed and held in float, so its single-precision rounding enters the
    // power; the numerator is computed in double.
    const float g = 1.0f + rate / 1200.0f;
    return (static_cast<double>(rate) * balance / 1200.0) / (1.0 - 1.0 / std::pow(static_cast<double>(g), months));
}

double levelPaymentAtPeriodicRate(double amount, double periodicRate, double periods) {
    return amount * periodicRate / (1.0 - std::pow(1.0 + periodicRate, -periods));
}

double levelPayment(double amount, double ratePercent, int perYear, double periods) {
    if (ratePercent == 0.0) return amount / periods;
    return levelPaymentAtPeriodicRate(amount, ratePercent / (100.0 * perYear), periods);
}

double levelPaymentReciprocalPower(double amount, double periodicRate, int periods) {
    return amount * periodicRate / (1.0 - 1.0 / std::pow(1.0 + periodicRate, periods));
}

double reverseAdvance(double equity, double ratePercent, double advances) {
    const double i = ratePercent / 1200.0;
    // The rate is always taken as monthly here (1200), whatever the payment frequency; with one
    // advance at 12% the result is E·0.01/0.01 = E.
    return equity * i / (std::pow(1.0 + i, advances) - 1.0);
}

double reverseAdvanceDividingByGrowth(double equity, double ratePercent, int advances) {
    const double i = ratePercent / 1200.0;
    if (ratePercent == 0.0) return equity / advances;
    // Equal to reverseAdvance in exact arithmetic, but dividing E by the accumulated growth rounds
    // differently in the last bits.
    return equity / ((std::pow(1.0 + i, advances) - 1.0) / i);
}

double periodInterest(double balance, double ratePercent, int perYear) {
    return ratePercent * balance / (100.0 * perYear);
}

Currency interestInCents(double balance, double ratePercent, int perYear) {
    return C2(periodInterest(balance, ratePercent, perYear));
}

Currency interestHeldInCurrency(double balance, double ratePercent, int perYear) {
    return Currency::fromDouble(periodInterest(balance, ratePercent, perYear));
}

}  // namespace vh
