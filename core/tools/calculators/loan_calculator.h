#pragma once
// The loan calculator as a function of the window's field texts: three of amount, rate, term and
// payment in, the fourth out; or the interest per day of a loan.

#include <optional>
#include <string>

namespace vh {

enum class CalcMode { Traditional, Biweekly, ReverseMortgage, InterestPerDay };

// The selected term option; None after a term has been computed (the term is then read as a count).
enum class TermOption { Years, Months, None };

// How `Y` must be laid out after a calculation.
enum class TermLayout {
    Unchanged,
    Result,     // font size 8 for the two-line term result
    Unpayable,  // font size 8, top 2350, height 700 twips
};

// The texts and option states the calculation reads and writes.
struct LoanCalcFields {
    CalcMode mode = CalcMode::Traditional;
    TermOption termOption = TermOption::Years;
    std::string P, R, Y, M;
    std::string txtDate1, txtDate2;
    std::string lblInterestPerDay, lblInterestTotal;
    std::string Frame1 = "Years In Loan";
};

struct LoanCalcOutcome {
    LoanCalcFields fields;               // the new texts, captions and option state
    std::optional<std::string> message;  // a message box to show (OK button)
    bool beep = false;
    TermLayout termLayout = TermLayout::Unchanged;
    bool busy = false;       // a rate search ran: the hourglass was up meanwhile
    bool focusNext = false;  // the focus moves on to the next control
    long long searchSteps = 0;
};

inline constexpr const char* kLeaveOneUnknown = "You must leave one unknown number !";

// 12 in every mode but the biweekly one (26).
int paymentsPerYear(CalcMode mode);

// cmdCal, or a key released in an interest-per-day field: computes from the texts and returns the
// new ones. Texts that do not read as numbers make the step that needs them leave its field alone.
LoanCalcOutcome calculateLoan(const LoanCalcFields& in);

}  // namespace vh
