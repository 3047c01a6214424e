// Verdicts over hand-made cost curves, for the orders that real loans reach only through edits.

#include <gtest/gtest.h>

#include <functional>

#include "core/common/file_ops.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_file.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// A selector file whose rows cost cost(n) dollars at payment n (all of it as interest to date).
void writeCosts(const std::string& folder, int na, const std::function<int(int)>& costA, int nb,
                const std::function<int(int)>& costB) {
    SelectorImage file = SelectorImage::load(folder);
    SelectorHeader h;
    h.LoanAmount = Currency::fromWhole(100000);
    h.of(Loan::A) = {static_cast<std::int16_t>(na), yearsFor(na), static_cast<std::int16_t>(na), yearsFor(na), 1, 0};
    h.of(Loan::B) = {static_cast<std::int16_t>(nb), yearsFor(nb), static_cast<std::int16_t>(nb), yearsFor(nb), 3, 0};
    file.setHeader(h);
    for (Loan loan : {Loan::A, Loan::B}) {
        const int count = loan == Loan::A ? na : nb;
        for (int n = 1; n <= count; ++n) {
            SelectorRow row;
            row.PayNo = static_cast<std::int16_t>(n);
            // Cents below a dollar never count.
            row.InterestToDate = Currency::fromTicks((loan == Loan::A ? costA(n) : costB(n)) * 10000LL + 9900);
            file.setRow(loan, n, row);
        }
    }
    ASSERT_TRUE(file.save());
}

TEST(Verdict, TwoCrossingsNameThreeStretches) {
    test::TempFolder folder;
    writeCosts(folder.path(), 36, [](int n) { return 100 * n; }, 36,
               [](int n) { return n <= 24 ? 1010 + 50 * n : 2210 + 210 * (n - 24); });
    const ConclusionResult c = Conclusion(folder.path());
    EXPECT_EQ(c.verdict,
              "Loan A is better than B, if you intend to stay in the house for 20 months or less. --- Year(2) \r\n"
              "Loan B is better than A, if you intend to stay in the house between 20 months to 25 months. --- "
              "Year(3).\r\n"
              "Loan A is better than B, if you stay in the house for more than 25 months.  Your total saving for the "
              "entire loan is $1,130.00.");
    EXPECT_EQ(c.breakEvenPayment, 25);
    EXPECT_EQ(c.breakEvenYearIndex, 2);
    EXPECT_EQ(SelectorImage::load(folder.path()).header().BreakEvenYearIndex, 2);
}

TEST(Verdict, EqualCostsUntilTheShorterLoanEnds) {
    test::TempFolder folder;
    writeCosts(folder.path(), 24, [](int n) { return 100 * n; }, 12, [](int n) { return 100 * n; });
    const ConclusionResult c = Conclusion(folder.path());
    EXPECT_EQ(c.verdict, "Loan B is better than A, after you intend to stay in the house for more than12 months, "
                         "Year(2). Your total saving for choosing Loan B is about$1,200.00.");
    EXPECT_EQ(c.breakEvenYearIndex, 31);
}

TEST(Verdict, ShorterLoanCheaperAtEveryPaymentButDearerInTotal) {
    test::TempFolder folder;
    // B runs longer and costs less at every payment of A, but more in total.
    writeCosts(folder.path(), 12, [](int n) { return 200 * n; }, 36, [](int n) { return 100 * n; });
    const ConclusionResult c = Conclusion(folder.path());
    EXPECT_EQ(c.verdict, "Loan B is better than A for the 12 months, Year(1).  But for the entire loan, Loan A is "
                         "better than B.  Your total saving for choosing Loan A is about $1,200.00.");
}

TEST(Verdict, CrossingWithEqualTotalsSetsNoText) {
    test::TempFolder folder;
    // B becomes cheaper after payment 20 and both end at 2,400 dollars.
    writeCosts(folder.path(), 24, [](int n) { return 100 * n; }, 24,
               [](int n) { return n < 24 ? 1010 + 50 * n : 2400; });
    const ConclusionResult c = Conclusion(folder.path());
    EXPECT_FALSE(c.verdict.has_value());
    EXPECT_EQ(c.breakEvenPayment, 20);
    EXPECT_EQ(c.breakEvenYearIndex, 1);
}

TEST(Verdict, DifferencesBelowADollarAreNoCrossing) {
    test::TempFolder folder;
    writeCosts(folder.path(), 12, [](int n) { return 100 * n; }, 12, [](int n) { return 100 * n; });
    // Loan B pays 99 cents more interest at every payment: the same whole dollars.
    SelectorImage file = SelectorImage::load(folder.path());
    for (int n = 1; n <= 12; ++n) {
        SelectorRow a = *file.row(Loan::A, n);
        a.InterestToDate = Currency::fromWhole(100 * n);
        file.setRow(Loan::A, n, a);
    }
    ASSERT_TRUE(file.save());
    EXPECT_EQ(Conclusion(folder.path()).verdict, std::string());
}

}  // namespace
}  // namespace vh::bestloan
