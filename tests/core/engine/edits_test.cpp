// The year table's edits as file operations: what each writes, and what it refuses.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/row_edits.h"
#include "core/engine/year_edits.h"
#include "tests/support/loan_fixture.h"

namespace vh {
namespace {

using test::money;

// Amounts are rounded to cents half away from zero: 100.005 goes up to 100.01, 100.0049 down to
// 100.00, −0.005 to −0.01. Each case overwrites row 7 and is read back before the next.
TEST(Edits, ExtraPaymentIsRoundedToCents) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const std::pair<const char*, const char*> cases[] = {
        {"100.005", "100.01"}, {"100.0049", "100.00"}, {"-0.005", "-0.01"}, {"250", "250.00"}, {"0", "0"}};
    for (const auto& [typed, stored] : cases) {
        ASSERT_EQ(setExtraPayment(path, 7, money(typed)), EditStatus::Done);
        EXPECT_EQ(test::rowOf(path, 7).ExtraPayment, money(stored)) << typed;
    }
}

TEST(Edits, CopyDownStaysInTheFinancialYear) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // Copy-down writes the rows after the clicked payment up to the end of its financial year, 5
    // to 12 here, leaving payment 4 itself untouched and the amount unrounded.
    const CopyDownResult r = copyDownExtraPayment(path, 4, money("100.1234"), 12);
    ASSERT_EQ(r.status, EditStatus::Done);
    EXPECT_EQ(r.rowsWritten, 8);
    EXPECT_EQ(test::rowOf(path, 4).ExtraPayment, Currency());
    for (int n = 5; n <= 12; ++n) EXPECT_EQ(test::rowOf(path, n).ExtraPayment, money("100.1234")) << n;
    EXPECT_EQ(test::rowOf(path, 13).ExtraPayment, Currency());
    // Year 1's total is 8 × 100.1234 = 800.9872, and year 2 got nothing.
    EXPECT_EQ(yearExtraPaymentTotal(path, 1, 12), money("800.9872"));
    EXPECT_EQ(yearExtraPaymentTotal(path, 2, 12), Currency());

    test::TempFolder biweekly;
    const std::string bpath = test::installLoan(biweekly, "150000", "5.5", "15", LoanType::Biweekly);
    // Payment 30 lies in year 2, payments 27 to 52, so the copy reaches 31 to 52 and stops at the
    // year's end.
    EXPECT_EQ(copyDownExtraPayment(bpath, 30, money("20"), 26).rowsWritten, 22);  // 31 to 52
    EXPECT_EQ(test::rowOf(bpath, 52).ExtraPayment, money("20"));
    EXPECT_EQ(test::rowOf(bpath, 53).ExtraPayment, Currency());
}

TEST(Edits, EscrowBalanceCarriesToTheLastRow) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // The escrow payment is set on payment 1 first, then copied to payments 2 to 12.
    ASSERT_EQ(setEscrowPayment(path, 1, money("200")), EditStatus::Done);
    const CopyDownResult copy = copyDownEscrowPayment(path, 1, money("200"), 12);
    ASSERT_EQ(copy.status, EditStatus::Done);
    EXPECT_EQ(copy.rowsWritten, 11);
    EXPECT_EQ(test::rowOf(path, 1).EscrowBalance, money("200"));
    // The balance accumulates: 12 payments of 200 make 2,400, and it carries unchanged to payment
    // 360 since no later row pays escrow.
    EXPECT_EQ(test::rowOf(path, 12).EscrowBalance, money("2400"));
    EXPECT_EQ(test::rowOf(path, 13).EscrowPayment, Currency());
    EXPECT_EQ(test::rowOf(path, 360).EscrowBalance, money("2400"));

    // Changing payment 1 moves every later balance by the same difference.
    ASSERT_EQ(setEscrowPayment(path, 1, money("250")), EditStatus::Done);
    // 2,450 is 250 + 11 × 200.
    EXPECT_EQ(test::rowOf(path, 12).EscrowBalance, money("2450"));
    EXPECT_EQ(test::rowOf(path, 360).EscrowBalance, money("2450"));

    // The bank pays $1,000 of taxes with payment 12.
    ASSERT_EQ(setBankPaidEscrow(path, 12, money("1000")), EditStatus::Done);
    // Payment 11's balance is 250 + 10 × 200 = 2,250; payment 12 adds 200 and the bank's 1,000
    // comes off, 2,450 − 1,000 = 1,450.
    EXPECT_EQ(test::rowOf(path, 11).EscrowBalance, money("2250"));
    EXPECT_EQ(test::rowOf(path, 12).EscrowBalance, money("1450"));
    EXPECT_EQ(test::rowOf(path, 12).BankPaidEscrow, money("1000"));
    EXPECT_EQ(test::rowOf(path, 360).EscrowBalance, money("1450"));

    // Copy-down from the middle of a year recomputes from the clicked payment on.
    ASSERT_EQ(copyDownEscrowPayment(path, 20, money("10"), 12).rowsWritten, 4);  // 21 to 24
    EXPECT_EQ(test::rowOf(path, 20).EscrowBalance, money("1450"));  // its own payment is still 0
    EXPECT_EQ(test::rowOf(path, 24).EscrowBalance, money("1490"));
    EXPECT_EQ(test::rowOf(path, 360).EscrowBalance, money("1490"));
}

TEST(Edits, PaymentDateChangesOnlyThatRow) {
    test::TempFolder folder;
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    const ScheduleRow before = test::rowOf(path, 5);
    ASSERT_EQ(setPaymentDate(path, 5, *parseDate("07/01/2004")), EditStatus::Done);
    EXPECT_EQ(formatDate(test::rowOf(path, 5).PayDate), "07/01/2004");
    // Payment 6 keeps its generated date, so no other date follows the edit.
    EXPECT_EQ(formatDate(test::rowOf(path, 6).PayDate), "07/15/2004");
    EXPECT_EQ(test::rowOf(path, 5).RemainingPrincipal, before.RemainingPrincipal);
    EXPECT_EQ(test::rowOf(path, 5).Payment, before.Payment);
}

TEST(Edits, YearRateOnlyForAdjustableLoansAndSensibleRates) {
    test::TempFolder folder;
    const std::string fixed = test::installLoan(folder, "100000", "6", "30");
    // The rate of a year can only be set on an adjustable loan.
    EXPECT_EQ(setYearRate(fixed, 2, 7, Currency::fromWhole(100000)).status, EditStatus::NotAdjustable);

    test::TempFolder adjustable;
    const std::string path = test::installLoan(adjustable, "100000", "6", "30", LoanType::AdjustableRate);
    const auto before = readWholeFile(path);
    // A rate of 0, of 100 or more, or a negative one is refused as invalid.
    for (double bad : {0.0, 100.0, -1.0, 150.0})
        EXPECT_EQ(setYearRate(path, 2, bad, Currency::fromWhole(100000)).status, EditStatus::InvalidValue) << bad;
    // A 30-year loan has no year 31.
    EXPECT_EQ(setYearRate(path, 31, 7, Currency::fromWhole(100000)).status, EditStatus::NoSuchPayment);
    // None of the refused edits changed a byte of the file.
    EXPECT_EQ(readWholeFile(path), before);

    // Year 1 starts from the loan amount: the annuity of $100,000 at 7 % over 360 months.
    const YearRateResult r = setYearRate(path, 1, 7, Currency::fromWhole(100000));
    ASSERT_EQ(r.status, EditStatus::Done);
    // The new payment comes back both as formatted text and as an amount, and it runs through
    // payment 360.
    EXPECT_EQ(r.paymentText, "$665.30");
    EXPECT_EQ(r.payment, money("665.30"));
    const ScheduleRow first = test::rowOf(path, 1);
    EXPECT_EQ(first.Rate, 7.0f);
    // Row 1 gets the new rate and its AutoPayment flag, and the summary's RateChanged flag is set.
    EXPECT_EQ(first.AutoPayment, 1);
    EXPECT_EQ(test::rowOf(path, 360).Payment, money("665.30"));
    EXPECT_EQ(test::summaryOf(path).RateChanged, 1);
}

TEST(Edits, HandEnteredPaymentOfAYear) {
    test::TempFolder folder;
    // A 2.5-year term makes 30 monthly payments, so year 3 holds only payments 25 to 30.
    const std::string path = test::installLoan(folder, "100000", "6", "2.5");
    const YearPaymentResult r = setYearPayment(path, 3, 12, money("3500.5"));
    ASSERT_EQ(r.status, EditStatus::Done);
    EXPECT_EQ(r.rowsWritten, 6);  // the third year holds payments 25 to 30
    const double base = static_cast<double>(test::summaryOf(path).BasePayment);
    // The pending increase is the six rows' excess over the base payment, 6 × (3,500.5 − base).
    EXPECT_DOUBLE_EQ(r.pendingIncrease, 6 * (3500.5 - base));
    EXPECT_EQ(test::rowOf(path, 25).ManualPayment, 1);
    EXPECT_EQ(test::rowOf(path, 30).Payment, money("3500.5"));
    // Rows outside the year keep ManualPayment 0.
    EXPECT_EQ(test::rowOf(path, 24).ManualPayment, 0);
    // Each call adds the increase again, so calling twice doubles it.
    ASSERT_EQ(addPaymentIncrease(path, r.pendingIncrease), EditStatus::Done);
    ASSERT_EQ(addPaymentIncrease(path, r.pendingIncrease), EditStatus::Done);  // left twice, added twice
    // The expected sum is formed from the increase narrowed to float and added in float, matching
    // the summary's float field exactly.
    EXPECT_EQ(test::summaryOf(path).PaymentIncrease, static_cast<float>(static_cast<float>(r.pendingIncrease) + r.pendingIncrease));

    EXPECT_EQ(setYearPayment(path, 4, 12, money("10")).status, EditStatus::NoSuchPayment);
    // A zero amount is accepted but writes no row.
    const YearPaymentResult zero = setYearPayment(path, 1, 12, Currency());
    EXPECT_EQ(zero.status, EditStatus::Done);
    EXPECT_EQ(zero.rowsWritten, 0);
}

TEST(Edits, RefusedOutsideTheSchedule) {
    test::TempFolder folder;
    // A missing file is reported, and the edit does not create it.
    EXPECT_EQ(setExtraPayment(folder.file("none.tmp"), 1, Currency()), EditStatus::NoFile);
    EXPECT_FALSE(fileExists(folder.file("none.tmp")));
    const std::string path = test::installLoan(folder, "100000", "6", "30");
    // Payment numbers below 1 or past the 360 in the schedule are refused by each kind of edit.
    for (int payNo : {0, -1, 361, 40000}) {
        EXPECT_EQ(setExtraPayment(path, payNo, Currency::fromWhole(1)), EditStatus::NoSuchPayment) << payNo;
        EXPECT_EQ(setEscrowPayment(path, payNo, Currency::fromWhole(1)), EditStatus::NoSuchPayment) << payNo;
        EXPECT_EQ(copyDownExtraPayment(path, payNo, Currency::fromWhole(1), 12).status, EditStatus::NoSuchPayment);
        EXPECT_EQ(setPaymentDate(path, payNo, 40000), EditStatus::NoSuchPayment);
    }
    // The record count after all the refused edits is still 370.
    EXPECT_EQ(test::recordsIn(path), 370);
}

}  // namespace
}  // namespace vh
