// The buy-vs-rent model over its file: the purchase dialog's writes and the year figures.

#include <gtest/gtest.h>

#include <limits>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "core/tools/buyrent/purchase_dialog.h"
#include "core/tools/buyrent/rent_buy_compare.h"
#include "tests/support/temp_folder.h"

namespace vh::buyrent {
namespace {

// Formats a Currency as display text, so amounts can be compared with the strings the window
// shows.
std::string money(Currency c) { return formatMoney(c); }

// The purchase of 200,000 with a 160,000 loan at 6% for 30 years and 3,000 closing costs
// (1 discount point of them), entered through the dialog, then the year-1 inputs.
OwningRentingTexts enterExample(const std::string& folder) {
    // Drives the purchase dialog in the order a user does. It opens the file, loads the dialog,
    // enters the loan and computes the mortgage (which writes the month records), copies the
    // payment label back, then fills in the purchase fields and closing costs and presses OK. The
    // year-1 texts are built and saved last and returned, so each test can pass them to
    // RentBuyCompare.
    EXPECT_TRUE(OpenBuyRent(folder).ok);
    PurchaseDialogTexts d = LoadPurchaseDialog(folder);
    d.txtP = "$160,000.00";
    d.txtR = "6";
    d.txtY = "30";
    const MortgageResult m = CalculateMortgage(folder, d.txtP, d.txtR, d.txtY);
    EXPECT_TRUE(m.ok);
    d.lblMonthlyPay = m.lblMonthlyPay;
    d.txtPurchasingPrice = "$200,000.00";
    d.txtARate = "4";
    d.txtSellingCostRate = "6";
    d.comboFederalTax = "28";
    d.txtStateTax = "5";
    d.txtLocalTax = "0";
    d.closeCost = {"1", "0", "", "", "", "", "", "", "$1,400.00"};
    const PurchaseClosingCosts c = PurchaseClosingCostTotals(d.txtP, d.closeCost);
    // 1 discount point of the 160,000 loan is 1,600. Added to the 1,400 of other costs, that makes
    // the 3,000 total.
    EXPECT_EQ(c.lblDiscount, "$1,600.00");
    d.lblTotalFixFee = c.lblTotalFixFee;
    EXPECT_EQ(d.lblTotalFixFee, "$3,000.00");
    const PurchaseOkResult ok = PurchaseDialogOK(folder, d);
    EXPECT_TRUE(ok.ok);
    OwningRentingTexts f;
    // The monthly mortgage text comes from OK's result, not from a typed entry.
    f.txtMonthlyMortgage = ok.txtMonthlyMortgage;
    f.txtPropertyTax = "$3,000.00";
    f.txtHomeInsurance = "$800.00";
    f.txtOtherCost = "$0.00";
    f.txtRent = "$1,200.00";
    f.txtRRate = "3";
    f.txtRentOther = "$0.00";
    // The year-1 inputs are stored in the file. The later-years test shows that years after 1 read
    // the rent back from there, not from the text passed in.
    EXPECT_TRUE(SaveYearOneInputs(folder, f));
    return f;
}

// A 160,000 loan at 6% over 30 years costs 959.28 a month. Month 1's interest is 160,000 × 0.06 /
// 12 = 800, its principal is 959.28 − 800 = 159.28, and the balance falls to 159,840.72. Sequence
// is 1 at month 1 and 30 at month 360.
TEST(Mortgage, PaymentAndFirstMonth) {
    test::TempFolder folder;
    const MortgageResult m = CalculateMortgage(folder.path(), "$160,000.00", "6", "30");
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.lblMonthlyPay, "$959.28");
    EXPECT_EQ(m.monthsWritten, 360);
    const BuyRentImage file = BuyRentImage::load(folder.path());
    const BuyRentMonth first = *file.month(1);
    EXPECT_EQ(money(first.Interest), "$800.00");
    EXPECT_EQ(money(first.Principal), "$159.28");
    EXPECT_EQ(money(first.Balance), "$159,840.72");
    EXPECT_EQ(first.Sequence, 1);
    EXPECT_EQ(file.month(360)->Sequence, 30);
    // 959'28'00 ticks is 959.28 dollars at 10,000 ticks per dollar, so after 12 months the
    // cumulative payments are exactly 12 payments.
    EXPECT_EQ(file.month(12)->CumulativePayments, Currency::fromTicks(959'28'00 * 12));
}

TEST(Example, YearOneAndTheConclusion) {
    test::TempFolder folder;
    const OwningRentingTexts f = enterExample(folder.path());
    const RentBuyView v = RentBuyCompare(folder.path(), 1, f);
    EXPECT_EQ(v.lblBuyYearly, "$18,311.36");
    EXPECT_EQ(v.txtMonthlyMortgage, "$959.28");
    EXPECT_EQ(v.lblFinal, "If you plan to stay in the house for more than 2 years, owning is better than renting "
                          "in today's dollars.");
    EXPECT_EQ(v.lblRentYearly, "$14,400.00");
    EXPECT_EQ(v.lblRentTotal, "$14,400.00");
}

TEST(Example, LaterYearsUseTheStoredRentAndTheLoansRows) {
    test::TempFolder folder;
    OwningRentingTexts f = enterExample(folder.path());
    // The rent text is junk on purpose. Year 3 must use the stored year-1 rent and its 3%
    // increase.
    f.txtRent = "ignored after year 1";
    const RentBuyView v = RentBuyCompare(folder.path(), 3, f);
    EXPECT_EQ(v.txtRent2, "$1,273.08");            // 1,200 × 1.03²
    EXPECT_EQ(v.lblRentTotal, "$44,508.96");       // 12 × 1,200 × (1.03³ − 1) / 0.03
    EXPECT_EQ(v.lblBuyYearly, "$15,311.36");       // no closing costs after year 1
    EXPECT_EQ(v.txtMonthlyMortgage, "$959.28");
}

// There is no loan, a 100,000 price, 10% appreciation and no selling cost. The gain of 10,000 less
// 1,000 of costs is shown as a 9,000 profit, with the caption and note switched to gain wording.
TEST(Owning, AGainIsShownAsProfit) {
    test::TempFolder folder;
    ASSERT_TRUE(OpenBuyRent(folder.path()).ok);
    PurchaseDialogTexts d = LoadPurchaseDialog(folder.path());
    d.txtP = "0";
    d.txtPurchasingPrice = "$100,000.00";
    d.txtARate = "10";
    d.txtSellingCostRate = "0";
    // The zero-month records are written because no mortgage is computed. The hostile-file test
    // shows that without month records RentBuyCompare leaves the labels unset.
    ASSERT_TRUE(WriteZeroMonths(folder.path()));
    ASSERT_TRUE(PurchaseDialogOK(folder.path(), d).ok);
    OwningRentingTexts f{"$0.00", "$0.00", "$1,000.00", "$500.00", "0", "$0.00", "0"};
    ASSERT_TRUE(SaveYearOneInputs(folder.path(), f));
    const RentBuyView v = RentBuyCompare(folder.path(), 1, f);
    // 1,000 of costs against 10,000 of appreciation.
    EXPECT_TRUE(v.netGain);
    EXPECT_EQ(v.lblBuyNetCost, "$9,000.00");
    EXPECT_EQ(v.Label15, "Total Net Gain Since Year 1:");
    EXPECT_EQ(v.Text5, "You will make $9,000.00 profit on the house due to the house appreciation.");
    EXPECT_EQ(v.lblBuyTotal, "$1,000.00");
    EXPECT_EQ(v.lblFinal, "If you plan to stay in the house for more than 1 years, owning is better than renting "
                          "in today's dollars.");
}

// Only rent is entered. The owning figures come out as zero, the conclusion is empty, and the year
// label keeps two spaces before the number.
TEST(Owning, NoLoanAndNoCostsLeavesTheConclusionEmpty) {
    test::TempFolder folder;
    ASSERT_TRUE(OpenBuyRent(folder.path()).ok);
    OwningRentingTexts f{"", "", "", "$900.00", "2", "", ""};
    ASSERT_TRUE(SaveYearOneInputs(folder.path(), f));
    const RentBuyView v = RentBuyCompare(folder.path(), 1, f);
    EXPECT_EQ(v.txtMonthlyMortgage, "$0.00");
    EXPECT_EQ(v.lblBuyTotal, "$0.00");
    EXPECT_EQ(v.Label15, "Total Net Cost Since Year 1:");
    EXPECT_EQ(v.lblFinal, "");
    EXPECT_EQ(v.lblBuyYear, "Year  1");
    EXPECT_EQ(v.lblSellHOuse, "If you sell the house after Year 1:");
}

// The file holds only an info record with a 32,767-year term, a NaN appreciation and the largest
// tick count as rent, and the entries include "1e308". Every year from 1 to 30 must return without
// setting the totals or the conclusion.
TEST(HostileBuyRentFile, MissingMonthsAndAbsurdYearsEndQuietly) {
    test::TempFolder folder;
    BuyRentInfo info;
    info.LoanAmount = Currency::fromWhole(160000);
    info.YearsInLoan = 32767;
    info.AppreciationRate = std::numeric_limits<float>::quiet_NaN();
    info.MonthlyRent = Currency::fromTicks(std::numeric_limits<std::int64_t>::max());
    RecordImage image;
    image.write(kInfoRecord, info.encode());
    ASSERT_TRUE(writeFileAtomically(buyRentPath(folder.path()), image.bytes()));
    OwningRentingTexts f{"1", "2", "3", "4", "1e308", "5", ""};
    for (int y = 1; y <= 30; ++y) {
        const RentBuyView v = RentBuyCompare(folder.path(), y, f);
        EXPECT_FALSE(v.lblBuyTotal.has_value()) << y;  // no month records: the labels keep their texts
        EXPECT_FALSE(v.lblFinal.has_value()) << y;
    }
    EXPECT_FALSE(OpenBuyRent(folder.path()).restored);  // its rates are no numbers: a new comparison
    // The result is discarded; the call only has to return on this file.
    LoadPurchaseDialog(folder.path());
    EXPECT_FALSE(CalculateMortgage(folder.path(), "1e300", "6", "30").ok);
    // 50,000 bytes of 0xff replace the file. RentBuyCompare must still return for every year, and
    // saving afterwards must bring the file down to at most 36,200 bytes, the size a file with 360
    // zero months takes.
    std::vector<std::uint8_t> junk(50000, 0xff);
    ASSERT_TRUE(writeFileAtomically(buyRentPath(folder.path()), junk));
    for (int y = 1; y <= 30; ++y) RentBuyCompare(folder.path(), y, f);
    ASSERT_TRUE(SaveYearOneInputs(folder.path(), f));
    EXPECT_LE(fileSize(buyRentPath(folder.path())).value_or(0), 36200u);
}

}  // namespace
}  // namespace vh::buyrent
