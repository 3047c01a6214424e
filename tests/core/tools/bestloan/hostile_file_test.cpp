// Selector files left by a crash or edited by hand: every operation ends, and the file never
// grows past the 723 records of the layout.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "core/common/file_ops.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/close_cost_dialog.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/selector_view.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// Feeds every operation selector files left half-written, edited by hand or filled with random
// bytes. Each test checks that the operations run to completion and that the file ends no longer
// than 723 records of 100 bytes. runEveryOperation is the shared driver. It runs a full
// calculation, then for each loan the recomputations, edits, dialog load, year views and cost
// query, and then further calculations and a clear. It checks no results, only the final file
// size.
void runEveryOperation(const std::string& folder) {
    CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {"6", "30", TermUnitChoice::Years, ""};
    in.b = {"5.5", "15", TermUnitChoice::Years, "$1,000.00"};
    NewCalculation(folder, in);
    Conclusion(folder);
    BestLoanUpdateClear(folder);
    for (Loan loan : {Loan::A, Loan::B}) {
        recomputeLoan(folder, Loan::A, "", "");
        recomputeLoan(folder, Loan::B, "$1.00", "x");
        ReamortizeFromYear(folder, loan, 3, "7");
        setLoanYearPayment(folder, loan, 29, "$10.00");
        setLoanExtraPayment(folder, loan, 360, Currency::fromWhole(5));
        RepeatExtraPayment(folder, loan, 0, 0, Currency::fromWhole(5), true);
        LoadCloseCostDialog(folder, loan, "$200,000.00");
        // Shows every year index of a 30-year loan.
        for (int k = 0; k < 30; ++k) ShowSelectorYear(folder, k, 60);
        LoanTotalCost(folder, loan);
    }
    Conclusion(folder);
    NewCalculation(folder, in);
    BestLoanClear(folder, Loan::A);
    NewCalculation(folder, in);
    // 723 records of 100 bytes are 72,300 bytes.
    EXPECT_LE(fileSize(selectorPath(folder)).value_or(0), 72300u);
}

std::vector<std::uint8_t> headerBytes(const SelectorHeader& h) {
    const Record r = h.encode();
    return {r.begin(), r.end()};
}

TEST(HostileSelectorFile, CountsFarBeyondTheLayout) {
    test::TempFolder folder;
    SelectorHeader h;
    h.LoanAmount = Currency::fromWhole(200000);
    h.StartDate = 38001;
    // Counts of 32767, the largest 16-bit signed value, and a negative count lie far beyond the
    // 360 rows a loan can hold.
    h.of(Loan::A) = {32767, 32767, 32767, 32767, 1, 0};
    h.of(Loan::B) = {32767, -3, 32767, 32767, 3, 0};
    ASSERT_TRUE(writeFileAtomically(selectorPath(folder.path()), headerBytes(h)));
    runEveryOperation(folder.path());
}

TEST(HostileSelectorFile, TruncatedInTheMiddleOfARow) {
    test::TempFolder folder;
    CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {"6", "30", TermUnitChoice::Years, ""};
    in.b = {"6.5", "30", TermUnitChoice::Years, ""};
    ASSERT_TRUE(NewCalculation(folder.path(), in).ok);
    auto bytes = *readWholeFile(selectorPath(folder.path()));
    // Keeps 150 whole records and 37 bytes of the next one.
    bytes.resize(150 * 100 + 37);
    ASSERT_TRUE(writeFileAtomically(selectorPath(folder.path()), bytes));
    const ConclusionResult c = Conclusion(folder.path());
    // Conclusion still succeeds on the truncated file.
    EXPECT_TRUE(c.ok);
    runEveryOperation(folder.path());
}

TEST(HostileSelectorFile, NotANumberAndOutOfRangeValues) {
    test::TempFolder folder;
    SelectorHeader h;
    // Extreme money values and NaN dates and rates are written into the header and Loan B's twelve
    // rows.
    h.LoanAmount = Currency::fromTicks(std::numeric_limits<std::int64_t>::max());
    h.StartDate = std::numeric_limits<double>::quiet_NaN();
    h.of(Loan::A) = {360, 30, 360, 30, 1, std::numeric_limits<float>::quiet_NaN()};
    h.of(Loan::B) = {12, 1, 12, 1, 3, 0};
    RecordImage image;
    image.write(1, h.encode());
    SelectorRow row;
    row.Rate = std::numeric_limits<float>::quiet_NaN();
    row.Payment = Currency::fromTicks(std::numeric_limits<std::int64_t>::min());
    row.InterestToDate = Currency::fromTicks(std::numeric_limits<std::int64_t>::max());
    row.FixedFees = Currency::fromTicks(std::numeric_limits<std::int64_t>::max());
    for (int n = 1; n <= 12; ++n) image.write(rowRecord(Loan::B, n), row.encode());
    ASSERT_TRUE(writeFileAtomically(selectorPath(folder.path()), image.bytes()));
    // Loan B's rate is no number: its recomputation fails and leaves the file as it was.
    EXPECT_FALSE(recomputeLoan(folder.path(), Loan::B, "", "").ok);
    EXPECT_EQ(*readWholeFile(selectorPath(folder.path())), image.bytes());
    runEveryOperation(folder.path());
}

TEST(HostileSelectorFile, RandomBytesLongerThanTheLayout) {
    // A fixed seed makes the random files repeatable. Each one is over 90,000 bytes, longer than
    // the 72,300 the layout allows.
    std::mt19937 random(20041);
    for (int round = 0; round < 4; ++round) {
        test::TempFolder folder;
        std::vector<std::uint8_t> bytes(90000 + static_cast<std::size_t>(round) * 7);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        ASSERT_TRUE(writeFileAtomically(selectorPath(folder.path()), bytes));
        runEveryOperation(folder.path());
    }
}

}  // namespace
}  // namespace vh::bestloan
