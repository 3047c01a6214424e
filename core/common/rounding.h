#pragma once
// The roundings shared by the loan computations (the formulas are in loan_arithmetic.h).

#include "core/common/currency.h"

namespace vh {

// Rounds to whole cents as writing the number as money text and reading it back does
// (halves away from zero on 15 significant digits). Throws CurrencyOverflow outside the money range.
Currency C2(double value);

// Two-stage payment rounding: first to tenths of a cent, then to cents, halves up each time
// (665.3049 gives 665.31).
double PR(double value);

}  // namespace vh
