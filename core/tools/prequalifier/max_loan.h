#pragma once
// The largest loan a monthly principal-and-interest payment carries.

#include <optional>

namespace vh {

// Whole years only (15.5 counts 15); the monthly rate and its growth factor in single precision.
// The present value of the payments floored to whole dollars, or payments x count at a rate of 0.
// nullopt when it cannot be computed.
std::optional<double> maximumLoan(double monthlyPayment, double years, double ratePercent);

}  // namespace vh
