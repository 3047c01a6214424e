/*
 * Generates loans in memory, writes each to a temporary file and opens it as a RecordFile, then
 * checks sums over financial years and calendar years read from it. The fixture's generate must
 * run first in each test. It passes a fixed date to generateLoan and keeps the payment count,
 * which financialYearTotals and findCalendarPeriod take along with the payments per year. A period
 * found by findCalendarPeriod is then handed to calendarPeriodTotals.
 */
#include "core/engine/year_totals.h"

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/engine/generation.h"
#include "core/formats/loan_file.h"
#include "core/formats/loan_records.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

class YearTotals : public ::testing::Test {
protected:
    // Writes a generated loan and opens it the way the year table reads it.
    void generate(const char* amount, const char* rate, const char* term, LoanType type, const char* start) {
        LoanInputs in;
        in.amountText = amount;
        in.rateText = rate;
        in.termText = term;
        in.type = type;
        in.startText = start;
        const auto out = generateLoan(in, *serialFromCivil({2006, 6, 20}));
        ASSERT_TRUE(out.loan);
        count_ = out.loan->paymentCount;
        ASSERT_TRUE(writeFileAtomically(folder_.file("loan.vdh"), out.loan->file.bytes()));
        ASSERT_TRUE(file_.open(folder_.file("loan.vdh"), true));
    }
    // Optional sums are compared as formatted text, with "none" for a missing one, so a failure
    // prints readably.
    std::string money(std::optional<Currency> c) { return c ? formatMoney(*c) : "none"; }

    test::TempFolder folder_;
    RecordFile file_;
    int count_ = 0;
};

TEST_F(YearTotals, ShortLastYearStopsAtTheLastPayment) {
    // 30 payments make two full years plus six payments in year 3.
    generate("100000", "6", "2.5", LoanType::FixedRate, "01/15/2004");  // 30 payments
    const auto year3 = financialYearTotals(file_, count_, 12, 3, false);
    ASSERT_TRUE(year3);
    // Payments 25 to 30, read independently of the totals.
    const auto loan = readLoanFile(folder_.file("loan.vdh"));
    ASSERT_TRUE(loan.contents);
    Currency interest, principal;
    // rows is zero-based, so payment n is rows[n - 1].
    for (int n = 25; n <= 30; ++n) {
        interest += loan.contents->rows[n - 1].Interest;
        principal += loan.contents->rows[n - 1].Principal;
    }
    EXPECT_EQ(money(year3->interest), money(interest));
    EXPECT_EQ(money(year3->principal), money(principal));
    EXPECT_EQ(money(year3->principal), "$21,214.55");
    EXPECT_EQ(money(year3->remaining), "$0.00");
    EXPECT_EQ(money(year3->yearTotalPay), money(interest + principal));
    // The last payment leaves $0.02, under the payoff threshold, so it is written off.
    const auto year2 = financialYearTotals(file_, count_, 12, 2, false);
    ASSERT_TRUE(year2);
    // 21,214.57 less the 21,214.55 paid in year 3 is the $0.02 written off; year 3 still ends at
    // $0.00.
    EXPECT_EQ(money(year2->remaining), "$21,214.57");
}

TEST_F(YearTotals, FirstYearOfAThirtyYearLoan) {
    generate("100000", "6", "30", LoanType::FixedRate, "01/15/2004");
    const auto year1 = financialYearTotals(file_, count_, 12, 1, false);
    ASSERT_TRUE(year1);
    EXPECT_EQ(money(year1->yearTotalPay), "$7,194.60");  // 12 x 599.55
    EXPECT_EQ(money(year1->interest + year1->principal), "$7,194.60");
    // The balance after year 1 is the loan less that year's principal.
    EXPECT_EQ(money(Currency::fromWhole(100000) - year1->principal), money(year1->remaining));
    EXPECT_EQ(money(year1->escrowBalance), "$0.00");
}

TEST_F(YearTotals, ReverseMortgageTakesRunningValues) {
    generate("200000", "6", "10", LoanType::ReverseMortgage, "03/01/2004");
    const auto year10 = financialYearTotals(file_, count_, 12, 10, true);
    ASSERT_TRUE(year10);
    EXPECT_EQ(money(year10->interest), "$53,532.80");   // accrued interest of row 120
    EXPECT_EQ(money(year10->extra), "$199,932.80");     // loan balance of row 120
    EXPECT_EQ(money(year10->yearTotalPay), "$199,932.80");
    EXPECT_EQ(money(year10->principal), "$14,640.00");  // 12 advances of 1,220
    // The balance of row 120, 199,932.80, is the 120 advances of 1,220 (146,400) plus the accrued
    // 53,532.80. The remaining 67.20 is the $200,000 loan less that balance.
    EXPECT_EQ(money(year10->remaining), "$67.20");
}

TEST_F(YearTotals, CalendarYearOfAMonthlyLoan) {
    generate("100000", "6", "30", LoanType::FixedRate, "01/15/2004");
    // Payments from 02/15/2004: eleven fall in 2004, twelve in 2005, one in 2034.
    auto p2004 = findCalendarPeriod(file_, count_, 12, 2004);
    ASSERT_TRUE(p2004);
    EXPECT_EQ(p2004->first, 11);
    EXPECT_EQ(p2004->last, 21);
    EXPECT_EQ(p2004->yearNo, 1);
    auto p2005 = findCalendarPeriod(file_, count_, 12, 2005);
    ASSERT_TRUE(p2005);
    EXPECT_EQ(p2005->first, 22);
    EXPECT_EQ(p2005->last, 33);
    EXPECT_EQ(p2005->yearNo, 1);
    auto p2034 = findCalendarPeriod(file_, count_, 12, 2034);
    ASSERT_TRUE(p2034);
    EXPECT_EQ(p2034->first, 370);
    EXPECT_EQ(p2034->last, 370);
    // No payment falls in 2035, so no period is found.
    EXPECT_FALSE(findCalendarPeriod(file_, count_, 12, 2035));
    const auto totals = calendarPeriodTotals(file_, *p2034, false);
    ASSERT_TRUE(totals);
    // Only payment 360 falls in 2034, so these totals are that single payment's figures.
    EXPECT_EQ(money(totals->interest), "$2.99");
    EXPECT_EQ(money(totals->principal), "$596.56");
    EXPECT_EQ(money(totals->remaining), "$0.00");
}

TEST_F(YearTotals, BiweeklyCalendarYearWithTwentySevenPayments) {
    // 2003-12-18 + 14n: the first payment on Jan 1 2004, the 27th on Dec 30 2004.
    generate("150000", "5.5", "15", LoanType::Biweekly, "12/18/2003");
    const auto p2004 = findCalendarPeriod(file_, count_, 26, 2004);
    ASSERT_TRUE(p2004);
    // 11 to 37 spans the 27 payments of 2004.
    EXPECT_EQ(p2004->first, 11);
    EXPECT_EQ(p2004->last, 37);
}

}  // namespace
}  // namespace vh
