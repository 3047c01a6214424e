/*
 * Pins down the fixed-point money type, held as integer ticks of one ten-thousandth (1.0 is 10000
 * ticks). Conversions from double round halves to even, and any result beyond the int64 tick range
 * throws CurrencyOverflow or gives no value.
 */
#include "core/common/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vh {
namespace {

struct FromDoubleCase {
    double value;
    std::int64_t ticks;
};

TEST(Currency, FromDoubleRoundsHalfToEven) {
    // Halves go to the even tick: 0.00005 is 0.5 tick and becomes 0, 0.00025 is 2.5 and becomes 2,
    // and 0.00075 is 7.5 and becomes 8.
    const FromDoubleCase cases[] = {
        {1.0, 10000},        {0.00005, 0},   {0.00025, 2},   {-0.00025, -2}, {0.00075, 8},
        {599.5505, 5995505}, {1.23456, 12346}, {-1.23454, -12345}, {150000.0, 1500000000},
    };
    for (const auto& c : cases) {
        auto value = Currency::tryFromDouble(c.value);
        ASSERT_TRUE(value.has_value()) << c.value;
        EXPECT_EQ(value->ticks(), c.ticks) << c.value;
    }
}

TEST(Currency, FromDoubleRefusesWhatDoesNotFit) {
    // 9.3e14 would be 9.3e18 ticks, past the int64 maximum of about 9.22e18, while 9.2e14 just
    // fits.
    for (double v : {std::nan(""), double(INFINITY), -double(INFINITY), 1e15, -1e15, 9.3e14}) {
        EXPECT_FALSE(Currency::tryFromDouble(v).has_value()) << v;
        EXPECT_THROW(Currency::fromDouble(v), CurrencyOverflow) << v;
    }
    EXPECT_TRUE(Currency::tryFromDouble(9.2e14).has_value());
}

TEST(Currency, ArithmeticIsExactAndOverflowIsReported) {
    const Currency a = Currency::fromTicks(1);
    const Currency b = Currency::fromTicks(2);
    EXPECT_EQ((a + b).ticks(), 3);
    EXPECT_EQ((a - b).ticks(), -1);
    const Currency max = Currency::fromTicks(std::numeric_limits<std::int64_t>::max());
    const Currency min = Currency::fromTicks(std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(max + a, CurrencyOverflow);
    EXPECT_THROW(min - a, CurrencyOverflow);
    // The most negative tick count has no positive counterpart, so negating it overflows.
    EXPECT_THROW(-min, CurrencyOverflow);
    EXPECT_THROW(max * 2, CurrencyOverflow);
    EXPECT_THROW(max * Currency::fromWhole(2), CurrencyOverflow);
}

TEST(Currency, ProductRoundsToFourDecimalsHalfToEven) {
    // 99,900.45 * 6.0000 = 599,402.7 exactly.
    EXPECT_EQ((Currency::fromTicks(999004500) * Currency::fromWhole(6)).ticks(), 5994027000);
    // 0.0001 * 0.5 = 0.00005 -> 0 (even); 0.0003 * 0.5 = 0.00015 -> 0.0002.
    EXPECT_EQ((Currency::fromTicks(1) * Currency::fromTicks(5000)).ticks(), 0);
    EXPECT_EQ((Currency::fromTicks(3) * Currency::fromTicks(5000)).ticks(), 2);
    // Negative halves also go to even: -1.5 ticks becomes -2.
    EXPECT_EQ((Currency::fromTicks(-3) * Currency::fromTicks(5000)).ticks(), -2);
}

}  // namespace
}  // namespace vh
