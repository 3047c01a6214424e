// The window's edits of the rows, the recomputation that follows them, and the rewrites.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/selector_view.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// Checks the window's row edits and the recomputation the next Calculate runs over them. The edits
// are a new rate from a given year, a new payment for one year, and single or repeated extra
// payments. It also checks clearing one loan and the year view. Edits write into the stored rows,
// and calculateAndClear then recomputes, concludes and clears as the window does. The start date
// is the 31st so the view test can see dates fall back to a shorter month's last day. Year and
// month arguments here count from 0.
CalculationInputs inputs(const std::string& rateA, const std::string& termA, const std::string& rateB,
                         const std::string& termB) {
    CalculationInputs in;
    in.startDateText = "01/31/2004";
    in.loanText = "$200,000.00";
    in.a = {rateA, termA, TermUnitChoice::Years, ""};
    in.b = {rateB, termB, TermUnitChoice::Years, ""};
    return in;
}

void calculateAndClear(const std::string& folder, const CalculationInputs& in) {
    // ASSERT here returns only from this helper; the calling test carries on after a failure.
    ASSERT_TRUE(NewCalculation(folder, in).ok);
    Conclusion(folder);
    ASSERT_TRUE(BestLoanUpdateClear(folder));
}

// An absent row reads as a default row, which the checks then fail against.
SelectorRow storedRow(const std::string& folder, Loan loan, int n) {
    return SelectorImage::load(folder).row(loan, n).value_or(SelectorRow{});
}

int countOf(const std::string& folder, Loan loan) { return SelectorImage::load(folder).header().of(loan).Count; }

TEST(Edits, RateFromYearFiveKeepsFourDecimalsUntilTheNextCalculate) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    const ReamortizeResult r = ReamortizeFromYear(folder.path(), Loan::A, 4, "5");
    ASSERT_TRUE(r.ok);
    // Ticks hold four decimals, so 10849331 is $1,084.9331. That is the payment that amortizes the
    // balance left after payment 48 at 5% over 312 payments.
    EXPECT_EQ(r.payment.ticks(), 10849331);
    EXPECT_EQ(r.paymentText, "$1,084.93");
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 48).Rate, 6.0f);
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 49).Rate, 5.0f);
    // The new payment runs through to the last row.
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 360).Payment.ticks(), 10849331);
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    // The next Calculate keeps the rate change but rounds the payment to whole cents, 10849300.
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 49).Payment.ticks(), 10849300);
    // Rates out of range and years past the loan change nothing.
    EXPECT_FALSE(ReamortizeFromYear(folder.path(), Loan::A, 4, "100").ok);
    EXPECT_FALSE(ReamortizeFromYear(folder.path(), Loan::A, 4, "0").ok);
    // Year index 30 is past a 30-year loan, and Loan B was never computed.
    EXPECT_FALSE(ReamortizeFromYear(folder.path(), Loan::A, 30, "5").ok);
    EXPECT_FALSE(ReamortizeFromYear(folder.path(), Loan::B, 0, "5").ok);
}

TEST(Edits, YearPaymentChangesOnlyThatYearsRows) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "15.5", "", ""));  // 186 payments
    // Index 15 is the sixteenth year, payments 181 to 186 of this 186-payment loan.
    ASSERT_TRUE(setLoanYearPayment(folder.path(), Loan::A, 15, "$1,500.00"));
    EXPECT_EQ(formatMoney(storedRow(folder.path(), Loan::A, 180).Payment), formatMoney(storedRow(folder.path(), Loan::A, 1).Payment));
    EXPECT_EQ(formatMoney(storedRow(folder.path(), Loan::A, 181).Payment), "$1,500.00");
    EXPECT_EQ(formatMoney(storedRow(folder.path(), Loan::A, 186).Payment), "$1,500.00");
    EXPECT_FALSE(SelectorImage::load(folder.path()).row(Loan::A, 187).has_value());
    // A zero payment is refused, and index 16 is past the loan's 16 years.
    EXPECT_FALSE(setLoanYearPayment(folder.path(), Loan::A, 2, "0"));
    EXPECT_FALSE(setLoanYearPayment(folder.path(), Loan::A, 16, "$1,500.00"));
}

TEST(Edits, ExtraPaymentBeyondTheBalanceEndsTheLoanThere) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    // $250,000 at payment 10 exceeds the balance. It is only stored now and takes effect at the
    // next calculation.
    ASSERT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 10, Currency::fromWhole(250000)));
    // Payments are numbered 1 to 360; 361 and 0 are refused.
    EXPECT_FALSE(setLoanExtraPayment(folder.path(), Loan::A, 361, Currency::fromWhole(1)));
    EXPECT_FALSE(setLoanExtraPayment(folder.path(), Loan::A, 0, Currency::fromWhole(1)));
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    EXPECT_EQ(countOf(folder.path(), Loan::A), 10);
    // The loan ends at payment 10, and the overshoot shows as a negative remaining principal.
    EXPECT_LT(storedRow(folder.path(), Loan::A, 10).RemainingPrincipal, Currency());
    // Taking it back lets the loan run its whole term again, with the last row's rate and payment.
    ASSERT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 10, Currency()));
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    EXPECT_EQ(countOf(folder.path(), Loan::A), 360);
    EXPECT_EQ(formatMoney(storedRow(folder.path(), Loan::A, 200).Payment), "$1,199.10");
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 360).RemainingPrincipal, Currency());
}

TEST(Edits, AnUnchangedExtraPaymentLeavesTheFileAlone) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    ASSERT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 5, Currency::fromWhole(100)));
    // Reads the file's inode number, or 0 if stat fails, to tell a file left in place from one
    // replaced.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(selectorPath(folder.path()).c_str(), &st) == 0 ? st.st_ino : 0;
    };
    const auto before = inode();
    EXPECT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 5, Currency::fromWhole(100)));
    // Storing the value already there writes nothing.
    EXPECT_EQ(inode(), before);
    EXPECT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 5, Currency::fromWhole(101)));
    EXPECT_NE(inode(), before);  // a rewrite renames a new file over it
}

TEST(Edits, ExtraPaymentsLeavingLessThanAPaymentGiveAFinalRow) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    // After payment 1 the balance is 199,800.90; 199,000 more leaves 800.90.
    ASSERT_TRUE(setLoanExtraPayment(folder.path(), Loan::A, 1, Currency::fromWhole(199000)));
    calculateAndClear(folder.path(), inputs("6", "30", "", ""));
    // 199,800.90 − 199,000 leaves 800.90, so payment 2 is the last one. Its interest is 0.5% of
    // that balance, 4.00.
    EXPECT_EQ(countOf(folder.path(), Loan::A), 2);
    const SelectorRow last = storedRow(folder.path(), Loan::A, 2);
    EXPECT_EQ(formatMoney(last.Principal), "$800.90");
    EXPECT_EQ(formatMoney(last.Interest), "$4.00");
    EXPECT_EQ(last.RemainingPrincipal, Currency());
}

TEST(Edits, RepeatThisYearOnlyStopsAtTheLoansLastRow) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "15.5", "", ""));  // 186 payments: year 16 holds 181 to 186
    // Repeating from month index 1 of year index 15 copies $50 to the later months of that year
    // only. Year 16 holds just payments 181 to 186, so positions 2 to 5 (payments 183 to 186)
    // change, and payment 182 itself gets no extra.
    const RepeatResult r = RepeatExtraPayment(folder.path(), Loan::A, 15, 1, Currency::fromWhole(50), false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rows, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 182).ExtraPayment, Currency());
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 183).ExtraPayment, Currency::fromWhole(50));
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 186).ExtraPayment, Currency::fromWhole(50));
    EXPECT_FALSE(SelectorImage::load(folder.path()).row(Loan::A, 187).has_value());

    // In year index 2 (payments 25 to 36), month index 9 is payment 34. Only positions 10 and 11,
    // payments 35 and 36, change; payment 37 in the next year does not.
    const RepeatResult mid = RepeatExtraPayment(folder.path(), Loan::A, 2, 9, Currency::fromWhole(7), false);
    EXPECT_EQ(mid.rows, (std::vector<int>{10, 11}));
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 35).ExtraPayment, Currency::fromWhole(7));
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 36).ExtraPayment, Currency::fromWhole(7));
    EXPECT_EQ(storedRow(folder.path(), Loan::A, 37).ExtraPayment, Currency());
}

TEST(Rewrites, ClearAKeepsLoanBAndTheStartAndAmount) {
    test::TempFolder folder;
    calculateAndClear(folder.path(), inputs("6", "30", "5.5", "15"));
    // Clearing Loan A resets its header counts, its close-cost record and the break-even index.
    // Loan B, the start date and the amount are kept.
    ASSERT_TRUE(BestLoanClear(folder.path(), Loan::A));
    const SelectorImage file = SelectorImage::load(folder.path());
    const SelectorHeader h = file.header();
    EXPECT_EQ(h.of(Loan::A).Count, 0);
    EXPECT_EQ(h.of(Loan::A).InitialCount, 0);
    EXPECT_EQ(h.of(Loan::A).TermUnit, 1);
    EXPECT_EQ(h.of(Loan::B).Count, 180);
    EXPECT_EQ(h.of(Loan::B).TermUnit, 3);
    EXPECT_EQ(h.BreakEvenYearIndex, 31);
    EXPECT_EQ(h.LoanAmount, Currency::fromWhole(200000));
    EXPECT_EQ(formatDate(h.StartDate), "01/31/2004");
    EXPECT_EQ(file.closeCost(Loan::A)->encode(), SelectorCloseCost{}.encode());
    EXPECT_FALSE(file.row(Loan::A, 1).has_value() && file.row(Loan::A, 1)->PayNo != 0);
    EXPECT_EQ(file.row(Loan::B, 180)->PayNo, 180);
    // Records are 100 bytes. Three leading records and Loan A's 360 row slots come before Loan B's
    // 180 rows, so A's slots stay in the file.
    EXPECT_EQ(fileSize(selectorPath(folder.path())).value_or(0), (363u + 180u) * 100u);

    ASSERT_TRUE(BestLoanClear(folder.path(), Loan::B));
    const SelectorHeader both = SelectorImage::load(folder.path()).header();
    EXPECT_EQ(both.of(Loan::B).Count, 0);
    EXPECT_EQ(both.of(Loan::B).TermUnit, 1);
    // With both loans cleared, only the three leading records remain, 300 bytes.
    EXPECT_EQ(fileSize(selectorPath(folder.path())).value_or(0), 300u);
}

TEST(View, YearShowsBothLoansAndTheBreakEvenRow) {
    test::TempFolder folder;
    CalculationInputs in = inputs("6", "30", "5.5", "30");
    in.b.feesText = "$5,000.00";
    calculateAndClear(folder.path(), in);
    // Year index 4 shows payments 49 to 60, and 60 is passed as the break-even payment.
    const SelectorYearView v = ShowSelectorYear(folder.path(), 4, 60);
    EXPECT_EQ(v.of(Loan::A).frameCaption, "Loan A,  Year 5");
    EXPECT_EQ(v.rows[0].paymentNumber, "49");
    EXPECT_EQ(v.rows[0].paymentDate, "02/29/2008");  // the 31st falls on the last day of a shorter month
    EXPECT_EQ(v.of(Loan::A).rate, "6.000");
    EXPECT_EQ(v.of(Loan::A).payment, "$1,199.10");
    EXPECT_EQ(v.of(Loan::B).rate, "5.500");
    // Payment 60 is position 11 of rows 49 to 60, so the marker goes there; year index 3 does not
    // contain it.
    EXPECT_EQ(v.breakEvenRow, 11);
    EXPECT_FALSE(ShowSelectorYear(folder.path(), 3, 60).breakEvenRow.has_value());
}

}  // namespace
}  // namespace vh::bestloan
