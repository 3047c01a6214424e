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
#include <utility>

#include "core/tools/bestloan/after_calculate.h"
#include "core/tools/bestloan/selector_answers.h"
#include "core/tools/bestloan/selector_edits.h"

namespace vh::bestloan {

// A rate field takes at most 100; a term field at most 30 years or 360 months.
constexpr double kHighestRate = 100;
double longestTerm(TermUnitChoice unit);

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
