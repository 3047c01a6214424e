#pragma once
// The loan formulas, each written once. The level payment and the reverse-mortgage advance are
// evaluated in several operand orders and precisions across the program; their last bits differ
// and stored files and shown figures depend on them, so each order is a function of its own,
// named for what sets it apart.

#include "core/common/currency.h"

namespace vh {

// Level payment with the annual rate: (P·R/(100·p)) / (1 − 1/(1 + R/(100·p))^N); P / N at a
// rate of 0. New Loan Calculation's payment and the selector's re-amortized payment.
double annuityPayment(double amount, double ratePercent, int perYear, int periods);

// The monthly annuity with its growth factor g = 1 + R/1200 held in single precision:
// (R·B/1200) / (1 − 1/g^m). Update's and the loan chart's. No rule for a rate of 0 (NaN).
double annuityPaymentSingleGrowth(double balance, float rate, int months);

// Level payment with the periodic rate i first: P·i / (1 − (1 + i)^−N). No rule for i = 0
// (NaN): the old-file baselines take that as no figure.
double levelPaymentAtPeriodicRate(double amount, double periodicRate, double periods);

// The same from the annual rate (i = R/(100·p)), P / N at a rate of 0: the loan calculator's,
// its rate search's and the purchase dialog's.
double levelPayment(double amount, double ratePercent, int perYear, double periods);

// Level payment with the periodic rate first and the reciprocal power: P·i / (1 − 1/(1 + i)^N).
// The selector's first computation of a loan. No rule for i = 0 (NaN).
double levelPaymentReciprocalPower(double amount, double periodicRate, int periods);

// The monthly advance of a reverse mortgage that grows to `equity` after N advances at
// i = R/1200, as the loan calculator and its rate search evaluate it: E·i / ((1 + i)^N − 1).
// No rule for a rate of 0 (NaN).
double reverseAdvance(double equity, double ratePercent, double advances);

// The same as New Loan Calculation evaluates it, dividing by the growth: E / (((1 + i)^N − 1) / i);
// E / N at a rate of 0. Unrounded.
double reverseAdvanceDividingByGrowth(double equity, double ratePercent, int advances);

// A period's interest on a balance, R·B / (100·p), unrounded (the loan chart's balances).
double periodInterest(double balance, double ratePercent, int perYear);
// The same rounded to whole cents with C2: a schedule row's interest as New Loan Calculation's
// reader, Update's main pass, its comparison schedule, the selector and the purchase dialog
// store it.
Currency interestInCents(double balance, double ratePercent, int perYear);
// The same held in Currency (ten-thousandths, halves to even), not rounded to cents: the rows
// Update appends to a shortened schedule and the rows of a converted old file.
Currency interestHeldInCurrency(double balance, double ratePercent, int perYear);

// The financial year that holds payment n (from 1) with p payments a year: ⌈n / p⌉.
constexpr long yearOfPayment(long n, int perYear) { return (n + perYear - 1) / perYear; }

}  // namespace vh
