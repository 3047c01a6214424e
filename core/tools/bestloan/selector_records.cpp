/*
 * Gives the selector records their byte layouts. rowLayout and headerLayout name each field with
 * its byte offset, and the encode and decode members of SelectorRow and SelectorHeader go through
 * them. The header stores the two loans' counts interleaved, with B two bytes after A, and ofLoan
 * reaches into the Loans array to supply each one. Decoding a header also clamps its counts and
 * break-even index into the ranges the rest of the code indexes with.
 */
#include "core/tools/bestloan/selector_records.h"

#include <algorithm>

#include "core/common/record_layout.h"

namespace vh::bestloan {

namespace {

std::int16_t clampCount(std::int16_t value, int high) {
    // The value is clamped as an int before narrowing. With high 360, 500 gives 360 and -3 gives
    // 0.
    return static_cast<std::int16_t>(std::clamp<int>(value, 0, high));
}


const RecordLayout<SelectorRow>& rowLayout() {
    // The offsets give Rate 4 bytes, PayNo 2 bytes, and Payment, PayDate and each later Currency 8
    // bytes.
    static const RecordLayout<SelectorRow> layout{
        field<&SelectorRow::Rate>("Rate", 0),
        field<&SelectorRow::Payment>("Payment", 4),
        field<&SelectorRow::PayNo>("PayNo", 12),
        field<&SelectorRow::PayDate>("PayDate", 14),
        field<&SelectorRow::Interest>("Interest", 22),
        field<&SelectorRow::InterestToDate>("InterestToDate", 30),
        field<&SelectorRow::Principal>("Principal", 38),
        field<&SelectorRow::ExtraPayment>("ExtraPayment", 46),
        field<&SelectorRow::RemainingPrincipal>("RemainingPrincipal", 54),
        field<&SelectorRow::FixedFees>("FixedFees", 62),
    };
    return layout;
}

// A count of loan A (0) or B (1), which the header keeps side by side.
template <std::size_t Loan, auto Member>
auto& ofLoan(SelectorHeader& h) {
    // Loan here is a size_t index, 0 for A and 1 for B, not the enum.
    return h.Loans[Loan].*Member;
}

const RecordLayout<SelectorHeader>& headerLayout() {
    using H = SelectorHeader;
    using C = SelectorLoanCounts;
    static const RecordLayout<H> layout{
        field<&H::StartDate>("StartDate", 0),
        field<&H::LoanAmount>("LoanAmount", 8),
        field<&ofLoan<0, &C::InitialCount>>("A.InitialCount", 16),
        field<&ofLoan<1, &C::InitialCount>>("B.InitialCount", 18),
        field<&ofLoan<0, &C::InitialYears>>("A.InitialYears", 20),
        field<&ofLoan<1, &C::InitialYears>>("B.InitialYears", 22),
        field<&ofLoan<0, &C::Count>>("A.Count", 24),
        field<&ofLoan<1, &C::Count>>("B.Count", 26),
        field<&ofLoan<0, &C::Years>>("A.Years", 28),
        field<&ofLoan<1, &C::Years>>("B.Years", 30),
        field<&H::BreakEvenYearIndex>("BreakEvenYearIndex", 32),
        field<&ofLoan<0, &C::TermUnit>>("A.TermUnit", 34),
        field<&ofLoan<1, &C::TermUnit>>("B.TermUnit", 36),
        field<&ofLoan<0, &C::Fees>>("A.Fees", 38),
        field<&ofLoan<1, &C::Fees>>("B.Fees", 42),
    };
    return layout;
}

}  // namespace

const RecordLayout<SelectorHeader>& SelectorHeader::layout() { return headerLayout(); }

Record SelectorHeader::encode() const { return headerLayout().encode(*this); }

SelectorHeader SelectorHeader::decode(const Record& r) {
    SelectorHeader h = headerLayout().decode(r);
    for (SelectorLoanCounts& c : h.Loans) {
        // InitialCount is clamped first so that Count is bounded by the clamped value. Stored 400
        // and 380 become 360 and 360.
        c.InitialCount = clampCount(c.InitialCount, kMaxPayments);
        c.Count = clampCount(c.Count, c.InitialCount);
        c.InitialYears = clampCount(c.InitialYears, kMaxYears);
        c.Years = clampCount(c.Years, kMaxYears);
    }
    if (h.BreakEvenYearIndex < 0 || h.BreakEvenYearIndex >= kMaxYears) h.BreakEvenYearIndex = kNoBreakEven;
    return h;
}


const RecordLayout<SelectorRow>& SelectorRow::layout() { return rowLayout(); }
Record SelectorRow::encode() const { return rowLayout().encode(*this); }
SelectorRow SelectorRow::decode(const Record& r) { return rowLayout().decode(r); }

}  // namespace vh::bestloan
