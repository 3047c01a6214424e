/*
 * Pins where the fields of the loan header, summary and schedule row sit inside a 100-byte record,
 * and checks that each one decodes back to what was encoded. It also checks the text record and
 * file-check helpers. Offsets are read straight from the encoded bytes, so a moved field fails
 * here even if encode and decode still agree with each other.
 */
#include "core/formats/loan_records.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vh {
namespace {

TEST(LoanRecords, HeaderFieldsSitAtTheirOffsets) {
    LoanHeader h;
    h.LoanAmount = Currency::fromWhole(150000);
    h.InterestRate = 7.5f;
    h.TermCount = 30.0f;
    h.TermUnit = 1;
    h.StartDate = 38001;
    h.LoanTypeCode = 2;
    h.PaymentFrequency = 2;
    h.Description = std::string(120, 'x');
    const Record r = h.encode();
    std::int64_t amount;
    std::memcpy(&amount, r.data(), 8);
    // Currency is stored at offset 0 as an 8-byte integer count of ticks: 150,000 whole units
    // become 1,500,000,000, which is ten thousand ticks per unit.
    EXPECT_EQ(amount, 1500000000);
    EXPECT_EQ(r[16], 1);
    EXPECT_EQ(r[26], 2);
    EXPECT_EQ(r[58], 2);
    // Bytes 28 to 57, between the type code and the payment frequency, are written as zeros.
    for (std::size_t i = 28; i < 58; ++i) EXPECT_EQ(r[i], 0) << i;
    EXPECT_EQ(r[99], 'x');
    const LoanHeader back = LoanHeader::decode(r);
    EXPECT_EQ(back.LoanAmount, h.LoanAmount);
    EXPECT_EQ(back.InterestRate, 7.5f);
    EXPECT_EQ(back.TermCount, 30.0f);
    EXPECT_EQ(back.StartDate, 38001);
    // The 120-character description is cut to 38 characters when encoded; with its last 'x' at
    // byte 99, it fills the end of the record from byte 62.
    EXPECT_EQ(back.Description, std::string(38, 'x'));
}

TEST(LoanRecords, SummaryRoundTripsWithReservedAreasAsStated) {
    LoanSummary s;
    s.TermYears = 30;
    s.TermPayments = 360;
    s.BaseInterest = Currency::fromTicks(1158384500);
    s.TotalInterest = Currency::fromTicks(1158384501);
    s.PaymentCount = -5;
    s.PayoffYear = 29;
    s.TotalPayment = Currency::fromTicks(7);
    s.BaseTotalPayment = Currency::fromTicks(8);
    s.EarlyPrincipal = Currency::fromTicks(9);
    s.InterestSaved = Currency::fromTicks(-10);
    s.FinalBalance = Currency::fromWhole(10000);
    s.PayoffDate = 50000;
    s.TermReduction = -3;
    s.RateChanged = 1;
    s.FirstCalendarYear = 2004;
    s.LastCalendarYear = 2034;
    s.BasePayment = 599.55f;
    s.PaymentIncrease = 12.5f;
    const Record r = s.encode();
    // The summary's two reserved areas are filled differently: bytes 48 to 55 hold zeros and bytes
    // 96 to 99 hold spaces, and the round trip below re-creates both.
    for (std::size_t i = 48; i < 56; ++i) EXPECT_EQ(r[i], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 96), 4), "    ");
    const LoanSummary b = LoanSummary::decode(r);
    EXPECT_EQ(b.encode(), r);
    EXPECT_EQ(b.PaymentCount, -5);
    EXPECT_EQ(b.FinalBalance.ticks(), 100000000);
    EXPECT_EQ(b.BasePayment, 599.55f);
}

TEST(LoanRecords, ScheduleRowRoundTripsAndKeepsItsReservedBytes) {
    ScheduleRow row;
    row.YearNo = 1;
    row.PayNo = 2;
    row.PayDate = 38032;
    row.Rate = 6.0f;
    row.AutoPayment = 1;
    row.ManualPayment = 1;
    row.Payment = Currency::fromTicks(5995500);
    row.Interest = Currency::fromTicks(4995000);
    row.Principal = Currency::fromTicks(1000500);
    row.ExtraPayment = Currency::fromTicks(1);
    row.RemainingPrincipal = Currency::fromTicks(998004000);
    row.EscrowPayment = Currency::fromTicks(2);
    row.BankPaidEscrow = Currency::fromTicks(3);
    row.EscrowBalance = Currency::fromTicks(-4);
    Record r = row.encode();
    // Bytes 84 to 99 are written as spaces; setting byte 90 to another value before the round trip
    // shows that decode keeps whatever it finds there.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.data() + 84), 16), std::string(16, ' '));
    r[90] = 0xA5;
    const ScheduleRow back = ScheduleRow::decode(r);
    EXPECT_EQ(back.encode(), r);
    EXPECT_EQ(back.EscrowBalance.ticks(), -4);
    EXPECT_EQ(back.ManualPayment, 1);
}

struct CheckCase {
    const char* record3;
    bool passes;
};

TEST(LoanRecords, LoanFileCheckLooksAtTwentyNineCharacters) {
    const CheckCase cases[] = {
        {"This is Vardenholtledgers 2004", true},
        {"This is Vardenholtledgers 2009 and more", true},
        {"This is Vardenholtledgers 200", true},
        {"This is vardenholtledgers 2004", false},
        {"This is Vardenholtledgers 1004", false},
        {"Loan Name: ", false},
    };
    for (const auto& c : cases) {
        const Record r = textRecord(c.record3);
        // Only the first 29 characters are compared, with case exact: a string that stops at "200"
        // still passes, text after the year is ignored, and a changed letter or digit fails.
        EXPECT_EQ(passesLoanFileCheck(&r), c.passes) << c.record3;
    }
    // A null record pointer fails the check.
    EXPECT_FALSE(passesLoanFileCheck(nullptr));
}

TEST(LoanRecords, TextRecordsAreSpaceFilledWindows1252) {
    const Record banner = textRecord(kBannerText);
    EXPECT_EQ(banner[0], 0xA5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(banner.data()), 35),
              "\xA5\xA5\xA5\xA5 Vardenholt 2004 Date File \xA5\xA5\xA5\xA5");
    EXPECT_EQ(banner[35], ' ');
    EXPECT_EQ(banner[99], ' ');
    const Record four = textRecord("Home");
    EXPECT_EQ(trimSpaces(getText(four, 0, 100)), "Home");
    // The text starts at byte 0 and every byte after it is a space, so trimming recovers it
    // exactly.
    EXPECT_EQ(four[4], ' ');
}

}  // namespace
}  // namespace vh
