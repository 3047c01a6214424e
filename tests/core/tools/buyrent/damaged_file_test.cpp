// What a damaged buy-vs-rent file and absurd entries may show: a new comparison instead of a
// file that cannot be shown, and never "nan", "inf" or an exponent in a text.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/common/file_ops.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "core/tools/buyrent/purchase_dialog.h"
#include "core/tools/buyrent/rent_buy_compare.h"
#include "tests/support/temp_folder.h"

namespace vh::buyrent {
namespace {

// NaN and infinities are used to spoil the float rates stored in the file.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// True when the text has no e, E, n or N, which rules out exponents as well as "nan", "inf" and
// "NaN".
bool plain(const std::string& text) { return text.find_first_of("eEnN") == std::string::npos; }

// A saved comparison with a loan and month records, then `spoil` applied to its records.
void writeComparison(const std::string& folder, const std::function<void(BuyRentInfo&, BuyRentCloseCost&)>& spoil) {
    // Computes a 100,000 mortgage first so month records exist, then overwrites some info fields.
    // `spoil` gets a default-built close-cost record, so any earlier close cost is replaced when
    // the file is saved.
    ASSERT_TRUE(OpenBuyRent(folder).ok);
    ASSERT_TRUE(CalculateMortgage(folder, "$100,000.00", "6", "30").ok);
    BuyRentImage file = BuyRentImage::load(folder);
    BuyRentInfo info = *file.info();
    info.LoanAmount = Currency::fromWhole(100000);
    info.YearsInLoan = 30;
    info.MonthlyRent = Currency::fromWhole(900);
    BuyRentCloseCost cost;
    spoil(info, cost);
    file.setInfo(info);
    file.setCloseCost(cost);
    ASSERT_TRUE(file.save());
}

// Each spoiled rate gets a fresh folder. Opening must start a new comparison: the file is
// rewritten with defaults (31% federal, zero loan, "$0.00" rent), its month records are gone, and
// the dialog shows a "0" rate.
TEST(DamagedBuyRentFile, RatesThatAreNoNumbersOpenANewComparison) {
    const std::function<void(BuyRentInfo&, BuyRentCloseCost&)> spoils[] = {
        [](BuyRentInfo& i, BuyRentCloseCost&) { i.InterestRate = kNaN; },
        [](BuyRentInfo& i, BuyRentCloseCost&) { i.RentIncreaseRate = kInf; },
        [](BuyRentInfo& i, BuyRentCloseCost&) { i.LocalTaxRate = -kInf; },
        [](BuyRentInfo&, BuyRentCloseCost& c) { c.OriginationPoints = kNaN; },
    };
    int n = 0;
    for (const auto& spoil : spoils) {
        // Labels each failure with the index of the spoil that caused it.
        SCOPED_TRACE(n++);
        test::TempFolder folder;
        writeComparison(folder.path(), spoil);
        const OpenResult opened = OpenBuyRent(folder.path());
        EXPECT_TRUE(opened.ok);
        EXPECT_FALSE(opened.restored);
        EXPECT_EQ(opened.fields.txtRent, "$0.00");
        const BuyRentImage file = BuyRentImage::load(folder.path());
        EXPECT_FALSE(file.damaged());
        EXPECT_EQ(file.info()->FederalTaxRate, 31.0f);
        EXPECT_EQ(file.info()->LoanAmount, Currency());
        EXPECT_FALSE(file.month(1).has_value());  // the old mortgage went with it
        EXPECT_EQ(LoadPurchaseDialog(folder.path()).txtR, "0");
    }
}

// The control case: with nothing spoiled, the comparison is restored and all 360 months are kept.
TEST(DamagedBuyRentFile, SoundFileIsKeptWhole) {
    test::TempFolder folder;
    writeComparison(folder.path(), [](BuyRentInfo&, BuyRentCloseCost&) {});
    EXPECT_TRUE(OpenBuyRent(folder.path()).restored);
    EXPECT_TRUE(BuyRentImage::load(folder.path()).month(360).has_value());
}

// Rates are shown as plain decimals, even at the float's largest and smallest subnormal values.
TEST(RateText, PlainDecimalsWithoutExponent) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{6.5f, "6.5"}, {30, "30"}, {0, "0"}, {0.0001f, "0.0001"}, {1e6f, "1000000"}, {-2.25f, "-2.25"},
                 {39.6f, "39.6"}};
    for (const auto& c : cases) EXPECT_EQ(rateText(c.value), c.text) << c.text;
    EXPECT_TRUE(plain(rateText(std::numeric_limits<float>::max())));
    EXPECT_TRUE(plain(rateText(std::numeric_limits<float>::denorm_min())));
}

// The same plain form holds after a round trip through the file: 1e7 comes back as "10000000" and
// 0.00001 discount points as "0.00001".
TEST(RateText, SmallAndLargeRatesComeBackPlain) {
    test::TempFolder folder;
    writeComparison(folder.path(), [](BuyRentInfo& i, BuyRentCloseCost& c) {
        i.InterestRate = 0.0001f;
        i.RentIncreaseRate = 1e7f;
        c.DiscountPoints = 0.00001f;
    });
    const OpenResult opened = OpenBuyRent(folder.path());
    ASSERT_TRUE(opened.restored);
    EXPECT_EQ(opened.fields.txtRRate, "10000000");
    const PurchaseDialogTexts d = LoadPurchaseDialog(folder.path());
    EXPECT_EQ(d.txtR, "0.0001");
    EXPECT_EQ(d.closeCost[0], "0.00001");
}

// Entries of 1e300 push the figures out of the money range. Each text shown must be empty, or
// plain and under 30 characters, and the tax saving, owning totals and conclusion stay unset.
TEST(AbsurdEntries, FiguresOutsideTheMoneyRangeLeaveTheLabels) {
    test::TempFolder folder;
    writeComparison(folder.path(), [](BuyRentInfo&, BuyRentCloseCost&) {});
    const OwningRentingTexts f{"1e300", "0", "0", "1e300", "1e300", "0", "$599.55"};
    for (int y : {1, 2, 30}) {
        SCOPED_TRACE(y);
        const RentBuyView v = RentBuyCompare(folder.path(), y, f);
        for (const std::string* text : {&v.txtRent2, &v.lblMPayRent, &v.lblRentYearly, &v.lblRentTotal, &v.lblRentNetCost,
                                        &v.lblMPayBuy, &v.lblBuyYearly})
            EXPECT_TRUE(text->empty() || (plain(*text) && text->size() < 30)) << *text;
        EXPECT_FALSE(v.lblYearlyTaxSaving.has_value());
        EXPECT_FALSE(v.lblBuyTotal.has_value());
        EXPECT_FALSE(v.lblBuyNetCost.has_value());
        EXPECT_FALSE(v.lblFinal.has_value());
    }
}

}  // namespace
}  // namespace vh::buyrent
