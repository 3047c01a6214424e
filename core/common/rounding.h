#pragma once
// The roundings and the level-payment formula shared by the loan computations.

#include "core/common/currency.h"

namespace vh {

// Rounds to whole cents as writing the number as money text and reading it back does
// (halves away from zero on 15 significant digits). Throws CurrencyOverflow outside the money range.
Currency C2(double value);

// Two-stage payment rounding: first to tenths of a cent, then to cents, halves up each time
// (665.3049 gives 665.31).
double PR(double value);

// Level payment of `amount` over `periods` payments at `ratePercent` a year with `perYear`
// payments a year, evaluated as (P·R/(100·p)) / (1 − 1/(1 + R/(100·p))^N); P / N at a rate of 0.
double annuityPayment(double amount, double ratePercent, int perYear, int periods);

}  // namespace vh
