#pragma once
// What the selector's field rules answer to each event of its window: the texts to show, the
// fields to enable, empty or lock, where the focus goes and whether Calculate runs. Each part left
// empty or false changes nothing.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/selector_view.h"

namespace vh::bestloan {

enum class Entry { StartDate, LoanAmount, Rate, Term, Fees, Payment, Extra, Shown };

struct EntryRef {
    Entry entry = Entry::Shown;
    Loan loan = Loan::A;
    int row = -1;  // the row (0 to 11) of a column cell
};

// What a focus, a key or leaving a field changes.
struct EntryAnswer {
    std::optional<std::string> text;         // the field's new text
    std::optional<std::string> paymentText;  // the loan's payment field
    bool focusLoanAmount = false;  // the loan amount comes first: the focus goes there
    bool disable = false;          // a loan not computed has no payment or extra payment to edit
    bool highlightRow = false;     // the row turns cyan in all eight columns
    bool restoreRow = false;       // the row's colours return (see rowShade)
    bool calculate = false;        // Calculate runs now, for the edit
};

// The main window's loan panel, for a fresh comparison's Loan A.
struct MainLoanTexts {
    std::string start, amount, rate, term;
    bool termInYears = true;
    bool biweekly = false;  // a biweekly loan is not taken over
};

struct OpenedLoanFields {
    std::optional<std::string> rate, term, fees;  // nullopt: the field keeps its text
    std::optional<bool> months;                   // the unit chosen: Months (true) or Years
    bool termLocked = false;
    bool extrasEnabled = false;
};

struct OpenAnswer {
    std::optional<std::string> startDate;
    std::optional<std::string> loanAmount;
    std::array<OpenedLoanFields, 2> loans;
    bool startAndAmountLocked = false;
    int enabledYearButtons = 0;
    // A kept comparison: its verdict (lines end in "\n") and the year it names are shown.
    std::optional<std::string> verdict;
    int yearShown = 0;
};

struct CalculatedLoanFields {
    bool emptied = false;             // rate, term, fees and payment emptied: the loan gives no schedule
    std::optional<std::string> fees;  // what the fees field shows
    bool firstComputed = false;       // extra cells and payment enabled, term locked
};

struct CalculateAnswer {
    std::optional<std::string> startDate;  // today's date for a start date that is no date
    bool focusLoanAmount = false;          // no amount: nothing else happens
    bool done = false;                     // the comparison was calculated and stored
    std::array<CalculatedLoanFields, 2> loans;
    bool startAndAmountLocked = false;
    int enabledYearButtons = 0;
    std::string verdict;  // lines end in "\n"
    int yearShown = 0;
    std::vector<std::string> messages;  // told once the fields show the outcome
};

struct LoanYearFields {
    bool rateAndFeesEnabled = true;
    bool paymentEnabled = false;
    bool extrasEnabled = false;
    bool emptyPayment = false;
    bool emptyExtras = false;
    std::optional<std::string> rate, payment;  // the year's last row
};

struct YearAnswer {
    SelectorYearView view;  // the frames' captions and the twelve rows
    std::array<LoanYearFields, 2> loans;
    const LoanYearFields& of(Loan loan) const { return loans[static_cast<std::size_t>(loanIndex(loan))]; }
};

// Clear A or Clear B. The cleared loan's rate, term, fees and payment are always emptied and
// editable, its term unlocked and "Years" chosen, its payment and extra cells disabled, and the
// verdict emptied.
struct ClearAnswer {
    std::string frameTitle;  // the cleared loan's frame
    std::optional<std::string> otherFrameTitle;
    bool emptyShared = false;       // the payment number and date columns
    bool emptyLoanColumns = false;  // the cleared loan's interest, extra and remaining columns
    std::optional<int> enabledYearButtons;
    bool startAndAmountUnlocked = false;
    bool focusLoanAmount = false;
    bool showFirstYear = false;
    std::optional<int> restoredRow;  // the old break-even row returns to its plain colours
};

enum class RowShade { Plain, BreakEven };

}  // namespace vh::bestloan
