// The purchasing dialog: payment, month records, closing costs and OK; the file's defaults.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "core/tools/buyrent/purchase_dialog.h"
#include "tests/support/temp_folder.h"

namespace vh::buyrent {
namespace {

// The years text typed, the number of month records it should produce, and the YearsInLoan value
// stored on OK.
struct TermCase {
    const char* years;
    int months;
    std::int16_t stored;
};

TEST(Mortgage, WholeYearsForTheScheduleHalvesToEvenForTheRecord) {
    // In these cases the schedule has the year count rounded up, times 12 (15.5 gives 16 × 12 =
    // 192, 0.5 gives 12). The stored term rounds halves to even: 15.5 and 16.5 both give 16, and
    // 0.5 gives 0.
    const TermCase cases[] = {{"15.5", 192, 16}, {"16.5", 204, 16}, {"0.5", 12, 0}, {"29.2", 360, 29}};
    for (const TermCase& c : cases) {
        test::TempFolder folder;
        ASSERT_TRUE(OpenBuyRent(folder.path()).ok);
        const MortgageResult m = CalculateMortgage(folder.path(), "$100,000.00", "6", c.years);
        EXPECT_EQ(m.monthsWritten, c.months) << c.years;
        // The month count is exact: the last month exists and the one after it does not.
        EXPECT_TRUE(BuyRentImage::load(folder.path()).month(c.months).has_value());
        EXPECT_FALSE(BuyRentImage::load(folder.path()).month(c.months + 1).has_value());
        PurchaseDialogTexts d = LoadPurchaseDialog(folder.path());
        d.txtP = "$100,000.00";
        d.txtR = "6";
        d.txtY = c.years;
        d.lblMonthlyPay = m.lblMonthlyPay;
        ASSERT_TRUE(PurchaseDialogOK(folder.path(), d).ok);
        EXPECT_EQ(BuyRentImage::load(folder.path()).info()->YearsInLoan, c.stored) << c.years;
    }
}

// A 31-year term empties the years field. Empty, zero, "$" and negative terms, and a zero loan,
// give no payment and no months, and none of them creates the file.
TEST(Mortgage, RefusedTerms) {
    test::TempFolder folder;
    const MortgageResult over = CalculateMortgage(folder.path(), "$100,000.00", "6", "31");
    EXPECT_TRUE(over.yearsEmptied);
    EXPECT_EQ(over.lblMonthlyPay, "");
    for (const char* years : {"", "0", "$", "-5"}) {
        const MortgageResult m = CalculateMortgage(folder.path(), "$100,000.00", "6", years);
        EXPECT_EQ(m.lblMonthlyPay, "") << years;
        EXPECT_EQ(m.monthsWritten, 0) << years;
    }
    EXPECT_EQ(CalculateMortgage(folder.path(), "0", "6", "30").lblMonthlyPay, "");
    EXPECT_FALSE(fileExists(buyRentPath(folder.path())));
}

// At a zero rate the payment is 120,000 / 120 = 1,000. No month carries interest, and the balance
// reaches zero at month 120.
TEST(Mortgage, ZeroRate) {
    test::TempFolder folder;
    const MortgageResult m = CalculateMortgage(folder.path(), "120000", "0", "10");
    EXPECT_EQ(m.lblMonthlyPay, "$1,000.00");
    const BuyRentImage file = BuyRentImage::load(folder.path());
    for (int k = 1; k <= 120; ++k) EXPECT_EQ(file.month(k)->Interest, Currency()) << k;
    EXPECT_EQ(file.month(120)->Balance, Currency());
}

// Unlike CalculateMortgage's records, the zero months number their Sequence 1 to 360. The file is
// 36,200 bytes, 36,000 more than the 200 a cleared file takes.
TEST(Mortgage, ZeroAmountWritesThreeHundredSixtyZeroMonths) {
    test::TempFolder folder;
    ASSERT_TRUE(WriteZeroMonths(folder.path()));
    const BuyRentImage file = BuyRentImage::load(folder.path());
    EXPECT_EQ(file.month(360)->Sequence, 360);
    EXPECT_EQ(file.month(360)->CumulativePayments, Currency());
    EXPECT_EQ(fileSize(buyRentPath(folder.path())).value_or(0), 36200u);
}

struct ClosingCostCase {
    const char* loan;  // txtP
    CloseCostEntries entries;
    const char* discount;  // lblDiscount
    const char* oriFee;    // lblOriFee
    const char* total;     // lblTotalFixFee
};

// The closing costs depend on the loan amount alone, and no entry is ever rewritten: while the
// amount is no number (a lone "$" as it is begun, empty) the points count nothing.
TEST(ClosingCosts, PointsFollowTheAmountAndEntriesAreKept) {
    // The cases work out as follows. 1.5 points of 200,000 is 3,000. Adding 1 origination point
    // (2,000) plus 350 and 800 gives 6,150. 0.125% of 99,999 is 124.99875, shown as 125.00. A "$",
    // empty or zero amount makes the points count nothing, so only the fixed fees are summed (350
    // + 9 = 359). Entries that are no numbers count as zero.
    const ClosingCostCase cases[] = {
        {"$200,000.00", {"1.5", "", "", "", "", "", "", "", ""}, "$3,000.00", "$0.00", "$3,000.00"},
        {"$200,000.00", {"1.5", "1", "$350.00", "800", "", "", "", "", ""}, "$3,000.00", "$2,000.00", "$6,150.00"},
        {"99999", {"0.125", "", "", "", "", "", "", "", ""}, "$125.00", "$0.00", "$125.00"},
        {"$", {"1.5", "1", "$350.00", "", "", "", "", "", "9"}, "$0.00", "$0.00", "$359.00"},
        {"", {"1.5", "", "", "", "$250.00", "", "", "", ""}, "$0.00", "$0.00", "$250.00"},
        {"$0.00", {"2", "", "5", "", "", "", "", "", ""}, "$0.00", "$0.00", "$5.00"},
        {"$200,000.00", {"x", "", "abc", "", "", "", "", "", "$1.00"}, "$0.00", "$0.00", "$1.00"},
    };
    for (const ClosingCostCase& c : cases) {
        const PurchaseClosingCosts t = PurchaseClosingCostTotals(c.loan, c.entries);
        EXPECT_EQ(t.lblDiscount, c.discount) << c.loan;
        EXPECT_EQ(t.lblOriFee, c.oriFee) << c.loan;
        EXPECT_EQ(t.lblTotalFixFee, c.total) << c.loan;
    }
}

// A new file and a cleared file get different defaults: 31% federal and 6% selling cost when new,
// 15% and 0% after Clear. Clear also drops the month records and leaves a 200-byte file.
TEST(BuyRentFile, NewFileAndClearDefaults) {
    test::TempFolder folder;
    const OpenResult opened = OpenBuyRent(folder.path());
    ASSERT_TRUE(opened.ok);
    EXPECT_FALSE(opened.restored);
    EXPECT_EQ(opened.fields.txtRent, "$0.00");
    EXPECT_EQ(opened.fields.txtRRate, "0");
    BuyRentInfo info = *BuyRentImage::load(folder.path()).info();
    EXPECT_EQ(info.FederalTaxRate, 31.0f);
    EXPECT_EQ(info.SellingCostRate, 6.0f);
    EXPECT_EQ(LoadPurchaseDialog(folder.path()).comboFederalTax, "31");

    // A mortgage is computed first so Clear has month records to remove.
    ASSERT_TRUE(CalculateMortgage(folder.path(), "1000", "5", "1").ok);
    ASSERT_TRUE(ClearBuyRent(folder.path()));
    info = *BuyRentImage::load(folder.path()).info();
    EXPECT_EQ(info.FederalTaxRate, 15.0f);
    EXPECT_EQ(info.SellingCostRate, 0.0f);
    EXPECT_FALSE(BuyRentImage::load(folder.path()).month(1).has_value());
    EXPECT_EQ(fileSize(buyRentPath(folder.path())).value_or(0), 200u);
}

TEST(BuyRentFile, SavedComparisonIsRestored) {
    test::TempFolder folder;
    ASSERT_TRUE(OpenBuyRent(folder.path()).ok);
    // "1200" is shown back as "$1,200.00". The empty other cost and the "abc" rent fee are stored
    // as zero. The selling cost keeps the 6% new-file default.
    OwningRentingTexts f{"$3,000.00", "$800.00", "", "1200", "3", "abc", ""};
    ASSERT_TRUE(SaveYearOneInputs(folder.path(), f));
    const OpenResult again = OpenBuyRent(folder.path());
    EXPECT_TRUE(again.restored);
    EXPECT_EQ(again.fields.txtRent, "$1,200.00");
    EXPECT_EQ(again.fields.txtRRate, "3");
    EXPECT_EQ(again.fields.txtPropertyTax, "$3,000.00");
    EXPECT_EQ(again.fields.txtOtherCost, "$0.00");
    EXPECT_EQ(again.fields.txtRentOther, "$0.00");
    EXPECT_EQ(BuyRentImage::load(folder.path()).info()->SellingCostRate, 6.0f);
}

// OK runs here without OpenBuyRent. Texts that are no numbers ("x", "?") are stored as 0. The
// empty payment label gives "0", and the total comes back $0.00 although at a zero loan the
// entries would sum to $1.00.
TEST(PurchaseDialog, OkStoresNumbersAndZeroForTheRest) {
    test::TempFolder folder;
    PurchaseDialogTexts d;
    d.txtP = "$0.00";
    d.txtR = "x";
    d.txtY = "30";
    d.lblMonthlyPay = "";
    d.txtPurchasingPrice = "250000";
    d.comboFederalTax = "39.6";
    d.closeCost = {"1.5", "?", "$1.00", "", "", "", "", "", ""};
    d.lblTotalFixFee = "";
    const PurchaseOkResult ok = PurchaseDialogOK(folder.path(), d);
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.txtMonthlyMortgage, "0");
    EXPECT_EQ(ok.lblTotalFixFee, "$0.00");
    const BuyRentImage file = BuyRentImage::load(folder.path());
    EXPECT_EQ(file.info()->InterestRate, 0.0f);
    EXPECT_EQ(file.info()->FederalTaxRate, 39.6f);
    EXPECT_EQ(file.info()->PurchasingPrice, Currency::fromWhole(250000));
    EXPECT_EQ(file.closeCost()->DiscountPoints, 1.5f);
    EXPECT_EQ(file.closeCost()->OriginationPoints, 0.0f);
    EXPECT_EQ(file.closeCost()->AppraisalFee, Currency::fromWhole(1));
}

}  // namespace
}  // namespace vh::buyrent
