/*
 * Encodes and decodes the selector file's header, closing cost and payment row records at fixed
 * byte offsets within a Record. Each decode reads the same offsets its encode writes, so the
 * values survive a round trip. Only the header decode also clamps its counts and its break-even
 * index into range.
 */
#include "tools/bestloan/model/selector_records.h"

#include <algorithm>

namespace vh::bestloan {

namespace {

// Clamps a stored count into 0..high; with high 360, 500 becomes 360 and -3 becomes 0.
std::int16_t clampCount(std::int16_t value, int high) {
    return static_cast<std::int16_t>(std::clamp<int>(value, 0, high));
}

}  // namespace

Record SelectorHeader::encode() const {
    // Bytes that are not written stay zero from value-initialization.
    Record r{};
    // Offsets follow the field sizes: a date and a currency take 8 bytes, an Int16 2 and a Single
    // 4, so the header fills bytes 0 to 45.
    putDate(r, 0, StartDate);
    putCurrency(r, 8, LoanAmount);
    const SelectorLoanCounts& a = Loans[0];
    const SelectorLoanCounts& b = Loans[1];
    // The two loans interleave, with each Int16 pair holding loan A and then loan B.
    putInt16(r, 16, a.InitialCount);
    putInt16(r, 18, b.InitialCount);
    putInt16(r, 20, a.InitialYears);
    putInt16(r, 22, b.InitialYears);
    putInt16(r, 24, a.Count);
    putInt16(r, 26, b.Count);
    putInt16(r, 28, a.Years);
    putInt16(r, 30, b.Years);
    putInt16(r, 32, BreakEvenYearIndex);
    putInt16(r, 34, a.TermUnit);
    putInt16(r, 36, b.TermUnit);
    putSingle(r, 38, a.Fees);
    putSingle(r, 42, b.Fees);
    return r;
}

SelectorHeader SelectorHeader::decode(const Record& r) {
    SelectorHeader h;
    h.StartDate = getDate(r, 0);
    h.LoanAmount = getCurrency(r, 8);
    SelectorLoanCounts& a = h.Loans[0];
    SelectorLoanCounts& b = h.Loans[1];
    a.InitialCount = getInt16(r, 16);
    b.InitialCount = getInt16(r, 18);
    a.InitialYears = getInt16(r, 20);
    b.InitialYears = getInt16(r, 22);
    a.Count = getInt16(r, 24);
    b.Count = getInt16(r, 26);
    a.Years = getInt16(r, 28);
    b.Years = getInt16(r, 30);
    h.BreakEvenYearIndex = getInt16(r, 32);
    a.TermUnit = getInt16(r, 34);
    b.TermUnit = getInt16(r, 36);
    a.Fees = getSingle(r, 38);
    b.Fees = getSingle(r, 42);
    // InitialCount is clamped before Count, because Count is bounded by the already clamped
    // InitialCount; for example, a stored Count of 400 with an InitialCount of 240 becomes 240.
    for (SelectorLoanCounts& c : h.Loans) {
        c.InitialCount = clampCount(c.InitialCount, kMaxPayments);
        c.Count = clampCount(c.Count, c.InitialCount);
        c.InitialYears = clampCount(c.InitialYears, kMaxYears);
        c.Years = clampCount(c.Years, kMaxYears);
    }
    // Any index outside 0..kMaxYears-1 is read as no break-even year.
    if (h.BreakEvenYearIndex < 0 || h.BreakEvenYearIndex >= kMaxYears) h.BreakEvenYearIndex = kNoBreakEven;
    return h;
}

Record SelectorCloseCost::encode() const {
    // The two points fields are Singles at 0 and 4, and the eight currency amounts follow from
    // byte 8 to byte 71.
    Record r{};
    putSingle(r, 0, DiscountPoints);
    putSingle(r, 4, OriginationPoints);
    putCurrency(r, 8, AppraisalFee);
    putCurrency(r, 16, TitleInsurance);
    putCurrency(r, 24, BuydownFee);
    putCurrency(r, 32, TaxServiceFee);
    putCurrency(r, 40, ApplicationFee);
    putCurrency(r, 48, DocPreparation);
    putCurrency(r, 56, Other);
    putCurrency(r, 64, TotalFixedFees);
    return r;
}

SelectorCloseCost SelectorCloseCost::decode(const Record& r) {
    // Unlike the header, closing costs are returned exactly as stored, with no range checks.
    SelectorCloseCost c;
    c.DiscountPoints = getSingle(r, 0);
    c.OriginationPoints = getSingle(r, 4);
    c.AppraisalFee = getCurrency(r, 8);
    c.TitleInsurance = getCurrency(r, 16);
    c.BuydownFee = getCurrency(r, 24);
    c.TaxServiceFee = getCurrency(r, 32);
    c.ApplicationFee = getCurrency(r, 40);
    c.DocPreparation = getCurrency(r, 48);
    c.Other = getCurrency(r, 56);
    c.TotalFixedFees = getCurrency(r, 64);
    return c;
}

Record SelectorRow::encode() const {
    // The row runs from byte 0 to 69, with the two-byte PayNo between Payment and PayDate.
    Record r{};
    putSingle(r, 0, Rate);
    putCurrency(r, 4, Payment);
    putInt16(r, 12, PayNo);
    putDate(r, 14, PayDate);
    putCurrency(r, 22, Interest);
    putCurrency(r, 30, InterestToDate);
    putCurrency(r, 38, Principal);
    putCurrency(r, 46, ExtraPayment);
    putCurrency(r, 54, RemainingPrincipal);
    putCurrency(r, 62, FixedFees);
    return r;
}

SelectorRow SelectorRow::decode(const Record& r) {
    SelectorRow row;
    row.Rate = getSingle(r, 0);
    row.Payment = getCurrency(r, 4);
    row.PayNo = getInt16(r, 12);
    row.PayDate = getDate(r, 14);
    row.Interest = getCurrency(r, 22);
    row.InterestToDate = getCurrency(r, 30);
    row.Principal = getCurrency(r, 38);
    row.ExtraPayment = getCurrency(r, 46);
    row.RemainingPrincipal = getCurrency(r, 54);
    row.FixedFees = getCurrency(r, 62);
    return row;
}

}  // namespace vh::bestloan
