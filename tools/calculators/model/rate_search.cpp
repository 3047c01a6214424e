/*
 * Finds an interest rate to three decimals by stepping up from 0.001 % until a computed level
 * payment, or reverse-mortgage advance, meets the given one. The steps shrink from 1 % to 0.001 %
 * as the trial nears the target. The result records whether the search ran, how many steps it
 * took, the last trial, and the rate as text when it was met.
 */
#include "tools/calculators/model/rate_search.h"

#include <cmath>
#include <cstdio>

namespace vh {

namespace {

constexpr long long kStartThousandths = 1;            // 0.001 %
constexpr long long kLimitThousandths = 1000 * 1000;  // the search gives up above 1000 %

// Rates are counted in thousandths of a percent, so 6500 means 6.5 %.
double rateOf(long long thousandths) { return static_cast<double>(thousandths) / 1000.0; }

std::string threeDecimals(long long thousandths) {
    char text[32];
    // Formats 6500 as "6.500" and 5 as "0.005"; the counts passed here start at 1 and only grow.
    std::snprintf(text, sizeof text, "%lld.%03lld", thousandths / 1000, thousandths % 1000);
    return text;
}

// Whether the search ended near the target; a search that ran out of rates found nothing, even
// when its last trial happens to lie within $100 of the target.
std::optional<std::string> outcome(bool met, double target, float trial, long long thousandths) {
    if (!met || !(std::fabs(target - trial) <= 100.0)) return std::nullopt;
    return threeDecimals(thousandths);
}

}  // namespace

RateSearchResult searchLevelPaymentRate(double amount, double payment, long long payments, int perYear) {
    RateSearchResult result;
    // Payments totalling no more than the amount need no positive rate, so the search is not run;
    // for example, 360 payments of $400 total $144,000, below a $150,000 loan.
    if (static_cast<float>(payments) * static_cast<float>(payment) <= static_cast<float>(amount)) return result;
    result.ran = true;
    const double power = -static_cast<double>(payments);
    const double perYearPercent = 100.0 * perYear;
    auto trialAt = [&](long long thousandths) {
        // r is the rate per period: 6.5 % with 12 payments a year gives 0.065 / 12.
        const double r = rateOf(thousandths) / perYearPercent;
        // Annuity payment amount·r / (1 − (1+r)^−n), narrowed to float.
        return static_cast<float>(amount * r / (1.0 - std::pow(1.0 + r, power)));
    };
    long long k = kStartThousandths;
    float p = trialAt(k);
    bool met = false;
    do {
        if (p < 0.90 * payment)
            k += 1000;
        else if (p < 0.95 * payment)
            k += 100;
        else if (p < 0.98 * payment)
            k += 10;
        else
            k += 1;
        p = trialAt(k);
        ++result.steps;
        // The search is met when the trial is at most a cent below the payment, or anywhere above
        // it; since the payment rises with the rate, the first rate that reaches it ends the loop.
        met = payment - p <= 0.01;
    } while (!met && k <= kLimitThousandths);
    result.trial = p;
    result.rate = outcome(met, payment, p, k);
    return result;
}

RateSearchResult searchReverseMortgageRate(double equity, double advance, long long advances) {
    RateSearchResult result;
    // At rates near zero the advance tends to equity / advances, so a total of advances at or
    // above the equity cannot be reached with a positive rate.
    if (!(static_cast<float>(advances) * static_cast<float>(advance) < static_cast<float>(equity))) return result;
    result.ran = true;
    const double count = static_cast<double>(advances);
    auto trialAt = [&](long long thousandths) {
        const double i = rateOf(thousandths) / 1200.0;
        // The trial advance falls as the rate rises, so the search steps up while the trial is
        // still above the target.
        return static_cast<float>(equity * i / (std::pow(1.0 + i, count) - 1.0));
    };
    long long k = kStartThousandths;
    float a = trialAt(k);
    bool met = false;
    do {
        if (a > 1.10 * advance)
            k += 1000;
        else if (a > 1.05 * advance)
            k += 100;
        else if (a > 1.02 * advance)
            k += 10;
        else
            k += 1;
        a = trialAt(k);
        ++result.steps;
        // Unlike the payment search, this one needs a match within $1 on either side.
        met = std::fabs(advance - a) <= 1.0;
    } while (!met && k <= kLimitThousandths);
    result.trial = a;
    result.rate = outcome(met, advance, a, k);
    return result;
}

}  // namespace vh
