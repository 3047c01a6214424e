/*
 * Checks of ComputePrequalification, which turns income, debts, term, rate, the two ratio boxes
 * and a down payment into monthly limits, a maximum loan, a minimum down payment and an affordable
 * house cost. The outcome also carries beep, cleared and focus flags. Every scenario here uses a
 * gross salary of 5000, so the 28 % front ratio gives a $1,400.00 mortgage limit, and the 36 %
 * back ratio gives $1,800.00 before debts. Further cases cover debts above the back ratio,
 * unreadable amounts, missing term or rate, a ratio being retyped and no income at all.
 */
#include "core/tools/prequalifier/prequalification.h"

#include <gtest/gtest.h>

#include <string>

namespace vh {
namespace {

// Builds a household with a fixed 30-year term at 6 %, so each case only varies the income and
// debt texts.
PrequalifierFields household(const char* gross, const char* automobile, const char* card) {
    PrequalifierFields f;
    f.GrossSalary = gross;
    f.AutomobilePayment = automobile;
    f.CreditCardPayment = card;
    f.Years = "30";
    f.Rate = "6";
    return f;
}

// A scenario's inputs and the formatted texts expected in the result fields.
struct PrequalifyCase {
    const char* name;
    const char* automobile;
    const char* card;
    const char* years;
    const char* rate;
    const char* down;
    // Expected.
    const char* totalDebts;
    const char* cmb1;
    const char* principalInterest;
    const char* maxLoan;
    const char* minimumDown;
    const char* downPayment;
    const char* houseCost;
};

TEST(Prequalifier, ComputesTheAffordableHouse) {
    // Principal and interest is $1,120.00 in every row, which is 80 % of the $1,400.00 room. At 6
    // % over 30 years that buys $186,806.00. At zero rate it is 1120 × 360 = $403,200.00. A
    // 15.5-year term counts as 15 years, giving $132,723.00. The minimum down payment is loan /
    // 19, for example 186806 / 19 = $9,831.89, and a lower down payment is raised to it.
    const PrequalifyCase cases[] = {
        // Back room 1,400 ties with the front limit: the back ratio binds and the box shows 29.
        {"debts tie the front limit", "300", "100", "30", "6", "10000", "$400.00", "29", "$1,120.00", "$186,806.00",
         "$9,831.89", "$10,000.00", "$196,806.00"},
        {"no debts", "", "", "30", "6", "10000", "$0.00", "28", "$1,120.00", "$186,806.00", "$9,831.89",
         "$10,000.00", "$196,806.00"},
        {"zero rate, no flooring", "300", "100", "30", "0", "", "$400.00", "29", "$1,120.00", "$403,200.00",
         "$21,221.05", "", ""},
        {"down payment below the minimum", "300", "100", "30", "6", "5000", "$400.00", "29", "$1,120.00",
         "$186,806.00", "$9,831.89", "$9,831.89", "$196,637.89"},
        {"whole years only", "300", "100", "15.5", "6", "", "$400.00", "29", "$1,120.00", "$132,723.00",
         "$6,985.42", "", ""},
        {"money texts", "$300.00", "$100.00", "30", "6", "$10,000.00", "$400.00", "29", "$1,120.00",
         "$186,806.00", "$9,831.89", "$10,000.00", "$196,806.00"},
    };
    for (const PrequalifyCase& c : cases) {
        PrequalifierFields in = household("5000", c.automobile, c.card);
        in.Years = c.years;
        in.Rate = c.rate;
        in.DownPayment = c.down;
        // The down payment text is passed twice: once in the fields and once as the separate
        // second argument.
        const PrequalificationOutcome out = ComputePrequalification(in, c.down);
        const PrequalifierFields& f = out.fields;
        EXPECT_EQ(f.TotalIncome, "$5,000.00") << c.name;
        EXPECT_EQ(f.TotalOtherDebts, c.totalDebts) << c.name;
        EXPECT_EQ(f.MonthlyMortgage, "$1,400.00") << c.name;
        EXPECT_EQ(f.cmb1, c.cmb1) << c.name;
        EXPECT_EQ(f.cmb2, "36") << c.name;
        EXPECT_EQ(f.MonthlyPrincipalInterest, c.principalInterest) << c.name;
        EXPECT_EQ(f.MaxHomeLoan, c.maxLoan) << c.name;
        EXPECT_EQ(f.MDP, c.minimumDown) << c.name;
        EXPECT_EQ(f.DownPayment, c.downPayment) << c.name;
        EXPECT_EQ(f.AffordHouseCost, c.houseCost) << c.name;
        // The explanation quotes the minimum and, after a computation, always sits at width 3800
        // and left 6000. These differ from the 4650 and 5160 positions used after clearing.
        EXPECT_EQ(f.DownPayEx, "Your down payment at least should be " + std::string(c.minimumDown) + ".") << c.name;
        EXPECT_TRUE(f.downPayExVisible) << c.name;
        EXPECT_EQ(f.downPayExWidth, 3800) << c.name;
        EXPECT_EQ(f.downPayExLeft, 6000) << c.name;
        EXPECT_FALSE(out.beep) << c.name;
        EXPECT_FALSE(out.cleared) << c.name;
    }
}

// A $2,000 car payment exceeds the $1,800 back-ratio room. The window is cleared without a beep,
// the ratios go back to 28 and 36, and the focus returns to the gross salary.
TEST(Prequalifier, DebtsAboveTheBackRatioClearTheWindow) {
    PrequalifierFields in = household("5000", "2000", "");
    in.DownPayment = "10000";
    in.TotalIncome = "$5,000.00";
    in.MaxHomeLoan = "$186,806.00";
    in.cmb1 = "33";
    const PrequalificationOutcome out = ComputePrequalification(in, "10000");
    EXPECT_TRUE(out.cleared);
    EXPECT_FALSE(out.beep);
    EXPECT_TRUE(out.focusGrossSalary);
    EXPECT_EQ(out.fields.GrossSalary, "");
    EXPECT_EQ(out.fields.AutomobilePayment, "");
    EXPECT_EQ(out.fields.DownPayment, "");
    EXPECT_EQ(out.fields.TotalIncome, "");
    EXPECT_EQ(out.fields.MaxHomeLoan, "");
    EXPECT_EQ(out.fields.cmb1, "28");
    EXPECT_EQ(out.fields.cmb2, "36");
    EXPECT_EQ(out.fields.DownPayEx, kDownPayExStart);
    EXPECT_EQ(out.fields.downPayExWidth, 4650);
    EXPECT_EQ(out.fields.downPayExLeft, 5160);
}

// A bare "$" in either the gross salary or the other-loan field beeps and empties the four totals.
// MaxHomeLoan keeps its old text while both ratios reset.
TEST(Prequalifier, AnEntryThatIsNoAmountStopsAndEmptiesTheTotals) {
    for (const char* field : {"gross", "debt"}) {
        PrequalifierFields in = household("5000", "300", "");
        in.cmb1 = "33";
        in.cmb2 = "41";
        in.TotalIncome = "$5,000.00";
        in.TotalOtherDebts = "$300.00";
        in.MonthlyMortgage = "$1,650.00";
        in.MonthlyPrincipalInterest = "$1,320.00";
        in.MaxHomeLoan = "$220,000.00";
        (std::string(field) == "gross" ? in.GrossSalary : in.OtherLoanPayment) = "$";
        const PrequalificationOutcome out = ComputePrequalification(in, "");
        EXPECT_TRUE(out.beep) << field;
        EXPECT_TRUE(out.focusGrossSalary) << field;
        EXPECT_FALSE(out.cleared) << field;
        EXPECT_EQ(out.fields.TotalIncome, "") << field;
        EXPECT_EQ(out.fields.TotalOtherDebts, "") << field;
        EXPECT_EQ(out.fields.MonthlyMortgage, "") << field;
        EXPECT_EQ(out.fields.MonthlyPrincipalInterest, "") << field;
        EXPECT_EQ(out.fields.MaxHomeLoan, "$220,000.00") << field;
        EXPECT_EQ(out.fields.cmb1, "28") << field;
        EXPECT_EQ(out.fields.cmb2, "36") << field;
    }
}

// An empty term is not an error: the monthly mortgage is still computed, and the loan results and
// explanation are emptied or hidden. An unreadable term beeps, empties the loan and house cost,
// and keeps MDP and the explanation as they were.
TEST(Prequalifier, TermAndRateMissingOrUnreadable) {
    PrequalifierFields in = household("5000", "", "");
    in.MaxHomeLoan = "$1.00";
    in.MDP = "$2.00";
    in.AffordHouseCost = "$3.00";
    in.downPayExVisible = true;

    in.Years = "";
    PrequalificationOutcome out = ComputePrequalification(in, "");
    EXPECT_FALSE(out.beep);
    EXPECT_EQ(out.fields.MonthlyMortgage, "$1,400.00");
    EXPECT_EQ(out.fields.MaxHomeLoan, "");
    EXPECT_EQ(out.fields.MDP, "");
    EXPECT_EQ(out.fields.AffordHouseCost, "");
    EXPECT_FALSE(out.fields.downPayExVisible);

    in.Years = "$";
    out = ComputePrequalification(in, "");
    EXPECT_TRUE(out.beep);
    EXPECT_EQ(out.fields.MaxHomeLoan, "");
    EXPECT_EQ(out.fields.MDP, "$2.00");
    EXPECT_EQ(out.fields.AffordHouseCost, "");
    EXPECT_TRUE(out.fields.downPayExVisible);
}

// With the front ratio box empty mid-typing, income and debts are totalled again while the
// mortgage limit and maximum loan keep their previous texts.
TEST(Prequalifier, ARatioBeingRetypedLeavesTheResults) {
    PrequalifierFields in = household("5000", "", "");
    in.cmb1 = "";
    in.MonthlyMortgage = "$1,400.00";
    in.MaxHomeLoan = "$186,806.00";
    const PrequalificationOutcome out = ComputePrequalification(in, "");
    EXPECT_FALSE(out.beep);
    EXPECT_FALSE(out.cleared);
    EXPECT_EQ(out.fields.TotalIncome, "$5,000.00");
    EXPECT_EQ(out.fields.TotalOtherDebts, "$0.00");
    EXPECT_EQ(out.fields.MonthlyMortgage, "$1,400.00");
    EXPECT_EQ(out.fields.MaxHomeLoan, "$186,806.00");
    EXPECT_EQ(out.fields.cmb1, "");
}

TEST(Prequalifier, NoIncomeAtAll) {
    // Without income and debts the back room is 0, which binds; the front ratio cannot be derived
    // from a zero income and keeps its text.
    PrequalifierFields in;
    // Only the rate is set; every other field keeps its default.
    in.Rate = "6";
    const PrequalificationOutcome out = ComputePrequalification(in, "");
    EXPECT_EQ(out.fields.TotalIncome, "$0.00");
    EXPECT_EQ(out.fields.MonthlyMortgage, "$0.00");
    EXPECT_EQ(out.fields.cmb1, "28");
    EXPECT_EQ(out.fields.MaxHomeLoan, "");
}

}  // namespace
}  // namespace vh
