// The payment a rate typed into the year table shows (and the command line prints) is the one the
// schedule holds after its Update, for every rate.

#include <gtest/gtest.h>

#include <cstdio>

#include "core/common/money_text.h"
#include "core/engine/recompute.h"
#include "core/engine/year_edits.h"
#include "tests/support/loan_fixture.h"

namespace vh {
namespace {

TEST(ShownPayment, ARateTypedShowsThePaymentTheScheduleHolds) {
    test::TempFolder folder;
    const Currency amount = Currency::fromWhole(320000);
    const std::string path = test::installLoan(folder, "320000", "6", "30", LoanType::AdjustableRate);
    const RecomputeInputs inputs{"Adjustable Rate", amount, 12};
    int checked = 0;
    for (int year : {1, 3, 12}) {
        for (int hundredths = 500; hundredths <= 900; ++hundredths) {
            const double rate = hundredths / 100.0;
            SCOPED_TRACE("year " + std::to_string(year) + " at " + std::to_string(rate) + " %");
            const YearRateResult typed = setYearRate(path, year, rate, amount);
            ASSERT_EQ(typed.status, EditStatus::Done);
            ASSERT_TRUE(cmdUpdate_Click(path, inputs).ok());
            const ScheduleRow held = test::rowOf(path, 12L * (year - 1) + 1);
            ASSERT_EQ(typed.paymentText, formatMoney(held.Payment));
            ASSERT_EQ(typed.payment, held.Payment);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3 * 401);
}

}  // namespace
}  // namespace vh
