// The extra-payment dialog's OK: the range each option selects and the fields it sends the focus back to.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/engine/extra_payment_range.h"
#include "core/engine/recompute.h"
#include "core/formats/working_files.h"
#include "tests/support/loan_fixture.h"

namespace vh {
namespace {

using test::money;

// Builds a dialog request from the amount and date texts as typed; the dates default to empty for
// ranges that use none.
ExtraPaymentRequest request(ExtraPaymentRange range, const char* amount, const char* from = "", const char* to = "") {
    ExtraPaymentRequest r;
    r.range = range;
    r.amountText = amount;
    r.fromText = from;
    r.toText = to;
    return r;
}

// Counts payments 1 to count that carry a nonzero extra payment, showing nothing was written
// outside a range.
int rowsWithExtra(const std::string& path, int count) {
    int n = 0;
    for (int i = 1; i <= count; ++i) n += test::rowOf(path, i).ExtraPayment != Currency() ? 1 : 0;
    return n;
}

TEST(ExtraPaymentRange, ThisYearOfABiweeklyLoanSetsAllTwentySixPayments) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "150000", "5.5", "15", LoanType::Biweekly);
    // The amount keeps its dollar sign as typed and is stored rounded to 50.01.
    ExtraPaymentRequest req = request(ExtraPaymentRange::ThisYear, "$50.005");
    // Year 2 of a biweekly loan is payments 27 to 52, all 26 of which get the amount while no
    // other row does.
    req.shownYear = 2;
    req.paymentsPerYear = 26;
    const auto r = writeExtraPaymentRange(path, req, true, undoCopyPath(folder.path()));
    ASSERT_EQ(r.outcome, ExtraPaymentOutcome::Applied);
    EXPECT_EQ(r.rowsWritten, 26);
    EXPECT_EQ(test::rowOf(path, 27).ExtraPayment, money("50.01"));
    EXPECT_EQ(test::rowOf(path, 52).ExtraPayment, money("50.01"));
    EXPECT_EQ(rowsWithExtra(path, 390), 26);
}

TEST(ExtraPaymentRange, FromMarchToJune) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // Payment n falls n months after the 01/15/2004 start, so the range holds payments 14 to 17,
    // the 15th of March to June 2005.
    const auto r = writeExtraPaymentRange(path, request(ExtraPaymentRange::FromTo, "100", "03/01/2005", "06/30/2005"), true,
                                          undoCopyPath(folder.path()));
    ASSERT_EQ(r.outcome, ExtraPaymentOutcome::Applied);
    EXPECT_EQ(r.firstPayment, 14);  // 03/15/2005
    EXPECT_EQ(r.lastPayment, 17);   // 06/15/2005
    EXPECT_EQ(rowsWithExtra(path, 360), 4);
    EXPECT_EQ(test::rowOf(path, 17).ExtraPayment, money("100"));
}

struct FocusCase {
    const char* name;
    ExtraPaymentRequest req;
    ExtraPaymentOutcome outcome;
};

TEST(ExtraPaymentRange, WrongInputSendsTheFocusBackAndWritesNothing) {
    // Each case gets a fresh loan and the file is compared byte for byte afterwards. An empty
    // amount is simply nothing to do, while a date outside the schedule, or To before From, sends
    // the focus back to the From date; only an unreadable To goes to the To field.
    const FocusCase cases[] = {
        {"empty amount", request(ExtraPaymentRange::EntireLoan, ""), ExtraPaymentOutcome::NothingToDo},
        {"amount not a number", request(ExtraPaymentRange::EntireLoan, "12abc"), ExtraPaymentOutcome::FocusAmount},
        {"To before From", request(ExtraPaymentRange::FromTo, "100", "06/01/2005", "03/01/2005"),
         ExtraPaymentOutcome::FocusFromDate},
        {"From outside the schedule", request(ExtraPaymentRange::FromTo, "100", "01/01/1990", "03/01/2005"),
         ExtraPaymentOutcome::FocusFromDate},
        {"To outside the schedule", request(ExtraPaymentRange::FromTo, "100", "03/01/2005", "01/01/2090"),
         ExtraPaymentOutcome::FocusFromDate},
        {"From not a date", request(ExtraPaymentRange::FromTo, "100", "soon", "03/01/2005"),
         ExtraPaymentOutcome::FocusFromDate},
        {"To not a date", request(ExtraPaymentRange::FromTo, "100", "03/01/2005", "later"), ExtraPaymentOutcome::FocusToDate},
        {"From-to-end outside", request(ExtraPaymentRange::FromToEnd, "100", "01/01/2090"),
         ExtraPaymentOutcome::FocusFromToEndDate},
        {"From-to-end not a date", request(ExtraPaymentRange::FromToEnd, "100", "x"),
         ExtraPaymentOutcome::FocusFromToEndDate},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        const std::string path = test::installLoan(folder, "100000", "6", "30");
        const auto before = readWholeFile(path);
        EXPECT_EQ(writeExtraPaymentRange(path, c.req, true, undoCopyPath(folder.path())).outcome, c.outcome) << c.name;
        EXPECT_EQ(readWholeFile(path), before) << c.name;
    }
}

TEST(ExtraPaymentRange, SameMonthGivesItsFirstPaymentAndToEndRunsToTheLast) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "150000", "5.5", "15", LoanType::Biweekly, "01/01/2004");
    // Biweekly payments run every 14 days from 01/15/2004: 01/29, 02/12, 02/26, then 03/11 as
    // payment 5 and 03/25 as payment 6.
    ExtraPaymentRequest req = request(ExtraPaymentRange::FromTo, "10", "03/01/2004", "03/31/2004");
    req.paymentsPerYear = 26;
    auto r = writeExtraPaymentRange(path, req, true, undoCopyPath(folder.path()));
    ASSERT_EQ(r.outcome, ExtraPaymentOutcome::Applied);
    EXPECT_EQ(r.firstPayment, 5);  // 03/11/2004; 03/25/2004 is payment 6
    // The March range resolves to the single payment 5, though payment 6 also falls in that month.
    EXPECT_EQ(r.lastPayment, 5);

    req = request(ExtraPaymentRange::FromToEnd, "-5", "12/01/2018");
    req.paymentsPerYear = 26;
    r = writeExtraPaymentRange(path, req, true, undoCopyPath(folder.path()));
    ASSERT_EQ(r.outcome, ExtraPaymentOutcome::Applied);
    EXPECT_EQ(r.lastPayment, 390);
    // Both ends of the range are included in the rows written.
    EXPECT_EQ(r.rowsWritten, 390 - r.firstPayment + 1);
    EXPECT_EQ(test::rowOf(path, 390).ExtraPayment, money("-5"));  // negative amounts are written too
}

TEST(ExtraPaymentRange, EntireLoanPaysOffEarlyAndZeroClears) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const std::string undo = undoCopyPath(folder.path());
    // The undo file is made to exist, empty, beforehand, so its later contents can only have come
    // from this call.
    ASSERT_TRUE(writeFileAtomically(undo, {}));
    const auto original = readWholeFile(path);
    auto r = writeExtraPaymentRange(path, request(ExtraPaymentRange::EntireLoan, "500"), false, undo);
    ASSERT_EQ(r.outcome, ExtraPaymentOutcome::Applied);
    // All 360 payments get the extra 500.
    EXPECT_EQ(r.rowsWritten, 360);
    EXPECT_EQ(readWholeFile(undo), original);  // the snapshot was taken first
    // Recomputing with the extras shortens the loan to under 200 payments, and the term-reduction
    // label counts the months dropped, 360 minus the new count.
    const RecomputeResult u = recomputeWorkingFile(path, {LoanType::FixedRate, Currency::fromWhole(100000), 12});
    ASSERT_TRUE(u.ok()) << u.error;
    EXPECT_LT(u.paymentCount, 200);
    EXPECT_EQ(u.labels.termReduction, std::to_string(360 - u.paymentCount) + " Months");
    EXPECT_NE(u.labels.interestSaved, "$0.00");

    r = writeExtraPaymentRange(path, request(ExtraPaymentRange::EntireLoan, "0"), true, undo);
    // After recomputing, the entire loan means the new, shorter count of payments, and an amount
    // of 0 clears every one of them.
    EXPECT_EQ(r.rowsWritten, u.paymentCount);
    EXPECT_EQ(rowsWithExtra(path, u.paymentCount), 0);
}

TEST(ExtraPaymentRange, PaymentsByNumber) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // 100.00495 is below the half cent, so it is stored as 100.00.
    ExtraPaymentRequest req = request(ExtraPaymentRange::Payments, "100.00495");
    req.firstPayment = req.lastPayment = 41;
    ASSERT_EQ(writeExtraPaymentRange(path, req, true, undoCopyPath(folder.path())).rowsWritten, 1);
    EXPECT_EQ(test::rowOf(path, 41).ExtraPayment, money("100.00"));
    req.amountText = "75";
    req.firstPayment = req.lastPayment = 42;
    ASSERT_EQ(writeExtraPaymentRange(path, req, true, undoCopyPath(folder.path())).rowsWritten, 1);
    EXPECT_EQ(rowsWithExtra(path, 360), 2);
    EXPECT_EQ(test::rowOf(path, 42).ExtraPayment, money("75"));
    // A range reaching payment 361 of a 360-payment loan fails outright.
    req.firstPayment = 300;
    req.lastPayment = 361;
    EXPECT_EQ(writeExtraPaymentRange(path, req, true, undoCopyPath(folder.path())).outcome, ExtraPaymentOutcome::Failed);
}

}  // namespace
}  // namespace vh
