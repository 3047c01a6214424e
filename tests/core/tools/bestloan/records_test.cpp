// The byte layout of the selector file's three record kinds.

#include <gtest/gtest.h>

#include "tests/support/record_bytes.h"

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {
namespace {

using test::at;

TEST(SelectorRecords, HeaderFieldsSitAtTheirOffsets) {
    SelectorHeader h;
    h.StartDate = 38001;
    // Currency counts ticks: fromWhole(200000) is encoded as 2,000,000,000, so one whole unit is
    // 10,000 ticks.
    h.LoanAmount = Currency::fromWhole(200000);
    h.of(Loan::A) = {360, 30, 295, 25, 2, 6150.0f};
    h.of(Loan::B) = {186, 16, 186, 16, 3, 5000.0f};
    h.BreakEvenYearIndex = 4;
    const Record r = h.encode();
    EXPECT_EQ(at<double>(r, 0), 38001.0);
    EXPECT_EQ(at<std::int64_t>(r, 8), 2'000'000'000);
    // The shorts alternate between the loans field by field, Loan A then Loan B, starting at byte
    // 16. First come the initial counts (360/186), then 30/16, then the counts (295/186), then the
    // years (25/16). The break-even index 4 is at byte 32, and the values 2/3 are at 34 and 36.
    // The two fee floats follow at 38 and 42.
    const std::int16_t shorts[] = {360, 186, 30, 16, 295, 186, 25, 16, 4, 2, 3};
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(at<std::int16_t>(r, 16 + 2 * i), shorts[i]) << i;
    EXPECT_EQ(at<float>(r, 38), 6150.0f);
    EXPECT_EQ(at<float>(r, 42), 5000.0f);
    // Every byte after the last header field, up to byte 99, must stay zero.
    for (std::size_t i = 46; i < 100; ++i) EXPECT_EQ(r[i], 0) << i;
    // Decoding and then encoding again must give back the same record byte for byte.
    EXPECT_EQ(SelectorHeader::decode(r).encode(), r);
}

// decode keeps the counts in bounds. Loan A's 32767s come back as 360 payments over 30 years. Loan
// B's negative values, and its Count of 100 beside an initial count of -5, all come back as 0. A
// break-even index of -3 comes back as 31.
TEST(SelectorRecords, HostileCountsAreBroughtIntoTheLayout) {
    SelectorHeader h;
    h.of(Loan::A) = {32767, 32767, 32767, 32767, 1, 0};
    h.of(Loan::B) = {-5, -1, 100, -7, 3, 0};
    h.BreakEvenYearIndex = -3;
    const SelectorHeader d = SelectorHeader::decode(h.encode());
    EXPECT_EQ(d.of(Loan::A).InitialCount, 360);
    EXPECT_EQ(d.of(Loan::A).Count, 360);
    EXPECT_EQ(d.of(Loan::A).Years, 30);
    EXPECT_EQ(d.of(Loan::B).InitialCount, 0);
    EXPECT_EQ(d.of(Loan::B).Count, 0);
    EXPECT_EQ(d.of(Loan::B).Years, 0);
    EXPECT_EQ(d.BreakEvenYearIndex, 31);
}

TEST(SelectorRecords, CloseCostFieldsSitAtTheirOffsets) {
    SelectorCloseCost c;
    c.DiscountPoints = 1.5f;
    c.OriginationPoints = 1.0f;
    Currency* fees[] = {&c.AppraisalFee,   &c.TitleInsurance, &c.BuydownFee, &c.TaxServiceFee,
                        &c.ApplicationFee, &c.DocPreparation, &c.Other,      &c.TotalFixedFees};
    // Ticks 1 to 8 tag each fee slot by its place in the list, so two fees swapped in the layout
    // would fail the offset check below.
    for (std::size_t i = 0; i < 8; ++i) *fees[i] = Currency::fromTicks(static_cast<std::int64_t>(i + 1));
    const Record r = c.encode();
    EXPECT_EQ(at<float>(r, 0), 1.5f);
    EXPECT_EQ(at<float>(r, 4), 1.0f);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(at<std::int64_t>(r, 8 + 8 * i), static_cast<std::int64_t>(i + 1));
    for (std::size_t i = 72; i < 100; ++i) EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(SelectorCloseCost::decode(r).encode(), r);
}

TEST(SelectorRecords, RowFieldsSitAtTheirOffsets) {
    SelectorRow row;
    row.Rate = 5.5f;
    // 11,355,800 ticks is $1,135.58, at 10,000 ticks to the unit.
    row.Payment = Currency::fromTicks(11355800);
    row.PayNo = 61;
    row.PayDate = 39859;
    row.Interest = Currency::fromTicks(1);
    row.InterestToDate = Currency::fromTicks(2);
    row.Principal = Currency::fromTicks(3);
    row.ExtraPayment = Currency::fromTicks(4);
    row.RemainingPrincipal = Currency::fromTicks(5);
    row.FixedFees = Currency::fromTicks(50000000);
    const Record r = row.encode();
    EXPECT_EQ(at<float>(r, 0), 5.5f);
    EXPECT_EQ(at<std::int64_t>(r, 4), 11355800);
    EXPECT_EQ(at<std::int16_t>(r, 12), 61);
    EXPECT_EQ(at<double>(r, 14), 39859.0);
    // Interest, InterestToDate, Principal, ExtraPayment and RemainingPrincipal hold ticks 1 to 5
    // at bytes 22, 30, 38, 46 and 54.
    for (std::int64_t i = 0; i < 5; ++i) EXPECT_EQ(at<std::int64_t>(r, 22 + 8 * static_cast<std::size_t>(i)), i + 1);
    EXPECT_EQ(at<std::int64_t>(r, 62), 50000000);
    for (std::size_t i = 70; i < 100; ++i) EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(SelectorRow::decode(r).encode(), r);
    // Loan A's payments 1 to 360 take records 4 to 363, and Loan B's follow at 364 to 723.
    EXPECT_EQ(rowRecord(Loan::A, 1), 4);
    EXPECT_EQ(rowRecord(Loan::A, 360), 363);
    EXPECT_EQ(rowRecord(Loan::B, 1), 364);
    EXPECT_EQ(rowRecord(Loan::B, 360), 723);
}

}  // namespace
}  // namespace vh::bestloan
