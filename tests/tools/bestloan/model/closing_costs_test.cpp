// The closing-cost arithmetic and the dialog's record.

#include <gtest/gtest.h>

#include "tools/bestloan/model/close_cost_dialog.h"
#include "tools/bestloan/model/closing_costs.h"
#include "tools/bestloan/model/selector_file.h"
#include "support/temp_folder.h"

namespace vh::bestloan {
namespace {

// One row of the totals table: the loan amount text, the dialog's nine entries, and the expected
// total text, or nullopt when no total can be formed.
struct TotalCase {
    const char* loan;
    CloseCostEntries entries;
    std::optional<std::string> total;
};

TEST(ClosingCosts, Totals) {
    // Row one traces as 1.5 % and 1 % of $200,000 ($3,000 + $2,000), plus $350 and $800, for
    // $6,150. Row two is 0.125 % of $99,999, which is 124.99875 and rounds to $125.00. Row four
    // has no amount, yet "abc" in the points entry still leaves $1 + 2 + … + 7 = $28. Row five's
    // readable point with no amount yields no total at all.
    const TotalCase cases[] = {
        {"$200,000.00", {"1.5", "1", "$350.00", "$800.00", "", "", "", "", ""}, "$6,150.00"},
        {"99999", {"0.125", "", "", "", "", "", "", "", ""}, "$125.00"},  // C2(124.99875)
        {"99999", {"0.125", "0.125", "", "", "", "", "", "", ""}, "$250.00"},
        {"", {"abc", "", "$1.00", "2", "3", "4", "5", "6", "$7.00"}, "$28.00"},
        {"", {"1", "", "$1.00", "", "", "", "", "", ""}, std::nullopt},  // points without an amount
        {"$100,000.00", {"", "", "x", "", "", "", "", "", "$0.10"}, "$0.10"},
    };
    // The loan text is streamed with a failure so the failing row can be told apart.
    for (const TotalCase& c : cases) EXPECT_EQ(closingCostTotalText(c.loan, c.entries), c.total) << c.loan;
}

TEST(ClosingCosts, PointsAmountsAndLeaving) {
    EXPECT_EQ(pointsAmountText("$200,000.00", "1.5"), "$3,000.00");
    // Unreadable points count as zero against a known amount, while an empty amount gives no
    // points amount at all.
    EXPECT_EQ(pointsAmountText("$200,000.00", "x"), "$0.00");
    EXPECT_EQ(pointsAmountText("", "1.5"), std::nullopt);
    // When the field is left, points are shown with three decimals, so 0.1235 becomes 0.124 and an
    // empty entry becomes "0"; fees become dollars, with an empty fee giving $0.00.
    EXPECT_EQ(pointsEntryOnLeave("1.5"), "1.500");
    EXPECT_EQ(pointsEntryOnLeave("0.1235"), "0.124");
    EXPECT_EQ(pointsEntryOnLeave(""), "0");
    EXPECT_EQ(feeEntryOnLeave(""), "$0.00");
    EXPECT_EQ(feeEntryOnLeave("350"), "$350.00");
}

TEST(CloseCostDialog, OkStoresAndReopensWithTheAmountsOfTheNewLoan) {
    test::TempFolder folder;
    const CloseCostEntries entries = {"1.5", "1", "$350.00", "$800.00", "", "", "", "", ""};
    const std::string total = *closingCostTotalText("$200,000.00", entries);
    const CloseCostSaveResult saved = SaveCloseCostDialog(folder.path(), Loan::A, entries, total);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.feesText, "$6,150.00");
    // Saving for loan A writes A's fee into the header and a close-cost record for A only, so B
    // still has none.
    const SelectorImage file = SelectorImage::load(folder.path());
    EXPECT_EQ(file.header().of(Loan::A).Fees, 6150.0f);
    EXPECT_EQ(file.closeCost(Loan::A)->DiscountPoints, 1.5f);
    EXPECT_FALSE(file.closeCost(Loan::B).has_value());

    // Reopening against a $100,000 loan recomputes the point labels from the stored points: 1.5 %
    // gives $1,500 and 1 % gives $1,000. The total label keeps the stored $6,150.
    const CloseCostDialogTexts again = LoadCloseCostDialog(folder.path(), Loan::A, "$100,000.00");
    EXPECT_EQ(again.entries[0], "1.5");
    EXPECT_EQ(again.entries[1], "1");
    EXPECT_EQ(again.entries[2], "$350.00");
    EXPECT_EQ(again.entries[8], "$0.00");
    EXPECT_EQ(again.lblDiscount, "$1,500.00");
    EXPECT_EQ(again.lblOriFee, "$1,000.00");
    EXPECT_EQ(again.lblTotalFixFee, "$6,150.00");  // the stored total until a key is released
}

TEST(CloseCostDialog, UnreadableEntriesKeepTheStoredValues) {
    test::TempFolder folder;
    SaveCloseCostDialog(folder.path(), Loan::B, {"2", "0", "$100.00", "", "", "", "", "", ""}, "$4,100.00");
    // The second save has unreadable points and fee entries; the first save's 2 points and $100
    // appraisal fee stay stored, and the total is stored as passed.
    const CloseCostSaveResult r =
        SaveCloseCostDialog(folder.path(), Loan::B, {"?", "", "oops", "", "", "", "", "", ""}, "$4,100.00");
    ASSERT_TRUE(r.ok);
    const SelectorCloseCost c = *SelectorImage::load(folder.path()).closeCost(Loan::B);
    EXPECT_EQ(c.DiscountPoints, 2.0f);
    EXPECT_EQ(c.AppraisalFee, Currency::fromWhole(100));
    EXPECT_EQ(c.TotalFixedFees, Currency::fromWhole(4100));
}

}  // namespace
}  // namespace vh::bestloan
