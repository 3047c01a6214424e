// The closing cost dialog's record in the selector file: what OK stores and what opening shows.

#include <gtest/gtest.h>

#include "core/closing_costs/closing_costs.h"
#include "core/tools/bestloan/close_cost_dialog.h"
#include "core/tools/bestloan/selector_file.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// Checks that saving the closing cost dialog writes the loan's fee total to the header and its
// entries to that loan's close-cost record, and that reopening rebuilds the dialog texts from that
// record. The amounts come from the loan amount. On $200,000, 1.5 discount points give $3,000 and
// 1 point of origination gives $2,000, which with $350 and $800 make $6,150. Reopening against
// $100,000 recomputes the two percentage amounts but still shows the stored total.
TEST(CloseCostDialog, OkStoresAndReopensWithTheAmountsOfTheNewLoan) {
    test::TempFolder folder;
    const CloseCostEntries entries = {"1.5", "1", "$350.00", "$800.00", "", "", "", "", ""};
    const std::string total = *closingCostTotalText("$200,000.00", entries);
    const CloseCostSaveResult saved = SaveCloseCostDialog(folder.path(), Loan::A, entries, total);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.feesText, "$6,150.00");
    const SelectorImage file = SelectorImage::load(folder.path());
    EXPECT_EQ(file.header().of(Loan::A).Fees, 6150.0f);
    EXPECT_EQ(file.closeCost(Loan::A)->DiscountPoints, 1.5f);
    // Saving Loan A's dialog leaves Loan B without a close-cost record.
    EXPECT_FALSE(file.closeCost(Loan::B).has_value());

    const CloseCostDialogTexts again = LoadCloseCostDialog(folder.path(), Loan::A, "$100,000.00");
    EXPECT_EQ(again.entries[0], "1.5");
    EXPECT_EQ(again.entries[1], "1");
    EXPECT_EQ(again.entries[2], "$350.00");
    // The ninth entry was saved empty and comes back as a formatted zero.
    EXPECT_EQ(again.entries[8], "$0.00");
    EXPECT_EQ(again.discountAmount, "$1,500.00");
    EXPECT_EQ(again.originationAmount, "$1,000.00");
    EXPECT_EQ(again.total, "$6,150.00");  // the stored total until a key is released
}

// A second save with unreadable texts keeps the first save's points and appraisal fee (entry 2).
// The total fixed fees follow the total text passed in.
TEST(CloseCostDialog, UnreadableEntriesKeepTheStoredValues) {
    test::TempFolder folder;
    SaveCloseCostDialog(folder.path(), Loan::B, {"2", "0", "$100.00", "", "", "", "", "", ""}, "$4,100.00");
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
