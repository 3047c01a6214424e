// Calculate in one rewrite gives the file and the verdict that its three steps give one by one.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/tools/bestloan/comparison_calculate.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// Checks that CalculateComparison, which computes, concludes and clears in one rewrite, leaves the
// same file bytes and verdict as NewCalculation, Conclusion and BestLoanUpdateClear called in
// turn. inputs fixes the shared start date, the amount and Loan A at 6% over 30 years, and varies
// Loan B's term and fees. A failed calculation must leave the file byte for byte as it was.
CalculationInputs inputs(const std::string& termB, const std::string& feesB) {
    CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {"6", "30", TermUnitChoice::Years, ""};
    in.b = {"5.5", termB, TermUnitChoice::Years, feesB};
    return in;
}

// Reads the whole selector file; the dereference relies on the file existing.
std::vector<std::uint8_t> bytesOf(const test::TempFolder& folder) { return *readWholeFile(selectorPath(folder.path())); }

TEST(CalculateComparison, SameFileAndVerdictAsItsStepsOneByOne) {
    test::TempFolder once, steps;
    // Both folders start from a fresh comparison so their bytes can be compared afterwards.
    for (const test::TempFolder* f : {&once, &steps}) ASSERT_TRUE(StartFreshComparison(f->path()));
    // A first computation, an extra payment that shortens Loan A, and its recomputation.
    for (int round = 0; round < 2; ++round) {
        const CalculationInputs in = inputs("30", "$5,000.00");
        const ComparisonResult r = CalculateComparison(once.path(), in);
        ASSERT_TRUE(r.ok);
        ASSERT_TRUE(NewCalculation(steps.path(), in).ok);
        const ConclusionResult c = Conclusion(steps.path());
        ASSERT_TRUE(BestLoanUpdateClear(steps.path()));
        EXPECT_EQ(r.conclusion.verdict, c.verdict);
        EXPECT_EQ(r.conclusion.breakEvenPayment, c.breakEvenPayment);
        EXPECT_EQ(r.calculation.enabledYearButtons, 30);
        EXPECT_EQ(bytesOf(once), bytesOf(steps));
        // The same repeated $400 extra payment goes into both files. The second round then
        // compares a recomputation that shortens Loan A, which the final check confirms.
        for (const test::TempFolder* f : {&once, &steps})
            ASSERT_TRUE(RepeatExtraPayment(f->path(), Loan::A, 0, 0, Currency::fromWhole(400), true).ok);
    }
    EXPECT_LT(SelectorImage::load(once.path()).header().of(Loan::A).Count, 360);
}

TEST(CalculateComparison, FirstVerdictOfTheUsualComparison) {
    test::TempFolder folder;
    const ComparisonResult r = CalculateComparison(folder.path(), inputs("30", "$5,000.00"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.calculation.of(Loan::A).outcome, LoanOutcome::Computed);
    EXPECT_EQ(r.conclusion.breakEvenPayment, 60);
    EXPECT_EQ(r.conclusion.showYearIndex, 4);
}

TEST(CalculateComparison, AFailedCalculationWritesNothing) {
    test::TempFolder folder;
    ASSERT_TRUE(CalculateComparison(folder.path(), inputs("30", "")).ok);
    const auto before = bytesOf(folder);
    // The fee text parses but exceeds what the money type can hold. The whole calculation fails
    // even though Loan B's rate and term are valid.
    CalculationInputs in = inputs("15", "1e300");  // fees beyond the money range
    in.b.rateText = "5";
    EXPECT_FALSE(CalculateComparison(folder.path(), in).ok);
    EXPECT_EQ(bytesOf(folder), before);
}

}  // namespace
}  // namespace vh::bestloan
