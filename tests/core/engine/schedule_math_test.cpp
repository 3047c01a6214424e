#include "core/engine/schedule_math.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

// Update's two monthly payments from the single-growth annuity. The year-start payment holds the
// annuity in Currency (four decimals, halves to even) before the two-stage rounding; the
// comparison schedule rounds the double itself. Figures: the annuity evaluated again in Python
// (the growth factor 1 + R/1200 rounded to a float, the rest in doubles), then both roundings by
// hand. Where the annuity's fifth decimal carries its fourth over a half tenth of a cent, the two
// differ by a cent; the exact annuity (50 digits) is given for comparison.
struct PaymentCase {
    double balance;
    float rate;
    int months;
    const char* annuity;  // single-growth, as evaluated
    double yearStart;
    double comparison;
};

const PaymentCase kPayments[] = {
    // exact 599.5505251528: both 599.55
    {100000, 6.0f, 360, "599.5507290476644", 599.55, 599.55},
    // exact 1206.6810218827; held in Currency as 1206.6845, which rounds up to 1206.69
    {100000, 7.875f, 120, "1206.6844740346573", 1206.69, 1206.68},
    // exact 1136.5969345561; held as 1136.5945
    {100000, 11.0f, 180, "1136.5944606367188", 1136.60, 1136.59},
    // exact 1598.5416882470; held as 1598.5445
    {250000, 4.625f, 240, "1598.544490556132", 1598.55, 1598.54},
};

TEST(ScheduleMath, YearStartAndComparisonPaymentsRoundTheirOwnWay) {
    for (const PaymentCase& c : kPayments) {
        const Currency balance = Currency::fromDouble(c.balance);
        const auto yearStart = yearStartPayment(balance, c.rate, c.months);
        const auto comparison = comparisonPayment(balance, c.rate, c.months);
        ASSERT_TRUE(yearStart && comparison) << c.annuity;
        EXPECT_EQ(*yearStart, Currency::fromDouble(c.yearStart)) << c.annuity;
        EXPECT_EQ(*comparison, Currency::fromDouble(c.comparison)) << c.annuity;
    }
}

TEST(ScheduleMath, NoPaymentAtARateOfZero) {
    EXPECT_FALSE(yearStartPayment(Currency::fromWhole(100000), 0.0f, 360).has_value());
    EXPECT_FALSE(comparisonPayment(Currency::fromWhole(100000), 0.0f, 360).has_value());
}

}  // namespace
}  // namespace vh
