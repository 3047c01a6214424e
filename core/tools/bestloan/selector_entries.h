#pragma once
// The selector window's field rules, without widgets: where the focus may go, what a typed key
// marks as pending, what leaving a field turns its text into and stores, when Calculate is enabled
// or runs by itself, and which of a loan's fields are enabled, emptied or filled when the window
// opens, after Calculate, for a year shown and after a Clear. The window hands each event over
// with the texts it needs and shows the answer; the state between events is kept here.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/bestloan/after_calculate.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_view.h"

namespace vh::bestloan {

enum class Entry { StartDate, LoanAmount, Rate, Term, Fees, Payment, Extra, Shown };

struct EntryRef {
    Entry entry = Entry::Shown;
    Loan loan = Loan::A;
    int row = -1;  // the row (0 to 11) of a column cell
};

// A rate field takes at most 100; a term field at most 30 years or 360 months.
constexpr double kHighestRate = 100;
double longestTerm(TermUnitChoice unit);

// What a focus, a key or leaving a field changes; every part left empty or false changes nothing.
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

class SelectorEntries {
public:
    explicit SelectorEntries(std::string folder) : folder_(std::move(folder)) {}

    // The comparison the selector file keeps, a fresh one that takes Loan A over from the main
    // loan, or, for a file that cannot be trusted, a fresh and empty one.
    OpenAnswer open(const MainLoanTexts& main, const std::string& today);
    // The window closes: Calculate runs first when this says so; then a file with nothing
    // computed is deleted (`closed`).
    bool calculatesOnClose() const;
    void closed();

    EntryAnswer gotFocus(EntryRef ref, std::string_view text, std::string_view loanAmount);
    EntryAnswer keyReleased(EntryRef ref, std::string_view text);
    EntryAnswer left(EntryRef ref, std::string_view text);
    // A double click in the start date puts today's date in it while it is not locked.
    std::optional<std::string> startDateDoubleClicked(const std::string& today) const;
    // "Years" or "Months" chosen for a loan still to be computed.
    void unitChosen(Loan loan, std::string_view term);
    // A click or key in a fees field opens the closing cost dialog only for a rate that is not 0.
    bool opensCloseCost(std::string_view rate) const;
    void closeCostOpened(Loan loan);
    void closeCostStored();
    // The repeat dialog of a row's extra payment (`cell` as it shows): for a computed loan only.
    bool opensRepeat(Loan loan) const { return computed(loan); }
    RepeatResult repeatExtraPayment(Loan loan, int row, std::string_view cell, bool everyYear);

    CalculateAnswer calculate(const CalculationInputs& in, CalculateCause cause, const std::string& today);
    std::optional<YearAnswer> showYear(int k);
    ClearAnswer clear(Loan loan);

    bool computed(Loan loan) const { return loan_[index(loan)].counts.count > 0; }
    bool anyComputed() const { return computed(Loan::A) || computed(Loan::B); }
    const LoanCounts& counts(Loan loan) const { return loan_[index(loan)].counts; }
    bool calculateEnabled() const { return calculateEnabled_; }
    int shownYear() const { return k_; }
    RowShade rowShade(int row) const { return row == breakEvenRow_ ? RowShade::BreakEven : RowShade::Plain; }

private:
    struct LoanState {
        LoanCounts counts;  // mirrors the header; count 0 = not computed
        bool rateDirty = false;
        bool paymentDirty = false;
        bool feesDirty = false;
        bool extraDirty = false;
        bool rateApplied = false;        // a typed rate has re-amortized the rows
        bool pendingBeforeRate = false;  // Calculate's state when the rate field got the focus
        std::string rememberedRate;
        std::string rememberedPayment;
    };
    static std::size_t index(Loan loan) { return static_cast<std::size_t>(loanIndex(loan)); }
    LoanState& state(Loan loan) { return loan_[index(loan)]; }

    EntryAnswer rateLeft(Loan loan, std::string_view text);
    EntryAnswer paymentLeft(Loan loan, std::string_view text);
    EntryAnswer extraLeft(Loan loan, int row, std::string_view text);
    bool runsCalculate(bool& dirty);
    OpenAnswer restore(const SelectorHeader& header);
    OpenAnswer takeOver(const MainLoanTexts& main, const std::string& today);
    OpenAnswer startAfterDamage(const std::string& today);

    std::string folder_;
    std::array<LoanState, 2> loan_;
    bool calculateEnabled_ = false;
    // The user typed since the last Calculate: closing the window calculates so nothing is lost.
    bool typedSinceCalculate_ = false;
    bool startAndAmountLocked_ = false;  // while a loan is computed
    int k_ = 0;                 // the year index shown
    int breakEvenPayment_ = 0;  // the one the last verdict found
    int breakEvenRow_ = -1;  // the light blue row of the year shown; -1: none
};

}  // namespace vh::bestloan
