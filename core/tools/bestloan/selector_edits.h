#pragma once
// The window's edits of a computed loan's rows: a new rate from a year on, a new payment for a
// year, extra payments. None of them recomputes the schedule; the next Calculate does.

#include <optional>
#include <string>
#include <vector>

#include "core/common/currency.h"
#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

struct ReamortizeResult {
    bool ok = false;           // false: nothing changed (loan not computed, rate out of range, ...)
    std::string paymentText;   // what the loan's payment field shows: money(P)
    Currency payment;          // P, not rounded to cents
};

// A new rate from year index k (0 to 29) on: rows 12k + 1 to N get the rate and the payment that
// amortizes the balance after payment 12k over N0 - 12k payments. Needs 0 < rate / 100 < 1.
ReamortizeResult ReamortizeFromYear(const std::string& folder, Loan loan, int k, const std::string& rateText);

// A new payment for the payments of year index k (at most 12, none beyond N). A zero or
// unreadable amount changes nothing.
bool setLoanYearPayment(const std::string& folder, Loan loan, int k, const std::string& paymentText);

// Row n (1 to N) gets the extra payment (the file is left alone when it holds it already); any
// other n stores nothing.
bool setLoanExtraPayment(const std::string& folder, Loan loan, int n, Currency amount);

struct RepeatResult {
    bool ok = false;
    // The rows of the displayed year (0 to 11) whose extra-payment cells now show `text`.
    std::vector<int> rows;
    std::string text;
};

// Copies an extra payment to the payments after the one shown in row r (0 to 11) of year index
// k: to the rest of that year ("This Year Only") or to every later payment ("EveryYear").
RepeatResult RepeatExtraPayment(const std::string& folder, Loan loan, int k, int r, Currency amount,
                                bool everyYear);

}  // namespace vh::bestloan
