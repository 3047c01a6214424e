/*
 * Checks the texts of the year table: the term-reduction count with its unit, the financial-year
 * banner that announces a payoff, and the long date format.
 */
#include "core/engine/year_texts.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

// fromCode(1) counts months and fromCode(2) counts biweeks. fromCode(3) reads N/A with the
// rate-changed flag at zero reduction, but shows months otherwise.
TEST(YearTexts, TermReduction) {
    EXPECT_EQ(termReductionText(1, LoanKind::fromCode(1), 0), "1 Month");
    EXPECT_EQ(termReductionText(2, LoanKind::fromCode(1), 0), "2 Months");
    EXPECT_EQ(termReductionText(0, LoanKind::fromCode(1), 0), "0 Month");
    EXPECT_EQ(termReductionText(0, LoanKind::fromCode(2), 0), "0 Biweek");
    EXPECT_EQ(termReductionText(3, LoanKind::fromCode(2), 0), "3 Biweeks");
    EXPECT_EQ(termReductionText(-1, LoanKind::fromCode(1), 0), "N/A");
    EXPECT_EQ(termReductionText(0, LoanKind::fromCode(3), 1), "N/A");
    EXPECT_EQ(termReductionText(0, LoanKind::fromCode(3), 0), "0 Month");
    EXPECT_EQ(termReductionText(4, LoanKind::fromCode(3), 1), "4 Months");
}

// The payoff is announced while the final balance is at most 0.0001 of the loan. $10 on $100,000
// passes and $11 does not, while 10,000 on 200,000 is far above the limit.
TEST(YearTexts, PayoffBanner) {
    const DateValue payoff = *serialFromCivil({2028, 3, 1});
    const Currency loan = Currency::fromWhole(100000);
    EXPECT_EQ(financialYearBanner(3, Currency(), loan, 24, payoff),
              "Financial Year 3 ---- Your Loan Will Be Paid Off In Year 24 (March 1, 2028)");
    // $10 on $100,000 is exactly the threshold: still paid off.
    EXPECT_EQ(financialYearBanner(3, Currency::fromWhole(10), loan, 24, payoff),
              "Financial Year 3 ---- Your Loan Will Be Paid Off In Year 24 (March 1, 2028)");
    EXPECT_EQ(financialYearBanner(3, Currency::fromWhole(11), loan, 24, payoff), "Financial Year 3");
    // A reverse mortgage keeps 10,000.00 as its final balance, so it never announces a payoff.
    EXPECT_EQ(financialYearBanner(7, Currency::fromWhole(10000), Currency::fromWhole(200000), 10, payoff),
              "Financial Year 7");
    // With a zero loan amount no banner is returned at all.
    EXPECT_FALSE(financialYearBanner(1, Currency(), Currency(), 1, payoff));
}

TEST(YearTexts, LongDate) {
    EXPECT_EQ(formatLongDate(*serialFromCivil({2028, 3, 1})), "March 1, 2028");
    EXPECT_EQ(formatLongDate(*serialFromCivil({2034, 12, 15})), "December 15, 2034");
}

}  // namespace
}  // namespace vh
