// The byte layout of the buy-vs-rent file's record kinds.

#include <gtest/gtest.h>

#include "tests/support/record_bytes.h"

#include "core/tools/buyrent/buyrent_records.h"

namespace vh::buyrent {
namespace {

using test::at;

// The fields are packed with no padding. An 8-byte amount at 0, a 4-byte rate at 8 and a 2-byte
// term at 12 put the price at 14. Five rates from 22 end at 42, five amounts from 42 end at 82,
// then a rate at 82 and an amount at 86.
TEST(BuyRentRecords, InfoFieldsSitAtTheirOffsets) {
    BuyRentInfo i;
    i.LoanAmount = Currency::fromTicks(1);
    i.InterestRate = 6.5f;
    i.YearsInLoan = 16;
    i.PurchasingPrice = Currency::fromTicks(2);
    i.AppreciationRate = 4;
    i.SellingCostRate = 6;
    i.FederalTaxRate = 31;
    i.StateTaxRate = 5;
    i.LocalTaxRate = 1;
    i.MonthlyPayment = Currency::fromTicks(3);
    i.PropertyTaxes = Currency::fromTicks(4);
    i.HomeInsurance = Currency::fromTicks(5);
    i.OtherPayments = Currency::fromTicks(6);
    i.MonthlyRent = Currency::fromTicks(7);
    i.RentIncreaseRate = 3;
    i.OtherMonthlyFees = Currency::fromTicks(8);
    const Record r = i.encode();
    EXPECT_EQ(at<std::int64_t>(r, 0), 1);
    EXPECT_EQ(at<float>(r, 8), 6.5f);
    EXPECT_EQ(at<std::int16_t>(r, 12), 16);
    EXPECT_EQ(at<std::int64_t>(r, 14), 2);
    const float rates[] = {4, 6, 31, 5, 1};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(at<float>(r, 22 + 4 * k), rates[k]) << k;
    const std::size_t moneyAt[] = {42, 50, 58, 66, 74};
    // Ticks 3 to 7 go to MonthlyPayment, PropertyTaxes, HomeInsurance, OtherPayments and
    // MonthlyRent, in that order.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(at<std::int64_t>(r, moneyAt[k]), static_cast<std::int64_t>(k + 3));
    EXPECT_EQ(at<float>(r, 82), 3.0f);
    EXPECT_EQ(at<std::int64_t>(r, 86), 8);
    // Decoding and re-encoding gives back the same bytes.
    EXPECT_EQ(BuyRentInfo::decode(r).encode(), r);
}

// Sequence is a 2-byte value at 0. The eight amounts follow from offset 20 at 8-byte steps,
// through offset 84.
TEST(BuyRentRecords, MonthFieldsSitAtTheirOffsets) {
    BuyRentMonth m;
    m.Sequence = 30;
    Currency* amounts[] = {&m.Payment,           &m.Interest,           &m.Principal,
                           &m.YearToDateInterest, &m.Balance,           &m.CumulativeInterest,
                           &m.CumulativePrincipal, &m.CumulativePayments};
    for (std::size_t k = 0; k < 8; ++k) *amounts[k] = Currency::fromTicks(static_cast<std::int64_t>(100 + k));
    const Record r = m.encode();
    EXPECT_EQ(at<std::int16_t>(r, 0), 30);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(at<std::int64_t>(r, 20 + 8 * k), static_cast<std::int64_t>(100 + k));
    EXPECT_EQ(BuyRentMonth::decode(r).encode(), r);
    // Month 1 is stored in record 3.
    EXPECT_EQ(monthRecord(1), 3);
}

TEST(BuyRentRecords, CloseCostIsTheSelectorLayout) {
    BuyRentCloseCost c;
    c.TotalFixedFees = Currency::fromWhole(3000);
    // 3,000 dollars is 30,000,000 ticks at 10,000 per dollar, and it sits at offset 64.
    EXPECT_EQ(at<std::int64_t>(c.encode(), 64), 30'000'000);
}

}  // namespace
}  // namespace vh::buyrent
