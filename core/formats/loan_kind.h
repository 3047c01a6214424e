#pragma once
// The kind of a loan: its code in the loan file's header, its caption, its payments a year and
// the shape of its schedule. Read from the header's code; the loan panel's list text becomes a
// kind once, where the window reads it (loanKindFromCaption).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

// The four codes a loan file's header stores.
enum class LoanType : std::int16_t { FixedRate = 1, Biweekly = 2, AdjustableRate = 3, ReverseMortgage = 9 };

class LoanKind {
public:
    // Implicit: each of the four types names its kind.
    constexpr LoanKind(LoanType type) : code_(static_cast<std::int16_t>(type)) {}
    // Any stored code; one that is none of the four reads as a monthly amortizing loan without a caption.
    static constexpr LoanKind fromCode(std::int16_t code) { return LoanKind(code); }

    constexpr std::int16_t code() const { return code_; }
    constexpr bool isKnown() const {
        return is(LoanType::FixedRate) || is(LoanType::Biweekly) || is(LoanType::AdjustableRate) ||
               is(LoanType::ReverseMortgage);
    }
    // "Fixed Rate", "Biweekly", "Adjustable Rate", "Reverse Mortgage"; empty for another code.
    std::string caption() const;

    constexpr bool isBiweekly() const { return is(LoanType::Biweekly); }
    constexpr bool isAdjustable() const { return is(LoanType::AdjustableRate); }
    constexpr bool isReverse() const { return is(LoanType::ReverseMortgage); }
    // Paid down by level payments: every kind but the reverse mortgage, whose advances grow the debt.
    constexpr bool isAmortizing() const { return !isReverse(); }
    // 26 for a biweekly loan, 12 for every other.
    constexpr int paymentsPerYear() const { return isBiweekly() ? 26 : 12; }
    // The header's PaymentFrequency as New Loan Calculation writes it: 2 for a biweekly loan, else 0.
    constexpr std::int16_t paymentFrequencyCode() const { return isBiweekly() ? 2 : 0; }

    friend constexpr bool operator==(LoanKind a, LoanKind b) { return a.code_ == b.code_; }

private:
    explicit constexpr LoanKind(std::int16_t code) : code_(code) {}
    constexpr bool is(LoanType type) const { return code_ == static_cast<std::int16_t>(type); }

    std::int16_t code_;
};

// The kind whose caption is exactly `text`; nullopt for any other text.
std::optional<LoanKind> loanKindFromCaption(std::string_view text);

}  // namespace vh
