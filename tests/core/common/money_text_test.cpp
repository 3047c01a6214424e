/*
 * Checks how doubles and Currency values become money text: a dollar sign, thousands separators,
 * two decimals and parentheses for negatives. Doubles round to the cent of their 15 significant
 * digits, with halves away from zero. centsByDigits spells that rule out the long way, and a
 * randomized sweep compares it with roundToCents and formatMoney. It also covers field text
 * rewriting and plainDecimal.
 */
#include "core/common/money_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/common/loan_arithmetic.h"
#include "core/common/rounding.h"

namespace vh {
namespace {

struct MoneyCase {
    double value;
    const char* text;
};

TEST(MoneyText, FormatsNumbers) {
    const MoneyCase cases[] = {
        {150000, "$150,000.00"}, {-25, "($25.00)"},     {0, "$0.00"},          {-0.0, "$0.00"},
        {2.675, "$2.68"},        {1234.565, "$1,234.57"}, {0.005, "$0.01"},      {-0.005, "($0.01)"},
        {-1234.5, "($1,234.50)"}, {999.995, "$1,000.00"}, {1e15, "$1,000,000,000,000,000.00"},
        {0.004999, "$0.00"},     {123456789.125, "$123,456,789.13"}, {1.005, "$1.01"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatMoney(c.value), c.text) << c.value;
}

// The money rule written out the long way: the value's 15 significant digits ("%.14e"), then
// the nearest cent, half a cent away from zero. Values below 10^13 only.
Currency centsByDigits(double value) {
    char text[64];
    // "%.14e" prints one digit before the point and fourteen after, so it shows exactly 15
    // significant digits of the magnitude.
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    std::int64_t digits = 0;
    const char* p = text;
    // Collects the 15 digits as one integer and skips the decimal point.
    for (; *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + (*p - '0');
    // Worked example: 2.675 prints as 2.67500000000000e+00, so digits is 267500000000000, the
    // exponent is 0 and shift is 12.
    const int shift = 12 - std::atoi(p + 1);  // digits * 10^-shift cents
    std::int64_t divisor = 1;
    // The cap of 18 keeps the divisor inside int64. A negative shift leaves the divisor at 1,
    // which is why only values below 10^13 are valid.
    for (int k = 0; k < shift && k < 18; ++k) divisor *= 10;
    // Continuing the example: 267500000000000 / 10^12 gives 267 with a remainder of 5·10^11, and
    // twice that reaches the divisor, so the result is 268 cents. A shift above 18 means the value
    // is too small to reach a cent.
    std::int64_t cents = shift > 18 ? 0 : digits / divisor + ((digits % divisor) * 2 >= divisor ? 1 : 0);
    // The sign is put back after rounding the magnitude, so halves round away from zero. Cents
    // times 100 gives ticks.
    return Currency::fromTicks((value < 0 ? -cents : cents) * 100);
}

// Most values take a shortcut to their cents; those a hair either side of a half cent, where it
// must give way to the digits, and values of every size agree with the rule.
TEST(MoneyText, EveryValueRoundsToTheCentOfItsFifteenDigits) {
    std::vector<double> values;
    // A fixed seed makes the same 200,000 values on every run.
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 200000; ++k) {
        // The exponent is drawn uniformly, so each decade from 10^-4 to 10^12 gets a similar share
        // of values.
        const double magnitude = std::pow(10.0, -4 + 16 * unit(random));  // 10^-4 to 10^12
        values.push_back((k % 2 ? -1 : 1) * magnitude * unit(random));
    }
    for (int k = 0; k < 20000; ++k) {
        // Half cents and the values around them, the shortcut's margin of 10^-3 cent included.
        const double halfCent = (std::floor(std::pow(10.0, 11 * unit(random))) + 0.5) / 100;
        for (double offset : {0.0, 1e-5, -1e-5, 9.9e-4, -9.9e-4, 1.01e-3, -1.01e-3}) {
            // The offsets are in cents, so dividing by 100 turns them into dollars.
            double v = halfCent + offset / 100;
            // Three adjacent doubles upward from each point, to catch last-bit differences.
            for (int step = 0; step < 3; ++step, v = std::nextafter(v, 1e10)) values.push_back(v);
        }
    }
    int wrong = 0;
    for (double v : values) {
        const Currency expected = centsByDigits(v);
        const auto cents = roundToCents(v);
        // A value fails if roundToCents gives nothing, gives other cents, or formats differently
        // from the expected Currency. Only the first ten failures are printed, but all are
        // counted.
        if ((!cents || *cents != expected || formatMoney(v) != formatMoney(expected)) && ++wrong <= 10)
            ADD_FAILURE() << "value " << std::hexfloat << v << std::defaultfloat << " (" << v << ") gives "
                          << formatMoney(v) << ", its digits give " << formatMoney(expected);
    }
    EXPECT_EQ(wrong, 0);
}

TEST(MoneyText, FormatsMoneyValuesExactly) {
    // 535328031 ticks is 53,532.8031, which shows as $53,532.80.
    EXPECT_EQ(formatMoney(Currency::fromTicks(535328031)), "$53,532.80");
    EXPECT_EQ(formatMoney(Currency::fromTicks(-250000)), "($25.00)");
    // 50 ticks is exactly half a cent and rounds away from zero in both signs; 49 ticks rounds
    // down to $0.00.
    EXPECT_EQ(formatMoney(Currency::fromTicks(50)), "$0.01");
    EXPECT_EQ(formatMoney(Currency::fromTicks(-50)), "($0.01)");
    EXPECT_EQ(formatMoney(Currency::fromTicks(49)), "$0.00");
    // The most negative tick count formats without overflowing.
    EXPECT_EQ(formatMoney(Currency::fromTicks(std::numeric_limits<std::int64_t>::min())),
              "($922,337,203,685,477.58)");
}

TEST(MoneyText, FieldTextIsRewrittenOnlyWhenNumeric) {
    EXPECT_EQ(formatMoneyText("150000"), "$150,000.00");
    EXPECT_EQ(formatMoneyText("-25"), "($25.00)");
    EXPECT_EQ(formatMoneyText(""), "");
    EXPECT_EQ(formatMoneyText("12a"), "12a");
    // Text that is already formatted parses as a number and is written back the same.
    EXPECT_EQ(formatMoneyText("$150,000.00"), "$150,000.00");
    // Parentheses are read as a minus sign, and the text is rewritten with the cents added.
    EXPECT_EQ(formatMoneyText("(12.50)"), "($12.50)");
}

TEST(MoneyText, PlainDecimalKeepsWhatTheValueNeeds) {
    // At least two decimals are shown, and four when the ticks need them: 12345000 gives 1234.50,
    // but 535328031 gives 53532.8031.
    EXPECT_EQ(plainDecimal(Currency::fromTicks(12345000)), "1234.50");
    EXPECT_EQ(plainDecimal(Currency::fromTicks(535328031)), "53532.8031");
    EXPECT_EQ(plainDecimal(Currency::fromTicks(0)), "0.00");
    EXPECT_EQ(plainDecimal(Currency::fromTicks(-1)), "-0.0001");
    EXPECT_EQ(plainDecimal(Currency::fromTicks(-250000)), "-25.00");
}

TEST(Rounding, C2RoundsHalfAwayFromZeroOnFifteenDigits) {
    EXPECT_EQ(C2(2.675).ticks(), 26800);
    EXPECT_EQ(C2(-2.675).ticks(), -26800);
    EXPECT_EQ(C2(124.99875).ticks(), 1250000);
    EXPECT_EQ(C2(499.5002).ticks(), 4995000);
    EXPECT_EQ(C2(0.0049).ticks(), 0);
    EXPECT_THROW(C2(1e300), CurrencyOverflow);
    // Below 10^15 but beyond the money range once in ten-thousandths (found by fuzzing).
    EXPECT_THROW(C2(-9.9e14), CurrencyOverflow);
    // 9.3e14 dollars needs more ticks than int64 holds; 9.2e14 gives 9.2e18 ticks.
    EXPECT_FALSE(roundToCents(9.3e14).has_value());
    EXPECT_EQ(roundToCents(9.2e14)->ticks(), 9200000000000000000);
}

TEST(Rounding, PaymentRoundingHasTwoStages) {
    EXPECT_DOUBLE_EQ(PR(665.3049), 665.31);
    EXPECT_DOUBLE_EQ(PR(1199.1049), 1199.11);
    EXPECT_DOUBLE_EQ(PR(599.5505), 599.55);  // 599550.4999... in binary
    EXPECT_DOUBLE_EQ(PR(599.5551), 599.56);
    EXPECT_DOUBLE_EQ(PR(599.5504), 599.55);
    EXPECT_DOUBLE_EQ(PR(1199.1039), 1199.10);
}

TEST(Rounding, Annuity) {
    EXPECT_NEAR(annuityPayment(100000, 6, 12, 360), 599.5505, 1e-4);
    EXPECT_DOUBLE_EQ(annuityPayment(100000, 0, 12, 360), 100000.0 / 360);
}

}  // namespace
}  // namespace vh
