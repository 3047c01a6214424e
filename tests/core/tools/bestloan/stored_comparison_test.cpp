// What the window finds in the selector file when it opens: a comparison to restore, none, or a
// file it must not trust.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/common/file_ops.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/stored_comparison.h"
#include "tests/support/temp_folder.h"

namespace vh::bestloan {
namespace {

// Loan A 6% for 30 years, Loan B 5.5% for 15 years (180 payments), both computed.
std::vector<std::uint8_t> keptComparison(const std::string& folder) {
    CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {"6", "30", TermUnitChoice::Years, ""};
    in.b = {"5.5", "180", TermUnitChoice::Months, ""};
    // NewCalculation, Conclusion and BestLoanUpdateClear run in that order before the bytes are
    // read back. The tests compare against this result or damage a copy of it.
    EXPECT_TRUE(NewCalculation(folder, in).ok);
    Conclusion(folder);
    EXPECT_TRUE(BestLoanUpdateClear(folder));
    return *readWholeFile(selectorPath(folder));
}

// Writes the bytes as the selector file, replacing any earlier one, and returns only the state
// read back.
StoredState stateOf(const std::string& folder, const std::vector<std::uint8_t>& bytes) {
    EXPECT_TRUE(writeFileAtomically(selectorPath(folder), bytes));
    return ReadStoredComparison(folder).state;
}

// Stores a 16-bit value low byte first, matching how the header keeps its shorts.
void putShort(std::vector<std::uint8_t>& bytes, std::size_t at, std::int16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xff);
    bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xff);
}

TEST(StoredComparison, AComputedComparisonIsKeptWithItsHeader) {
    test::TempFolder folder;
    keptComparison(folder.path());
    const StoredComparison s = ReadStoredComparison(folder.path());
    ASSERT_EQ(s.state, StoredState::Kept);
    EXPECT_EQ(s.header.LoanAmount, Currency::fromWhole(200000));
    EXPECT_EQ(formatDate(s.header.StartDate), "01/15/2004");
    EXPECT_EQ(s.header.of(Loan::A).Count, 360);
    EXPECT_EQ(s.header.of(Loan::B).InitialCount, 180);
    EXPECT_EQ(s.header.of(Loan::B).TermUnit, 4);
}

// None covers four files: no file, an empty file, a fresh file whose amount is 0, and a comparison
// with both loans cleared. With only one loan cleared, the comparison is still Kept.
TEST(StoredComparison, NothingToRestore) {
    test::TempFolder folder;
    EXPECT_EQ(ReadStoredComparison(folder.path()).state, StoredState::None);  // no file
    EXPECT_EQ(stateOf(folder.path(), {}), StoredState::None);
    ASSERT_TRUE(StartFreshComparison(folder.path()));
    EXPECT_EQ(ReadStoredComparison(folder.path()).state, StoredState::None);  // loan amount 0
    // Both loans cleared: the amount stays in the header, but nothing is computed.
    keptComparison(folder.path());
    ASSERT_TRUE(BestLoanClear(folder.path(), Loan::A));
    ASSERT_EQ(ReadStoredComparison(folder.path()).state, StoredState::Kept);
    ASSERT_TRUE(BestLoanClear(folder.path(), Loan::B));
    EXPECT_EQ(ReadStoredComparison(folder.path()).state, StoredState::None);
}

struct Damage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> apply;
};

TEST(StoredComparison, DamageMakesTheFileUntrusted) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Offsets follow the header layout checked in records_test. Bytes 0-7 hold the start date and
    // 8-15 the loan amount, where 0xff in the top byte makes it negative. Shorts for Loan A and
    // Loan B follow in turn: initial counts 16/18, initial years 20/22, counts 24/26, years 28/30,
    // break-even 32 and units 34/36. The fee floats sit at 38/42. A row's rate is its first four
    // bytes, and its payment number is at byte 12, which for record n of 100 bytes is
    // n*kRecordSize - 88.
    const Damage cases[] = {
        {"cut inside a record", [](auto& b) { b.resize(b.size() - 37); }},
        {"cut before Loan A's last row", [](auto& b) { b.resize(300 * kRecordSize); }},
        {"longer than the layout", [](auto& b) { b.resize((kLastRecord + 1) * kRecordSize); }},
        {"header only half there", [](auto& b) { b.resize(50); }},
        {"negative loan amount", [](auto& b) { b[15] = 0xff; }},
        {"start date no date", [](auto& b) { std::fill(b.begin(), b.begin() + 8, 0xff); }},
        {"N above N0", [](auto& b) { putShort(b, 24, 361); }},
        {"N0 beyond the layout", [](auto& b) { putShort(b, 16, 400); }},
        {"years not those of the count", [](auto& b) { putShort(b, 28, 29); }},
        {"initial years not those of N0", [](auto& b) { putShort(b, 22, 30); }},
        {"counts of a loan half cleared", [](auto& b) { putShort(b, 26, 0); }},
        {"negative count", [](auto& b) { putShort(b, 18, -180); }},
        {"Loan A with Loan B's unit", [](auto& b) { putShort(b, 34, 3); }},
        {"computed Loan B with the cleared unit", [](auto& b) { putShort(b, 36, 1); }},
        {"break-even index 30", [](auto& b) { putShort(b, 32, 30); }},
        {"break-even index negative", [](auto& b) { putShort(b, 32, -1); }},
        {"fees no number",
         [nan](auto& b) {
             // putSingle writes the float into a scratch record, and its four bytes are copied
             // over Loan B's fee at 42.
             Record r{};
             putSingle(r, 0, nan);
             std::copy(r.begin(), r.begin() + 4, b.begin() + 42);
         }},
        {"fees beyond the money range",
         [](auto& b) {
             Record r{};
             putSingle(r, 0, 1e30f);
             std::copy(r.begin(), r.begin() + 4, b.begin() + 38);
         }},
        {"a row with another payment number", [](auto& b) { putShort(b, rowRecord(Loan::B, 7) * kRecordSize - 88, 9); }},
        {"a row whose rate is no number",
         [nan](auto& b) {
             // Loan A's last row begins at (rowRecord - 1) * kRecordSize, since records are
             // counted from 1, and its rate is the row's first field.
             Record r{};
             putSingle(r, 0, nan);
             std::copy(r.begin(), r.begin() + 4, b.begin() + (rowRecord(Loan::A, 360) - 1) * kRecordSize);
         }},
    };
    test::TempFolder folder;
    // Each case damages its own copy of the sound bytes.
    const std::vector<std::uint8_t> sound = keptComparison(folder.path());
    for (const Damage& d : cases) {
        std::vector<std::uint8_t> bytes = sound;
        d.apply(bytes);
        EXPECT_EQ(stateOf(folder.path(), bytes), StoredState::Damaged) << d.what;
    }
    // The sound bytes written back read as Kept, so the Damaged results come from the damage
    // alone.
    EXPECT_EQ(stateOf(folder.path(), sound), StoredState::Kept);
}

}  // namespace
}  // namespace vh::bestloan
