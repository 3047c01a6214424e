/*
 * Checks the parser behind numeric fields. parseNumber accepts an optional sign or parentheses, a
 * dollar sign, digits grouped by commas, a decimal point and an exponent, and refuses anything
 * else or anything that overflows a double. parseCurrency reads text straight to ticks, rounding
 * halves to even. singleText prints a float in its shortest plain digits.
 */
#include "core/common/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vh {
namespace {

struct NumberCase {
    const char* text;
    double value;
};

TEST(NumericText, ReadsNumbers) {
    const NumberCase cases[] = {
        {"$150,000.00", 150000}, {"7.25", 7.25}, {"-3", -3},        {"(12.50)", -12.5}, {" 42 ", 42},
        {"+5", 5},               {"1e3", 1000},  {"1.5E-2", 0.015}, {"12.", 12},        {".5", 0.5},
        {"-$3", -3},             {"$-3", -3},    {"($1,234.50)", -1234.5}, {"1,234,567", 1234567},
        {"0", 0},                {"1e-400", 0},
    };
    for (const auto& c : cases) {
        auto value = parseNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

TEST(NumericText, RejectsWhatIsNoNumber) {
    for (const char* text : {"", " ", "$", "-", ".", "12a", "1..2", "1.2.3", ",12", "12,", "1,,2", "1e", "e5", "(-3)",
                             "(12", "--3", "$$3", "1 2", "1e400", "abc", "1.2,3"}) {
        EXPECT_FALSE(parseNumber(text).has_value()) << text;
    }
    // Whatever isNumeric says, 1e400 must not also come back from parseNumber as a value.
    EXPECT_FALSE(isNumeric("1e400") && parseNumber("1e400"));
}

TEST(NumericText, ReadsMoneyExactly) {
    EXPECT_EQ(parseCurrency("$150,000.00")->ticks(), 1500000000);
    // 0.00005 is half a tick and rounds to the even 0; 0.00015 is 1.5 ticks and rounds to 2;
    // 0.000151 is above the half and also gives 2.
    EXPECT_EQ(parseCurrency("0.00005")->ticks(), 0);
    EXPECT_EQ(parseCurrency("0.00015")->ticks(), 2);
    EXPECT_EQ(parseCurrency("0.000151")->ticks(), 2);
    EXPECT_EQ(parseCurrency("-1.23456")->ticks(), -12346);
    // The largest int64 tick count is read exactly; one tick more is refused.
    EXPECT_EQ(parseCurrency("922337203685477.5807")->ticks(), 9223372036854775807);
    EXPECT_FALSE(parseCurrency("922337203685477.5808").has_value());
    EXPECT_FALSE(parseCurrency("1e20").has_value());
    EXPECT_FALSE(parseCurrency("x").has_value());
    EXPECT_EQ(parseCurrency("1e-30")->ticks(), 0);
}

TEST(NumericText, ShortestSingleText) {
    EXPECT_EQ(singleText(7.5f), "7.5");
    EXPECT_EQ(singleText(30.0f), "30");
    // A double narrowed to float prints as its short decimal, not as the float's full binary
    // expansion.
    EXPECT_EQ(singleText(static_cast<float>(7.25)), "7.25");
    EXPECT_EQ(singleText(static_cast<float>(6.1)), "6.1");
}

// What a damaged file stores is shown without an exponent, and no number as nothing.
TEST(NumericText, SingleTextIsPlainDigitsOrNothing) {
    EXPECT_EQ(singleText(0.0001f), "0.0001");
    EXPECT_EQ(singleText(100000000.0f), "100000000");
    EXPECT_EQ(singleText(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(singleText(-std::numeric_limits<float>::infinity()), "");
    // The largest float written in plain digits has 39 integer digits.
    EXPECT_EQ(singleText(std::numeric_limits<float>::max()).size(), std::size_t(39));
}

}  // namespace
}  // namespace vh
