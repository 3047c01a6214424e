#include "core/tools/bestloan/selector_records.h"

#include <algorithm>

#include "core/common/record_layout.h"

namespace vh::bestloan {

namespace {

std::int16_t clampCount(std::int16_t value, int high) {
    return static_cast<std::int16_t>(std::clamp<int>(value, 0, high));
}


const RecordLayout<SelectorRow>& rowLayout() {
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
    return h.Loans[Loan].*Member;
}

const RecordLayout<SelectorHeader>& headerLayout() {
    using H = SelectorHeader;
    using C = SelectorLoanCounts;
    static const RecordLayout<H> layout{
        field<&H::StartDate>("StartDate", 0),
        field<&H::LoanAmount>("LoanAmount", 8),
        field("A.InitialCount", 16, &ofLoan<0, &C::InitialCount>),
        field("B.InitialCount", 18, &ofLoan<1, &C::InitialCount>),
        field("A.InitialYears", 20, &ofLoan<0, &C::InitialYears>),
        field("B.InitialYears", 22, &ofLoan<1, &C::InitialYears>),
        field("A.Count", 24, &ofLoan<0, &C::Count>),
        field("B.Count", 26, &ofLoan<1, &C::Count>),
        field("A.Years", 28, &ofLoan<0, &C::Years>),
        field("B.Years", 30, &ofLoan<1, &C::Years>),
        field<&H::BreakEvenYearIndex>("BreakEvenYearIndex", 32),
        field("A.TermUnit", 34, &ofLoan<0, &C::TermUnit>),
        field("B.TermUnit", 36, &ofLoan<1, &C::TermUnit>),
        field("A.Fees", 38, &ofLoan<0, &C::Fees>),
        field("B.Fees", 42, &ofLoan<1, &C::Fees>),
    };
    return layout;
}

}  // namespace

const RecordLayout<SelectorHeader>& SelectorHeader::layout() { return headerLayout(); }

Record SelectorHeader::encode() const { return headerLayout().encode(*this); }

SelectorHeader SelectorHeader::decode(const Record& r) {
    SelectorHeader h = headerLayout().decode(r);
    for (SelectorLoanCounts& c : h.Loans) {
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
