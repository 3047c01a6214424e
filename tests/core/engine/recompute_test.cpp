// Update on generated loans: the edge cases of the recomputation, with exact figures.

#include <gtest/gtest.h>

#include <fstream>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/engine/compaction.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "core/engine/year_edits.h"
#include "tests/support/loan_fixture.h"

namespace vh {
using test::kFixed;
namespace {

using test::money;

// Adjustable-rate inputs for the recomputation: the loan type, the $100,000 loan amount and 12
// payments per year, matching the adjustable loans installed below.
const RecomputeInputs kAdjustable{LoanType::AdjustableRate, Currency::fromWhole(100000), 12};

// A freshly installed 30-year loan at 6% keeps all 360 payments. The total payment is the interest
// plus the $100,000 principal (100,000 + 115,838.45 = 215,838.45). With nothing changed the saving
// is zero, and the reduction reads in the singular, "0 Month".
TEST(Recompute, UneditedFixedLoanKeepsItsLengthAndSavesNothing) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 360);
    EXPECT_EQ(r.labels.interestPayment, "$115,838.45");
    EXPECT_EQ(r.labels.totalPayment, "$215,838.45");
    EXPECT_EQ(r.labels.interestSaved, "$0.00");
    EXPECT_EQ(r.labels.termReduction, "0 Month");
    EXPECT_EQ(r.enabledYearButtons, 30);
    // The scroll maximum is twelve below the payment count, and the file holds ten records more
    // than it has payments (370 for 360).
    EXPECT_EQ(r.scrollMax, 348);
    EXPECT_EQ(test::recordsIn(path), 370);
    // The last payment pays what was left (597.01) and closes the loan.
    const ScheduleRow last = test::rowOf(path, 360);
    EXPECT_EQ(last.Principal, money("597.01"));
    EXPECT_EQ(last.RemainingPrincipal, Currency());
    EXPECT_EQ(test::summaryOf(path).FinalBalance, Currency());
}

TEST(Recompute, ExtraPaymentLargerThanTheBalanceEndsAndCompactsTheSchedule) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const ScheduleRow before = test::rowOf(path, 99);
    ASSERT_EQ(setExtraPayment(path, 100, Currency::fromWhole(200000)), EditStatus::Done);
    // A stale copy is planted under the compaction copy name beforehand; the recomputation must
    // leave no file by that name behind.
    std::ofstream(joinPath(folder.path(), kCompactionCopyName)) << "stale";
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 100);
    EXPECT_TRUE(r.compacted);
    EXPECT_EQ(test::recordsIn(path), 110);
    EXPECT_FALSE(fileExists(joinPath(folder.path(), kCompactionCopyName)));
    const ScheduleRow last = test::rowOf(path, 100);
    EXPECT_EQ(before.RemainingPrincipal, money("87287.94"));
    EXPECT_EQ(last.Interest, money("436.44"));
    EXPECT_EQ(last.Principal, money("163.11"));
    EXPECT_EQ(last.ExtraPayment, money("87124.83"));  // what was still owed
    EXPECT_EQ(last.RemainingPrincipal, Currency());
    const LoanSummary s = test::summaryOf(path);
    EXPECT_EQ(s.PaymentCount, 100);
    // 260 is 360 − 100. Payment 100 falls in financial year 9, which holds payments 97 to 108 at
    // 12 a year.
    EXPECT_EQ(s.TermReduction, 260);
    EXPECT_EQ(s.PayoffYear, 9);
    EXPECT_EQ(s.TotalInterest, money("47079.83"));
    // The saving is the unedited interest less the new total: 115,838.45 − 47,079.83 = 68,758.62.
    // The early principal is the trimmed extra payment alone.
    EXPECT_EQ(s.InterestSaved, money("68758.62"));
    EXPECT_EQ(s.EarlyPrincipal, money("87124.83"));
    EXPECT_EQ(formatDate(s.PayoffDate), "05/15/2012");
    EXPECT_EQ(s.LastCalendarYear, 2012);
    EXPECT_EQ(r.labels.interestSaved, "$68,758.62");
    EXPECT_EQ(r.labels.termReduction, "260 Months");
    // Only the nine financial years that still hold payments get a button.
    EXPECT_EQ(r.enabledYearButtons, 9);
    EXPECT_EQ(r.scrollMax, 96);
    // Records 4, 5 and 8 to 10 are zero bytes after the compaction.
    const RecordImage image = test::loadImage(path);
    for (long gap : {4L, 5L, 8L, 9L, 10L}) EXPECT_EQ(*image.read(gap), Record{}) << gap;
}

// Clearing the extra payment after a compaction regrows the schedule: 260 rows are appended after
// payment 100 to restore 360 payments and 370 records. A $250 escrow payment is set on payment 100
// first, so the test can check how escrow carries into the appended rows.
TEST(Recompute, RemovingTheExtraPaymentExtendsTheScheduleAgain) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    ASSERT_EQ(setExtraPayment(path, 100, Currency::fromWhole(200000)), EditStatus::Done);
    ASSERT_TRUE(recomputeWorkingFile(path, kFixed).ok());
    ASSERT_EQ(setEscrowPayment(path, 100, Currency::fromWhole(250)), EditStatus::Done);
    ASSERT_EQ(setExtraPayment(path, 100, Currency()), EditStatus::Done);
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 360);
    EXPECT_EQ(r.appendedRows, 260);
    EXPECT_EQ(test::recordsIn(path), 370);
    const ScheduleRow first = test::rowOf(path, 101);
    EXPECT_EQ(formatDate(first.PayDate), "06/15/2012");
    EXPECT_EQ(first.PayNo, 101);
    EXPECT_EQ(first.YearNo, 9);
    EXPECT_EQ(first.Payment, money("599.55"));
    // Trace: 87,124.83 × 0.005 = 435.62415, kept as 435.6242.
    EXPECT_EQ(first.Interest, money("435.6242"));  // appended rows keep four decimals
    EXPECT_EQ(first.ExtraPayment, Currency());
    EXPECT_EQ(first.EscrowPayment, Currency());
    EXPECT_EQ(first.EscrowBalance, money("250"));  // carried over from payment 100
    EXPECT_EQ(formatDate(test::rowOf(path, 102).PayDate), "07/15/2012");
    const ScheduleRow last = test::rowOf(path, 360);
    // Payment 360 comes 259 months after payment 101, on 01/15/2034, and it pays the balance down
    // to zero.
    EXPECT_EQ(formatDate(last.PayDate), "01/15/2034");
    EXPECT_EQ(last.Principal, money("597.0907"));
    EXPECT_EQ(last.Interest, money("2.99"));
    EXPECT_EQ(last.RemainingPrincipal, Currency());
    // The total interest comes out eight cents above the unedited loan's 115,838.45, yet the
    // saving still reads $0.00 and the reduction reads 0 Month.
    EXPECT_EQ(r.labels.interestPayment, "$115,838.53");
    EXPECT_EQ(r.labels.interestSaved, "$0.00");
    EXPECT_EQ(r.labels.termReduction, "0 Month");
}

// Raising year 3 to 8% reprices its payment on the balance left after year 2, over the remaining
// 336 months. The hand-entered $900 for the 12 payments of year 4 is kept. From year 5 on, the
// payment is priced at 8% over 312 months.
TEST(Recompute, AdjustableLoanWithARaisedRateInYearThree) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30", LoanType::AdjustableRate);
    const YearRateResult rate = setYearRate(path, 3, 8, Currency::fromWhole(100000));
    ASSERT_EQ(rate.status, EditStatus::Done);
    EXPECT_EQ(rate.paymentText, "$727.85");
    const YearPaymentResult pay = setYearPayment(path, 4, 12, Currency::fromWhole(900));
    ASSERT_EQ(pay.rowsWritten, 12);
    ASSERT_EQ(addPaymentIncrease(path, pay.pendingIncrease), EditStatus::Done);
    const RecomputeResult r = recomputeWorkingFile(path, kAdjustable);
    ASSERT_TRUE(r.ok()) << r.error;

    struct RowCase {
        int payNo;
        const char* payment;
        const char* interest;
        const char* remaining;
    };
    // Row 25 trace: 97,468.26 × 8 / 1200 = 649.79 of interest, and 727.85 − 649.79 = 78.06 of
    // principal, leaving 97,390.20.
    const RowCase rows[] = {
        {24, "599.55", "487.90", "97468.26"},  // year 2 keeps the first rate
        {25, "727.85", "649.79", "97390.20"},  // PR(A(97,468.26, 8, 336))
        {37, "900.00", "643.31", "96239.72"},  // the hand-entered payment stays
        {49, "711.51", "622.00", "93211.14"},  // PR(A(93,300.65, 8, 312))
        {360, "711.51", "4.71", "0.00"},
    };
    for (const auto& c : rows) {
        const ScheduleRow row = test::rowOf(path, c.payNo);
        EXPECT_EQ(row.Payment, money(c.payment)) << c.payNo;
        EXPECT_EQ(row.Interest, money(c.interest)) << c.payNo;
        EXPECT_EQ(row.RemainingPrincipal, money(c.remaining)) << c.payNo;
    }
    const LoanSummary s = test::summaryOf(path);
    EXPECT_EQ(s.RateChanged, 1);
    EXPECT_EQ(s.PaymentCount, 360);
    EXPECT_EQ(s.TotalInterest, money("155913.88"));
    EXPECT_EQ(s.BaseInterest, money("158947.85"));  // same rates, no hand-entered payments
    // Saving = base interest − total interest: 158,947.85 − 155,913.88 = 3,033.97.
    EXPECT_EQ(s.InterestSaved, money("3033.97"));
    EXPECT_EQ(r.labels.interestSaved, "$3,033.97");
    EXPECT_EQ(r.labels.termReduction, "N/A");  // adjustable, no reduction, rate changed
}

// A rate is set for year 1 and $200,000 extra goes on payment 100, so the schedule first shrinks
// to 100 payments; clearing the extra regrows it to 360. Appended rows 101 to 108 finish year 9 at
// that year's payment, and row 109 opens year 10 as an automatic payment dated 02/15/2013.
TEST(Recompute, AdjustableLoanExtendedAgainAfterItsExtraPaymentIsRemoved) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30", LoanType::AdjustableRate);
    ASSERT_EQ(setYearRate(path, 1, 6, Currency::fromWhole(100000)).status, EditStatus::Done);
    ASSERT_EQ(setExtraPayment(path, 100, Currency::fromWhole(200000)), EditStatus::Done);
    ASSERT_EQ(recomputeWorkingFile(path, kAdjustable).paymentCount, 100);
    ASSERT_EQ(setExtraPayment(path, 100, Currency()), EditStatus::Done);
    const RecomputeResult r = recomputeWorkingFile(path, kAdjustable);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 360);
    const ScheduleRow r108 = test::rowOf(path, 108);
    const ScheduleRow r109 = test::rowOf(path, 109);
    EXPECT_EQ(r108.Payment, test::rowOf(path, 97).Payment);  // the year's payment carries on
    EXPECT_EQ(r109.AutoPayment, 1);
    EXPECT_EQ(formatDate(r109.PayDate), "02/15/2013");
    EXPECT_EQ(test::rowOf(path, 360).RemainingPrincipal, Currency());
    // Every appended row keeps a balance of zero or more.
    for (int n = 101; n <= 360; ++n) EXPECT_GE(test::rowOf(path, n).RemainingPrincipal, Currency()) << n;
    EXPECT_EQ(r.labels.interestSaved, "$0.00");
    EXPECT_EQ(r.labels.termReduction, "N/A");
}

TEST(Recompute, AdjustableExtensionEndsWhereTheBalanceIsPaid) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30", LoanType::AdjustableRate);
    ASSERT_EQ(setYearRate(path, 1, 6, Currency::fromWhole(100000)).status, EditStatus::Done);
    ASSERT_EQ(setExtraPayment(path, 100, Currency::fromWhole(200000)), EditStatus::Done);
    ASSERT_EQ(recomputeWorkingFile(path, kAdjustable).paymentCount, 100);
    // Leave $1,600 owed after payment 100: two appended payments of $599.55 bring it under one
    // payment in mid-year, and the next payment pays the rest instead of overshooting.
    const ScheduleRow r100 = test::rowOf(path, 100);
    // The extra is what payment 100 would otherwise clear, less $1,600, so exactly $1,600 stays
    // owed.
    const Currency extra = r100.ExtraPayment + r100.RemainingPrincipal - Currency::fromWhole(1600);
    ASSERT_EQ(setExtraPayment(path, 100, extra), EditStatus::Done);
    const RecomputeResult r = recomputeWorkingFile(path, kAdjustable);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(test::rowOf(path, 100).RemainingPrincipal, money("1600"));
    // Three appended payments finish the loan. That gives 103 payments, 360 − 103 = 257 months
    // saved, and 113 records, ten more than the payments.
    EXPECT_EQ(r.paymentCount, 103);
    const ScheduleRow r102 = test::rowOf(path, 102);
    const ScheduleRow r103 = test::rowOf(path, 103);
    // The last payment's principal is exactly the balance row 102 left.
    EXPECT_EQ(r103.Principal, r102.RemainingPrincipal);
    EXPECT_EQ(r103.RemainingPrincipal, Currency());
    EXPECT_EQ(r.summary.TermReduction, 257);
    EXPECT_EQ(r.labels.termReduction, "257 Months");
    EXPECT_EQ(test::recordsIn(path), 113);
}

// Lowering the 12 payments of year 30 to $500 leaves 1,228.47 unpaid after payment 360. It also
// raises the total interest to 115,871.87, which is 33.42 above the unedited 115,838.45. That is
// more than a negligible difference, so both the saving and the reduction read N/A.
TEST(Recompute, HandLoweredPaymentLeavesABalanceAndReadsNotApplicable) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const YearPaymentResult pay = setYearPayment(path, 30, 12, Currency::fromWhole(500));
    ASSERT_EQ(addPaymentIncrease(path, pay.pendingIncrease), EditStatus::Done);
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 360);
    EXPECT_EQ(r.summary.FinalBalance, money("1228.47"));
    EXPECT_EQ(r.labels.interestPayment, "$115,871.87");
    EXPECT_EQ(r.labels.interestSaved, "N/A");
    EXPECT_EQ(r.labels.termReduction, "N/A");
    EXPECT_EQ(test::summaryOf(path).FinalBalance, money("1228.47"));
}

// A 40-year loan keeps 480 payments and a scroll maximum of 468, yet it enables only 30 year
// buttons, as many as the 30-year loan.
TEST(Recompute, PayoffAfterThirtyYearsEnablesAllYearButtons) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "40");
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 480);
    EXPECT_EQ(r.enabledYearButtons, 30);
    EXPECT_EQ(r.scrollMax, 468);
}

// A 15-year biweekly loan at 26 payments a year has 15 × 26 = 390 payments. Its reduction is
// counted in biweeks, and the year buttons count its 15 years.
TEST(Recompute, BiweeklyLoanCountsBiweeks) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "150000", "5.5", "15", LoanType::Biweekly);
    const RecomputeResult r = recomputeWorkingFile(path, {LoanType::Biweekly, Currency::fromWhole(150000), 26});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 390);
    EXPECT_EQ(r.labels.termReduction, "0 Biweek");
    EXPECT_EQ(r.enabledYearButtons, 15);
    EXPECT_EQ(r.scrollMax, 378);
}

// Below 0.0001 of the $100,000 loan means under $10. The $5 left is therefore added to that extra
// payment, and the loan ends one payment early.
TEST(Recompute, SmallRemainderIsAddedToTheLastExtraPayment) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // Payment 359 with an extra payment that leaves $5 (under 0.0001 of the loan) after it.
    const ScheduleRow r358 = test::rowOf(path, 358);
    const ScheduleRow r359 = test::rowOf(path, 359);
    // Row 358's balance less row 359's regular principal is what payment 359 would leave; taking
    // $5 off the extra leaves exactly $5.
    const Currency extra = r358.RemainingPrincipal - r359.Principal - Currency::fromWhole(5);
    ASSERT_EQ(setExtraPayment(path, 359, extra), EditStatus::Done);
    const RecomputeResult r = recomputeWorkingFile(path, kFixed);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.paymentCount, 359);
    const ScheduleRow last = test::rowOf(path, 359);
    EXPECT_EQ(last.ExtraPayment, extra + Currency::fromWhole(5));
    EXPECT_EQ(last.RemainingPrincipal, Currency());
    // One payment is saved, so the unit is singular.
    EXPECT_EQ(r.labels.termReduction, "1 Month");
}

}  // namespace
}  // namespace vh
