#include "core/tools/calculators/rate_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/common/loan_arithmetic.h"

namespace vh {

namespace {

constexpr long long kStartThousandths = 1;            // 0.001 %
constexpr long long kLimitThousandths = 1000 * 1000;  // the search gives up above 1000 %

double rateOf(long long thousandths) { return static_cast<double>(thousandths) / 1000.0; }

std::string threeDecimals(long long thousandths) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03lld", thousandths / 1000, thousandths % 1000);
    return text;
}

// Trial values of the rates just ahead, computed together while the search climbs in thousandths:
// independent evaluations that the processor overlaps, the same values one at a time would give.
template <class Trial>
class Trials {
public:
    explicit Trials(Trial trial) : trial_(trial) {}
    float at(long long thousandths, bool climbingInThousandths) {
        if (thousandths >= base_ && thousandths - base_ < kAhead) return ahead_[thousandths - base_];
        if (!climbingInThousandths) return trial_(thousandths);
        base_ = thousandths;
        for (int j = 0; j < kAhead; ++j) ahead_[j] = trial_(thousandths + j);
        return ahead_[0];
    }

private:
    static constexpr int kAhead = 8;
    Trial trial_;
    long long base_ = std::numeric_limits<long long>::min() / 2;
    std::array<float, kAhead> ahead_{};
};

// Whether the search ended near the target; a search that ran out of rates found nothing, even
// when its last trial happens to lie within $100 of the target.
std::optional<std::string> outcome(bool met, double target, float trial, long long thousandths) {
    if (!met || !(std::fabs(target - trial) <= 100.0)) return std::nullopt;
    return threeDecimals(thousandths);
}

// Whether every later trial advance stays more than a dollar off the target on the side where the
// search climbs in thousandths: the search can then only run to the limit and find nothing. With
// two or more advances, or a count below zero, the exact advance falls strictly as the rate rises;
// with one advance it is the equity at every rate. The margins lie far beyond the rounding of a
// trial (a few parts in ten million).
bool neverReached(float trial, double advance, long long advances, double equity) {
    if (!(equity > 0)) return false;
    const double margin = 1e-5 * std::max(1.0, std::fabs(static_cast<double>(trial)));
    if (advances >= 2 || advances <= -1) return trial < std::min(advance - 1.0, 1.02 * advance) - margin;
    if (advances == 1) return trial > advance + 1.0 + margin && trial < 1.02 * advance - margin;
    return false;
}

}  // namespace

RateSearchResult searchLevelPaymentRate(double amount, double payment, long long payments, int perYear) {
    RateSearchResult result;
    if (static_cast<float>(payments) * static_cast<float>(payment) <= static_cast<float>(amount)) return result;
    result.ran = true;
    const double count = static_cast<double>(payments);
    const double perYearPercent = 100.0 * perYear;
    auto trialAt = [&](long long thousandths) {
        const double r = rateOf(thousandths) / perYearPercent;
        return static_cast<float>(levelPaymentAtPeriodicRate(amount, r, count));
    };
    Trials trials(trialAt);
    long long k = kStartThousandths;
    float p = trialAt(k);
    bool met = false;
    do {
        long long step = 1;
        if (p < 0.90 * payment)
            step = 1000;
        else if (p < 0.95 * payment)
            step = 100;
        else if (p < 0.98 * payment)
            step = 10;
        k += step;
        p = trials.at(k, step == 1);
        ++result.steps;
        met = payment - p <= 0.01;
    } while (!met && k <= kLimitThousandths);
    result.trial = p;
    result.rate = outcome(met, payment, p, k);
    return result;
}

RateSearchResult searchReverseMortgageRate(double equity, double advance, long long advances) {
    RateSearchResult result;
    if (!(static_cast<float>(advances) * static_cast<float>(advance) < static_cast<float>(equity))) return result;
    result.ran = true;
    const double count = static_cast<double>(advances);
    auto trialAt = [&](long long thousandths) {
        return static_cast<float>(reverseAdvance(equity, rateOf(thousandths), count));
    };
    Trials trials(trialAt);
    long long k = kStartThousandths;
    float a = trialAt(k);
    bool met = false;
    do {
        long long step = 1;
        if (a > 1.10 * advance)
            step = 1000;
        else if (a > 1.05 * advance)
            step = 100;
        else if (a > 1.02 * advance)
            step = 10;
        k += step;
        a = trials.at(k, step == 1);
        ++result.steps;
        met = std::fabs(advance - a) <= 1.0;
        if (!met && k <= kLimitThousandths && neverReached(a, advance, advances, equity)) {
            result.steps += kLimitThousandths + 1 - k;
            k = kLimitThousandths + 1;
            a = trialAt(k);
        }
    } while (!met && k <= kLimitThousandths);
    result.trial = a;
    result.rate = outcome(met, advance, a, k);
    return result;
}

}  // namespace vh
