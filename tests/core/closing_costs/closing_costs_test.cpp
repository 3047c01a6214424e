// The closing-cost arithmetic: the points' amounts, the total and what a field shows when left.

#include <gtest/gtest.h>

#include "core/closing_costs/closing_costs.h"

namespace vh {
namespace {

struct TotalCase {
    const char* loan;
    CloseCostEntries entries;
    std::optional<std::string> total;
};

TEST(ClosingCosts, Totals) {
    const TotalCase cases[] = {
        {"$200,000.00", {"1.5", "1", "$350.00", "$800.00", "", "", "", "", ""}, "$6,150.00"},
        {"99999", {"0.125", "", "", "", "", "", "", "", ""}, "$125.00"},  // C2(124.99875)
        {"99999", {"0.125", "0.125", "", "", "", "", "", "", ""}, "$250.00"},
        {"", {"abc", "", "$1.00", "2", "3", "4", "5", "6", "$7.00"}, "$28.00"},
        {"", {"1", "", "$1.00", "", "", "", "", "", ""}, std::nullopt},  // points without an amount
        {"$100,000.00", {"", "", "x", "", "", "", "", "", "$0.10"}, "$0.10"},
    };
    for (const TotalCase& c : cases) EXPECT_EQ(closingCostTotalText(c.loan, c.entries), c.total) << c.loan;
}

TEST(ClosingCosts, PointsAmountsAndLeaving) {
    EXPECT_EQ(pointsAmountText("$200,000.00", "1.5"), "$3,000.00");
    EXPECT_EQ(pointsAmountText("$200,000.00", "x"), "$0.00");
    EXPECT_EQ(pointsAmountText("", "1.5"), std::nullopt);
    EXPECT_EQ(pointsEntryOnLeave("1.5"), "1.500");
    EXPECT_EQ(pointsEntryOnLeave("0.1235"), "0.124");
    EXPECT_EQ(pointsEntryOnLeave(""), "0");
    EXPECT_EQ(feeEntryOnLeave(""), "$0.00");
    EXPECT_EQ(feeEntryOnLeave("350"), "$350.00");
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

std::string percentAsShown(float value) { return "<" + std::to_string(static_cast<int>(value * 1000)) + ">"; }

// A stored record fills the nine entries: the two percentages through the window's own writer,
// the seven fees as money text in the record's field order (appraisal first, other last).
TEST(ClosingCosts, EntryTextsOfAStoredRecord) {
    CloseCostRecord cost;
    cost.DiscountPoints = 1.5f;
    cost.OriginationPoints = 0.125f;
    cost.AppraisalFee = Currency::fromWhole(350);
    cost.TitleInsurance = Currency::fromWhole(800);
    cost.BuydownFee = Currency::fromWhole(3);
    cost.TaxServiceFee = Currency::fromWhole(4);
    cost.ApplicationFee = Currency::fromWhole(5);
    cost.DocPreparation = Currency::fromWhole(6);
    cost.Other = Currency::fromWhole(-7);
    cost.TotalFixedFees = Currency::fromWhole(99);  // not an entry
    const CloseCostEntries expected = {"<1500>", "<125>",  "$350.00", "$800.00", "$3.00",
                                       "$4.00",  "$5.00", "$6.00",   "($7.00)"};
    EXPECT_EQ(closeCostEntryTexts(cost, percentAsShown), expected);
}

}  // namespace
}  // namespace vh
