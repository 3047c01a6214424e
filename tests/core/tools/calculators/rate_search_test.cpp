#include "core/tools/calculators/rate_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace vh {
namespace {

// The reverse-mortgage search exactly as the step rules read, one trial at a time.
RateSearchResult plainReverseSearch(double P, double M, long long N) {
    RateSearchResult r;
    if (!(static_cast<float>(N) * static_cast<float>(M) < static_cast<float>(P))) return r;
    r.ran = true;
    auto trial = [&](double rate) {
        const double i = rate / 1200.0;
        return static_cast<float>(P * i / (std::pow(1.0 + i, static_cast<double>(N)) - 1.0));
    };
    double rate = 0.001;
    float a = trial(rate);
    do {
        const double step = a > 1.10 * M ? 1 : a > 1.05 * M ? 0.1 : a > 1.02 * M ? 0.01 : 0.001;
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", rate + step);  // the field's text, read back
        rate = std::strtod(text, nullptr);
        a = trial(rate);
        ++r.steps;
    } while (!(std::fabs(M - a) <= 1) && !(rate > 1000));
    r.trial = a;
    if (std::fabs(M - a) <= 1) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", rate);
        r.rate = text;
    }
    return r;
}

struct SearchCase {
    double P;
    double M;
    long long N;
};

TEST(RateSearch, ReverseSearchTakesTheSameStepsAsThePlainLoop) {
    const SearchCase cases[] = {
        {81940, 500, 120},          // found at 5.964
        {10000000, 814406.28, 12},  // jumps over the target, climbs to the limit
        {1000, 990, 1},             // one advance: the trial never moves
        {1000, 998.5, 1},           // one advance within a dollar and a half: still never within one
        {1000, 999.2, 1},           // one advance within a dollar: found at once
        {1000, 900, 1},             // one advance more than 10 % above: steps of 1
        {1000, 100, -5},            // a count below zero: the advance is negative and falls
        {1000, -60, -12},           // and below 1.02 times a negative target
        {1000, 0.5, 3},             // an advance under a dollar
        {300000, 1000, 360},
        {250000, 2000, 120},
        {10000000, 5700, 12},       // no rate up to 1000 %
        {120000, 999, 120},
    };
    for (const SearchCase& c : cases) {
        const RateSearchResult expected = plainReverseSearch(c.P, c.M, c.N);
        const RateSearchResult actual = searchReverseMortgageRate(c.P, c.M, c.N);
        EXPECT_EQ(actual.ran, expected.ran) << c.P << " " << c.M;
        EXPECT_EQ(actual.rate, expected.rate) << c.P << " " << c.M;
        EXPECT_EQ(actual.steps, expected.steps) << c.P << " " << c.M;
        EXPECT_EQ(actual.trial, expected.trial) << c.P << " " << c.M;
    }
}

TEST(RateSearch, LevelSearchStopsOnceThePaymentIsReachedOrPassed) {
    RateSearchResult r = searchLevelPaymentRate(100000, 665.30, 360, 12);
    EXPECT_EQ(r.rate, std::string("7.000"));
    EXPECT_EQ(r.steps, 231);
    r = searchLevelPaymentRate(200000, 1199.10, 360, 12);
    EXPECT_EQ(r.rate, std::string("6.001"));
    EXPECT_EQ(r.steps, 6);
    // One payment on a billion: a step of 0.001 % moves it by $833 and overshoots by more than $100.
    r = searchLevelPaymentRate(1e9, 1e9 + 200, 1, 12);
    EXPECT_TRUE(r.ran);
    EXPECT_FALSE(r.rate.has_value());
    EXPECT_FALSE(searchLevelPaymentRate(100000, 100, 1000, 12).ran);
}

}  // namespace
}  // namespace vh
