#pragma once
// The stepped rate searches: from 0.001 % the rate climbs in steps of 1, 0.1, 0.01 or 0.001
// chosen by how close the trial payment is to the target, until the trial comes close enough or
// the rate passes 1000 %. The rate is always a whole number of thousandths, so it is kept as
// that count: the same value the field's text would give back, at no cost per step.

#include <optional>
#include <string>

namespace vh {

struct RateSearchResult {
    bool ran = false;                 // false: the target cannot be reached, nothing happens
    std::optional<std::string> rate;  // "0.000" text; nullopt: no rate found, the field is emptied
    float trial = 0;                  // the last trial payment or advance
    long long steps = 0;
};

// Traditional and biweekly: the trial payment P·r / (1 − (1 + r)^−N) rises with the rate; the
// search stops once it comes within a cent below the target or passes it.
RateSearchResult searchLevelPaymentRate(double amount, double payment, long long payments, int perYear);

// Reverse mortgage: the trial advance P·i / ((1 + i)^N − 1) falls as the rate rises; the search
// stops once it is within a dollar of the target on either side.
RateSearchResult searchReverseMortgageRate(double equity, double advance, long long advances);

}  // namespace vh
