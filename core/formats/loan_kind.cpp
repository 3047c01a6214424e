/*
 * Maps loan kinds to their captions and back, through a fixed list of the four known types.
 */
#include "core/formats/loan_kind.h"

namespace vh {

namespace {

// loanKindFromCaption tries these in order; the captions are distinct, so the order does not
// change the result.
constexpr LoanType kKinds[] = {LoanType::FixedRate, LoanType::Biweekly, LoanType::AdjustableRate,
                               LoanType::ReverseMortgage};

}  // namespace

std::string LoanKind::caption() const {
    if (is(LoanType::FixedRate)) return "Fixed Rate";
    if (is(LoanType::Biweekly)) return "Biweekly";
    if (is(LoanType::AdjustableRate)) return "Adjustable Rate";
    if (is(LoanType::ReverseMortgage)) return "Reverse Mortgage";
    // An unknown stored code has no caption.
    return {};
}

// "Biweekly" gives the biweekly kind. Any other spelling or case gives nullopt.
std::optional<LoanKind> loanKindFromCaption(std::string_view text) {
    for (const LoanType type : kKinds)
        if (LoanKind(type).caption() == text) return LoanKind(type);
    return std::nullopt;
}

}  // namespace vh
