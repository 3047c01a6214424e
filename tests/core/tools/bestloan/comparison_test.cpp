// The comparison of two loans through the selector file, with the figures worked out by hand.

#include <gtest/gtest.h>

#include "core/common/money_text.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// Checks the first computation of both loans, the verdict drawn from them, and the recomputation
// after edits, all through the selector file, against figures worked by hand. $200,000 at 6% a
// year is 0.5% a month, so the first interest is $1,000.00 and the payment is $1,199.10. The
// calculate helper makes the same three calls as the window, and each test reads rows and header
// back with SelectorImage. The verdict's two lines are joined with CRLF, which this constant
// holds.
const std::string CRLF = "\r\n";

CalculationInputs inputs(const std::string& rateA, const std::string& termA, const std::string& feesA,
                         const std::string& rateB, const std::string& termB, const std::string& feesB) {
    CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {rateA, termA, TermUnitChoice::Years, feesA};
    in.b = {rateB, termB, TermUnitChoice::Years, feesB};
    return in;
}

// Calculate as the window runs it.
ConclusionResult calculate(const std::string& folder, const CalculationInputs& in) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(NewCalculation(folder, in).ok);
    ConclusionResult c = Conclusion(folder);
    EXPECT_TRUE(BestLoanUpdateClear(folder));
    return c;
}

SelectorRow rowOf(const std::string& folder, Loan loan, int n) {
    auto row = SelectorImage::load(folder).row(loan, n);
    EXPECT_TRUE(row.has_value()) << n;
    // An absent row yields a default row, so the calling test carries on with the failure
    // recorded.
    return row.value_or(SelectorRow{});
}

std::string money(Currency c) { return formatMoney(c); }

TEST(FirstComputation, ThirtyYearsAtSixPercent) {
    test::TempFolder folder;
    const CalculationResult r = NewCalculation(folder.path(), inputs("6", "30", "", "", "", ""));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.of(Loan::A).outcome, LoanOutcome::Computed);
    EXPECT_EQ(r.of(Loan::A).feesText, "$0.00");
    EXPECT_EQ(r.of(Loan::A).counts.initialCount, 360);
    EXPECT_EQ(r.of(Loan::A).counts.years, 30);
    EXPECT_EQ(r.of(Loan::B).outcome, LoanOutcome::Invalid);
    EXPECT_EQ(r.enabledYearButtons, 30);
    const SelectorRow first = rowOf(folder.path(), Loan::A, 1);
    EXPECT_EQ(money(first.Payment), "$1,199.10");
    EXPECT_EQ(money(first.Interest), "$1,000.00");
    EXPECT_EQ(formatDate(first.PayDate), "02/15/2004");
    const SelectorRow last = rowOf(folder.path(), Loan::A, 360);
    // The last scheduled row brings the balance exactly to zero.
    EXPECT_EQ(last.RemainingPrincipal, Currency());
    EXPECT_EQ(money(last.Principal), "$1,193.13");
}

struct TermCountCase {
    const char* term;
    TermUnitChoice unit;
    int payments;
    int years;
};

TEST(FirstComputation, TermsBecomeWholePayments) {
    // Fractions of a payment become a whole payment. 15.5 years is 186 payments over 16 years, and
    // 0.05 years is 0.6 of a month and gives 1. 29.99 years is 359.88 months and gives 360, and 13
    // months span 2 years.
    const TermCountCase cases[] = {
        {"15.5", TermUnitChoice::Years, 186, 16}, {"0.05", TermUnitChoice::Years, 1, 1},
        {"29.99", TermUnitChoice::Years, 360, 30}, {"13", TermUnitChoice::Months, 13, 2},
        {"359.5", TermUnitChoice::Months, 360, 30},
    };
    for (const TermCountCase& c : cases) {
        test::TempFolder folder;
        CalculationInputs in = inputs("6", c.term, "", "", "", "");
        in.a.unit = c.unit;
        const CalculationResult r = NewCalculation(folder.path(), in);
        EXPECT_EQ(r.of(Loan::A).counts.initialCount, c.payments) << c.term;
        EXPECT_EQ(r.of(Loan::A).counts.initialYears, c.years) << c.term;
        // The header's TermUnit follows the unit chosen for Loan A.
        EXPECT_EQ(SelectorImage::load(folder.path()).header().of(Loan::A).TermUnit,
                  c.unit == TermUnitChoice::Years ? 1 : 2);
    }
}

TEST(FirstComputation, InvalidInputsSkipOnlyThatLoan) {
    // Empty, zero, unreadable and above-100 rates each make only Loan A invalid; Loan B still
    // computes.
    const char* rates[] = {"", "0", "abc", "100.5"};
    for (const char* rate : rates) {
        test::TempFolder folder;
        const CalculationResult r = NewCalculation(folder.path(), inputs(rate, "30", "", "5.5", "30", ""));
        EXPECT_EQ(r.of(Loan::A).outcome, LoanOutcome::Invalid) << rate;
        EXPECT_EQ(r.of(Loan::B).outcome, LoanOutcome::Computed) << rate;
        EXPECT_EQ(SelectorImage::load(folder.path()).header().of(Loan::B).TermUnit, 3);
    }
    // A rate of exactly 100 passes; terms of 0, below 0 or beyond the 360 rows of the file do not.
    test::TempFolder folder;
    EXPECT_EQ(NewCalculation(folder.path(), inputs("100", "1", "", "", "", "")).of(Loan::A).outcome,
              LoanOutcome::Computed);
    // 30.01 years is 360.12 months, more than the 360 rows a loan has in the file.
    for (const char* term : {"0", "-5", "30.01", ""}) {
        test::TempFolder f;
        EXPECT_EQ(NewCalculation(f.path(), inputs("6", term, "", "", "", "")).of(Loan::A).outcome,
                  LoanOutcome::Invalid)
            << term;
    }
}

TEST(Conclusion, BreakEvenAfterFiveYears) {
    test::TempFolder folder;
    const ConclusionResult c = calculate(folder.path(), inputs("6", "30", "", "5.5", "30", "$5,000.00"));
    EXPECT_EQ(money(rowOf(folder.path(), Loan::B, 1).Payment), "$1,135.58");
    // Loan B pays $63.52 less each month but carries $5,000 in fees, so A stays ahead until
    // payment 60. Over the whole loan B costs 17,871 less.
    EXPECT_EQ(c.totA, 231677);
    EXPECT_EQ(c.totB, 213806);
    ASSERT_TRUE(c.verdict.has_value());
    EXPECT_EQ(*c.verdict,
              "Loan A is better than B, if you intend to stay in the house for 60 months or less. --- Year(5)." +
                  CRLF +
                  "Loan B is better than A, if you stay in the house for more than 60 months.  Your total saving "
                  "for the entire loan is $17,871.00.");
    EXPECT_EQ(c.breakEvenPayment, 60);
    // Payment 60 falls in zero-based year (60 − 1) / 12 = 4, the fifth year quoted as Year(5).
    EXPECT_EQ(c.breakEvenYearIndex, 4);
    EXPECT_EQ(c.showYearIndex, 4);
    // The break-even year index is also stored in the header.
    EXPECT_EQ(SelectorImage::load(folder.path()).header().BreakEvenYearIndex, 4);
}

// Each case pairs inputs with the expected verdict and year indexes. A break-even index of 31 with
// a shown year of 0 goes with verdicts that hold for the whole loan.
struct VerdictCase {
    const char* name;
    CalculationInputs in;
    std::optional<std::string> verdict;
    int breakEvenYearIndex;
    std::optional<int> showYearIndex;
};

TEST(Conclusion, VerdictsOfRealLoans) {
    // Identical loans give an empty verdict, not a missing one. The two whole-loan cases differ by
    // 255,085 − 103,788 = 151,297 in total cost. The mirror case swaps the loans, which swaps the
    // letters but keeps the break-even at payment 60.
    const VerdictCase cases[] = {
        {"identical", inputs("6", "30", "$1,000.00", "6", "30", "$1,000.00"), std::string(), 31, 0},
        {"A shorter and cheaper", inputs("6", "15", "", "6.5", "30", ""),
         std::string("Loan A is better than B for the entire loan.  Your total saving for choosing Loan A is about "
                     "$151,297.00."),
         31, 0},
        {"B shorter and cheaper", inputs("6.5", "30", "", "6", "15", ""),
         std::string("Loan B is better than A for the entire loan.  Your total saving for choosing Loan B is about "
                     "$151,297.00."),
         31, 0},
        // 255,085 against 231,677 dollars.
        {"same term, B cheaper", inputs("6.5", "30", "", "6", "30", ""),
         std::string("Loan B is better than A for the entire loan.  Your total saving for choosing Loan B is about "
                     "$23,408.00."),
         31, 0},
        {"mirror of the break-even", inputs("5.5", "30", "$5,000.00", "6", "30", ""),
         "Loan B is better than A, if you intend to stay in the house for 60 months or less. --- Year(5)." + CRLF +
             "Loan A is better than B, if you stay in the house for more than 60 months.  Your total saving for the "
             "entire loan is $17,871.00.",
         4, 4},
    };
    for (const VerdictCase& c : cases) {
        test::TempFolder folder;
        const ConclusionResult r = calculate(folder.path(), c.in);
        EXPECT_EQ(r.verdict, c.verdict) << c.name;
        EXPECT_EQ(r.breakEvenYearIndex, c.breakEvenYearIndex) << c.name;
        EXPECT_EQ(r.showYearIndex, c.showYearIndex) << c.name;
    }
}

TEST(Conclusion, NoVerdictWhileALoanIsNotComputed) {
    test::TempFolder folder;
    const ConclusionResult c = calculate(folder.path(), inputs("6", "30", "", "", "", ""));
    // With Loan B not computed, the verdict is an empty string, the break-even index is 31, and no
    // year is chosen for display.
    EXPECT_EQ(c.verdict, std::string());
    EXPECT_EQ(c.breakEvenYearIndex, 31);
    EXPECT_FALSE(c.showYearIndex.has_value());
}

TEST(Recomputation, UnchangedLoanEndsWithAFinalRow) {
    test::TempFolder folder;
    calculate(folder.path(), inputs("6", "30", "", "", "", ""));
    // Recomputing the unchanged loan keeps 360 payments, and the final row pays off whatever
    // balance is left. Interest 5.97 is 0.5% of 1,194.17 and the principal equals that balance, so
    // the last payment is 1,200.14 rather than 1,199.10.
    const RecomputeResult r = recomputeLoan(folder.path(), Loan::A, "$200,000.00", "");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.counts.count, 360);
    EXPECT_EQ(money(rowOf(folder.path(), Loan::A, 359).RemainingPrincipal), "$1,194.17");
    const SelectorRow last = rowOf(folder.path(), Loan::A, 360);
    EXPECT_EQ(money(last.Interest), "$5.97");
    EXPECT_EQ(money(last.Principal), "$1,194.17");
    EXPECT_EQ(last.RemainingPrincipal, Currency());
}

TEST(Recomputation, ExtraPaymentEveryMonthEndsAtPayment295) {
    test::TempFolder folder;
    calculate(folder.path(), inputs("6", "30", "", "", "", ""));
    // Year 0, month 0 with the every flag copies $100 to the rows after the first. The returned
    // positions 1 to 11 are the rows changed in the year shown, and payment 1 itself is set just
    // below.
    const RepeatResult rep = RepeatExtraPayment(folder.path(), Loan::A, 0, 0, Currency::fromWhole(100), true);
    ASSERT_TRUE(rep.ok);
    EXPECT_EQ(rep.rows, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(rep.text, "$100.00");
    ASSERT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 1, Currency::fromWhole(100)));
    const ConclusionResult c = calculate(folder.path(), inputs("6", "30", "", "", "", ""));
    (void)c;
    const SelectorHeader h = SelectorImage::load(folder.path()).header();
    // $100 more every month ends the loan at payment 295, which spans 25 years, while InitialCount
    // keeps the original 360.
    EXPECT_EQ(h.of(Loan::A).Count, 295);
    EXPECT_EQ(h.of(Loan::A).Years, 25);
    EXPECT_EQ(h.of(Loan::A).InitialCount, 360);
    EXPECT_EQ(money(rowOf(folder.path(), Loan::A, 294).RemainingPrincipal), "$599.79");
    const SelectorRow last = rowOf(folder.path(), Loan::A, 295);
    // Interest on the last balance is 0.5% of 599.79, which is 2.999 and shows as $3.00.
    EXPECT_EQ(money(last.Interest), "$3.00");
    EXPECT_EQ(money(last.Principal), "$599.79");
    EXPECT_EQ(money(last.ExtraPayment), "$100.00");
    EXPECT_EQ(last.RemainingPrincipal, Currency());
    // The rows after the new end are gone from the file.
    EXPECT_FALSE(SelectorImage::load(folder.path()).row(Loan::A, 296).has_value());
}

}  // namespace
}  // namespace vh::bestloan
