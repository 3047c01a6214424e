#pragma once
// The records of the selector file: SelectorHeader (record 1), SelectorCloseCost (records 2 and 3)
// and one SelectorRow per payment of each loan (A: payment n in record n + 3, B: in record n + 363).

#include <array>
#include <cstdint>

#include "core/closing_costs/close_cost_record.h"
#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/common/loan_arithmetic.h"
#include "core/common/record.h"
#include "core/common/record_layout.h"

namespace vh::bestloan {

enum class Loan { A = 0, B = 1 };

constexpr int kMaxPayments = 360;  // rows the layout holds per loan
constexpr int kMaxYears = 30;
constexpr std::int16_t kNoBreakEven = 31;
constexpr long kHeaderRecord = 1;
constexpr long kLastRecord = 723;

constexpr long closeCostRecord(Loan loan) { return loan == Loan::A ? 2 : 3; }
constexpr long rowRecord(Loan loan, int payment) { return payment + (loan == Loan::A ? 3 : 363); }
constexpr int loanIndex(Loan loan) { return static_cast<int>(loan); }

// The counts of one loan as the header keeps them.
struct SelectorLoanCounts {
    std::int16_t InitialCount = 0;  // N0
    std::int16_t InitialYears = 0;  // Y0
    std::int16_t Count = 0;         // N, 0 while the loan is not computed
    std::int16_t Years = 0;         // Y
    std::int16_t TermUnit = 1;      // A: 1 years, 2 months; B: 3 years, 4 months
    float Fees = 0;                 // fixed fees in dollars
};

struct SelectorHeader {
    DateValue StartDate = 0;
    Currency LoanAmount;
    std::array<SelectorLoanCounts, 2> Loans;
    std::int16_t BreakEvenYearIndex = kNoBreakEven;

    SelectorLoanCounts& of(Loan loan) { return Loans[static_cast<std::size_t>(loanIndex(loan))]; }
    const SelectorLoanCounts& of(Loan loan) const { return Loans[static_cast<std::size_t>(loanIndex(loan))]; }

    static const RecordLayout<SelectorHeader>& layout();
    Record encode() const;
    // Counts outside what the layout holds are brought back into it: N0 to 0..360, N to 0..N0,
    // the years to 0..30 and a break-even index other than 0..30 to 31.
    static SelectorHeader decode(const Record& r);
};

using SelectorCloseCost = CloseCostRecord;

struct SelectorRow {
    float Rate = 0;
    Currency Payment;
    std::int16_t PayNo = 0;
    DateValue PayDate = 0;
    Currency Interest;
    Currency InterestToDate;
    Currency Principal;
    Currency ExtraPayment;
    Currency RemainingPrincipal;
    Currency FixedFees;

    static const RecordLayout<SelectorRow>& layout();
    Record encode() const;
    static SelectorRow decode(const Record& r);
};

// ceil(n / 12) for the counts of a loan.
inline std::int16_t yearsFor(int payments) {
    return static_cast<std::int16_t>(payments <= 0 ? 0 : yearOfPayment(payments, 12));
}

}  // namespace vh::bestloan
