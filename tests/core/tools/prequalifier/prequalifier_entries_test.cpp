/*
 * Checks of the per-entry helpers that run while the prequalifier is being typed in: which
 * keystrokes are accepted, what a change to either ratio box triggers, how ratios are corrected
 * when their box loses focus, how amounts are formatted on leaving, and how the down payment is
 * kept at or above the minimum. The down-payment checks feed these helpers the fields and maxLoan
 * returned by ComputePrequalification.
 */
#include "core/tools/prequalifier/prequalifier_entries.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tools/prequalifier/prequalification.h"

namespace vh {
namespace {

// Partial and empty texts are accepted while typing. Years are refused above 30, rates above 100,
// and amounts only when they contain characters other than digits, "$" and ",". hasIncome is false
// for an empty text and for $0.00.
TEST(PrequalifierEntries, TypingIsRefusedOutsideTheLimits) {
    EXPECT_TRUE(acceptsYearsText("3"));
    EXPECT_FALSE(acceptsYearsText("31"));
    EXPECT_TRUE(acceptsYearsText("30"));
    EXPECT_TRUE(acceptsYearsText(""));
    EXPECT_FALSE(acceptsYearsText("3a"));
    EXPECT_TRUE(acceptsRateText("10"));
    EXPECT_FALSE(acceptsRateText("101"));
    EXPECT_TRUE(acceptsRateText("100"));
    EXPECT_TRUE(acceptsAmountText("$"));
    EXPECT_TRUE(acceptsAmountText("$5,000"));
    EXPECT_FALSE(acceptsAmountText("5k"));
    EXPECT_TRUE(hasIncome("$5,000.00"));
    EXPECT_FALSE(hasIncome("$0.00"));
    EXPECT_FALSE(hasIncome(""));
}

// A front ratio of 100, or a back ratio of 150, is accepted but empties the box before computing.
// On leaving, an empty front ratio becomes 28 and a front ratio above the back one is lowered to
// it. A back ratio of 120 becomes 36, and a back ratio below the front one pulls the front down to
// match.
TEST(PrequalifierEntries, RatioBoxes) {
    EXPECT_EQ(frontRatioChanged("10"), RatioChange::Compute);
    EXPECT_EQ(frontRatioChanged("100"), RatioChange::EmptyAndCompute);
    EXPECT_EQ(frontRatioChanged("2x"), RatioChange::Refuse);
    EXPECT_EQ(backRatioChanged("3", "28"), RatioChange::Ignore);  // below the front ratio while typing 36
    EXPECT_EQ(backRatioChanged("36", "28"), RatioChange::Compute);
    EXPECT_EQ(backRatioChanged("150", "28"), RatioChange::EmptyAndCompute);

    RatioTexts r = frontRatioLeft("", "36");
    EXPECT_EQ(r.front, "28");
    r = frontRatioLeft("40", "36");
    EXPECT_EQ(r.front, "36");
    r = backRatioLeft("33", "120");
    EXPECT_EQ(r.back, "36");
    EXPECT_EQ(r.front, "33");
    r = backRatioLeft("33", "30");
    EXPECT_EQ(r.front, "30");
    EXPECT_EQ(r.back, "30");
}

TEST(PrequalifierEntries, LeavingAnAmountField) {
    EXPECT_EQ(amountFieldLeft("5000"), "$5,000.00");
    // Both an empty text and a bare "$" format as $0.00.
    EXPECT_EQ(amountFieldLeft(""), "$0.00");
    EXPECT_EQ(amountFieldLeft("$"), "$0.00");
}

TEST(PrequalifierEntries, LeavingTheDownPaymentRaisesItToTheMinimum) {
    PrequalifierFields in;
    in.GrossSalary = "5000";
    in.AutomobilePayment = "300";
    in.CreditCardPayment = "100";
    in.Years = "30";
    in.Rate = "6";
    in.DownPayment = "5000";
    const PrequalificationOutcome computed = ComputePrequalification(in, "");
    PrequalifierFields f = computed.fields;
    // The checks below dereference maxLoan, so the test stops here if it is missing.
    ASSERT_TRUE(computed.maxLoan.has_value());
    // The typed 5,000 was below the minimum already at the computation; the user types it again.
    f.DownPayment = "5000";
    // While typing, the house cost uses the down payment as entered: 186,806 + 5,000 =
    // $191,806.00. Only on leaving is it raised to the $9,831.89 minimum, giving $196,637.89. A
    // down payment of 12,000 stays as entered and gives $198,806.00.
    f = downPaymentChanged(f, *computed.maxLoan);
    EXPECT_EQ(f.AffordHouseCost, "$191,806.00");
    f = downPaymentLeft(f, *computed.maxLoan);
    EXPECT_EQ(f.DownPayment, "$9,831.89");
    EXPECT_EQ(f.AffordHouseCost, "$196,637.89");
    EXPECT_EQ(f.DownPayEx, "Your down payment at least should be $9,831.89.");
    EXPECT_TRUE(f.downPayExVisible);

    f.DownPayment = "12000";
    f = downPaymentLeft(f, *computed.maxLoan);
    EXPECT_EQ(f.DownPayment, "$12,000.00");
    EXPECT_EQ(f.AffordHouseCost, "$198,806.00");
}

TEST(PrequalifierEntries, DownPaymentWithoutALoan) {
    PrequalifierFields f;
    f.AffordHouseCost = "$1.00";
    // With no loan the house cost is just the down payment, here empty, so $0.00. On leaving, the
    // down payment is formatted and the minimum explanation stays hidden.
    f = downPaymentChanged(f, 0);
    EXPECT_EQ(f.AffordHouseCost, "$0.00");
    f.DownPayment = "700";
    f = downPaymentLeft(f, 0);
    EXPECT_EQ(f.DownPayment, "$700.00");
    EXPECT_FALSE(f.downPayExVisible);
}

}  // namespace
}  // namespace vh
