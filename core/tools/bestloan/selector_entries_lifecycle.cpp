// The selector's fields when the window opens and closes, after Calculate, for a year shown and
// after a Clear.

#include <utility>

#include "core/common/date.h"
#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/comparison_calculate.h"
#include "core/tools/bestloan/selector_entries.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/stored_comparison.h"

namespace vh::bestloan {

namespace {

const char* frameTitle(Loan loan) { return loan == Loan::A ? "Loan A " : "Loan B"; }

Loan otherLoan(Loan loan) { return loan == Loan::A ? Loan::B : Loan::A; }

// The verdict box shows one line per line of the verdict.
std::string verdictText(const std::optional<std::string>& verdict) {
    std::string text = verdict.value_or("");
    // Each "\r\n" loses its "\r", so "A\r\nB" becomes "A\nB"; the search resumes at the kept "\n".
    // A verdict of nullopt gives an empty text that empties the box.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
    return text;
}

}  // namespace

OpenAnswer SelectorEntries::open(const MainLoanTexts& main, const std::string& today) {
    // A kept file is restored, a damaged one is replaced by an empty comparison, and with none the
    // main loan is taken over.
    const StoredComparison stored = ReadStoredComparison(folder_);
    switch (stored.state) {
        case StoredState::Kept: return restore(stored.header);
        case StoredState::Damaged: return startAfterDamage(today);
        case StoredState::None: break;
    }
    // A biweekly main loan gives an answer that sets no field, yet a fresh comparison is still
    // started.
    OpenAnswer a = main.biweekly ? OpenAnswer{} : takeOver(main, today);
    StartFreshComparison(folder_);
    return a;
}

OpenAnswer SelectorEntries::restore(const SelectorHeader& header) {
    OpenAnswer a;
    a.startDate = formatDate(header.StartDate);
    a.loanAmount = formatMoney(header.LoanAmount);
    for (Loan loan : {Loan::A, Loan::B}) {
        const SelectorLoanCounts& c = header.of(loan);
        // The counts mirror the header, so computed() agrees with the file from the start.
        state(loan).counts = {c.InitialCount, c.InitialYears, c.Count, c.Years};
        // A loan not computed keeps empty fields, ready for its terms.
        if (c.Count == 0) continue;
        OpenedLoanFields& f = a.loans[index(loan)];
        f.fees = formatMoney(static_cast<double>(c.Fees));
        const bool months = c.TermUnit == (loan == Loan::A ? 2 : 4);
        f.months = months;
        // The term shows in the unit it was typed in, taken from the initial counts, so a schedule
        // shortened by extra payments still shows e.g. 360 or 30.
        f.term = std::to_string(months ? c.InitialCount : c.InitialYears);
        f.termLocked = true;
        f.extrasEnabled = true;
    }
    // There are as many year buttons as the longer schedule has years.
    a.enabledYearButtons = std::max(counts(Loan::A).years, counts(Loan::B).years);
    // Restoring always locks the start date and the amount, whichever loans are computed.
    a.startAndAmountLocked = startAndAmountLocked_ = true;
    k_ = 0;
    const ConclusionResult conclusion = Conclusion(folder_);
    a.verdict = verdictText(conclusion.verdict);
    breakEvenPayment_ = conclusion.breakEvenPayment;
    // Without a year from the verdict, year 0 is shown.
    a.yearShown = conclusion.showYearIndex.value_or(k_);
    return a;
}

OpenAnswer SelectorEntries::takeOver(const MainLoanTexts& main, const std::string& today) {
    OpenAnswer a;
    OpenedLoanFields& loanA = a.loans[index(Loan::A)];
    // The main loan's start date is taken only when it reads as a date; otherwise today's date.
    a.startDate = parseDate(main.start) ? main.start : today;
    a.loanAmount = main.amount;
    loanA.rate = main.rate;
    // With no term, only the date, amount and rate come over, and Calculate stays disabled.
    if (main.term.empty()) return a;
    loanA.months = !main.termInYears;
    const auto term = parseNumber(main.term);
    // A term must lie from 1 to the longest in its unit: "360" in Years is emptied, in Months kept
    // and Calculate enabled.
    if (term && *term > 0 && *term <= longestTerm(main.termInYears ? TermUnitChoice::Years : TermUnitChoice::Months)) {
        loanA.term = main.term;
        calculateEnabled_ = true;
    } else {
        loanA.term = "";
    }
    return a;
}

OpenAnswer SelectorEntries::startAfterDamage(const std::string& today) {
    // The damaged file is deleted first; every field is emptied, Years chosen and both loans'
    // counts cleared, so nothing counts as computed.
    removeFile(selectorPath(folder_));
    OpenAnswer a;
    a.startDate = today;
    a.loanAmount = "";
    for (OpenedLoanFields& f : a.loans) {
        f.fees = "";
        f.term = "";
        f.months = false;
    }
    for (LoanState& s : loan_) s.counts = {};
    StartFreshComparison(folder_);
    return a;
}

bool SelectorEntries::calculatesOnClose() const {
    // Something computed with changes pending, or a comparison typed and not yet calculated.
    return calculateEnabled_ && (anyComputed() || typedSinceCalculate_);
}

void SelectorEntries::closed() {
    // The file outlives the window only when some loan is computed.
    if (!anyComputed()) removeFile(selectorPath(folder_));
}

CalculateAnswer SelectorEntries::calculate(const CalculationInputs& given, CalculateCause cause,
                                           const std::string& today) {
    CalculateAnswer a;
    CalculationInputs in = given;
    // A start date that is no date is replaced both in the answer and in the inputs passed on.
    if (!parseDate(in.startDateText)) a.startDate = in.startDateText = today;
    if (in.loanText.empty()) {
        a.focusLoanAmount = true;
        return a;
    }
    // A loan counts as entered only with both rate and term; with neither loan entered, both
    // loans' fields are emptied and the file is not touched.
    const bool anyEntered = (!in.a.rateText.empty() && !in.a.termText.empty()) ||
                            (!in.b.rateText.empty() && !in.b.termText.empty());
    if (!anyEntered) {
        for (CalculatedLoanFields& f : a.loans) f.emptied = true;
        return a;
    }
    const ComparisonResult comparison = CalculateComparison(folder_, in);
    // The file could not be written or an amount left the money range: nothing changed.
    if (!comparison.ok) return a;
    const CalculationResult& result = comparison.calculation;
    for (Loan loan : {Loan::A, Loan::B}) {
        const LoanCalculation& out = result.of(loan);
        CalculatedLoanFields& f = a.loans[index(loan)];
        // Counts are taken from the calculation for each loan, invalid ones included.
        state(loan).counts = out.counts;
        if (out.outcome == LoanOutcome::Invalid) {
            if (auto why = emptiedTermMessage(loan, in.of(loan))) a.messages.push_back(std::move(*why));
            f.emptied = true;
            continue;
        }
        f.fees = out.feesText;
        // Only the Computed outcome unlocks the extra cells and the payment; other valid outcomes
        // just show their fees.
        f.firstComputed = out.outcome == LoanOutcome::Computed;
    }
    // The start date and the amount are fixed while a loan is computed.
    a.startAndAmountLocked = startAndAmountLocked_ = anyComputed();
    a.enabledYearButtons = result.enabledYearButtons;
    // Where no verdict describes the comparison, an old one would mislead: the box is emptied.
    a.verdict = verdictText(comparison.conclusion.verdict);
    breakEvenPayment_ = comparison.conclusion.breakEvenPayment;
    a.yearShown = yearShownAfterCalculate(cause, k_, comparison.conclusion.showYearIndex, result.enabledYearButtons);
    // After a stored calculation Calculate is disabled and every dirty flag and rateApplied
    // cleared, so leaving an empty rate later no longer writes back a rate the schedule now holds.
    calculateEnabled_ = false;
    for (LoanState& s : loan_) s.rateDirty = s.paymentDirty = s.feesDirty = s.extraDirty = s.rateApplied = false;
    typedSinceCalculate_ = false;
    a.done = true;
    return a;
}

std::optional<YearAnswer> SelectorEntries::showYear(int k) {
    // A year out of range leaves the year shown and its row shading unchanged.
    if (k < 0 || k >= kMaxYears) return std::nullopt;
    k_ = k;
    YearAnswer a;
    a.view = ShowSelectorYear(folder_, k, breakEvenPayment_);
    for (Loan loan : {Loan::A, Loan::B}) {
        const SelectorLoanYear& year = a.view.of(loan);
        LoanYearFields& f = a.loans[index(loan)];
        if (!computed(loan)) {
            // Its terms may be typed at any time; what it shows of a schedule waits for Calculate.
            f.emptyPayment = true;
            continue;
        }
        // A computed loan's fields are enabled only while year k lies within its schedule; past
        // its end its extra cells are emptied and its rate and payment are not set.
        f.rateAndFeesEnabled = f.paymentEnabled = f.extrasEnabled = year.inYear;
        f.emptyExtras = !year.inYear;
        if (!year.inYear) continue;
        f.rate = year.rate;
        f.payment = year.payment;
    }
    // The break-even row belongs to the year shown; -1 keeps every row plain.
    breakEvenRow_ = a.view.breakEvenRow.value_or(-1);
    return a;
}

ClearAnswer SelectorEntries::clear(Loan loan) {
    ClearAnswer a;
    const Loan other = otherLoan(loan);
    LoanState& s = state(loan);
    // The cleared loan's years are read before its counts are reset, for the comparison with the
    // other loan below.
    const int clearedYears = s.counts.years;
    a.frameTitle = frameTitle(loan);
    s.counts = {};
    s.paymentDirty = s.extraDirty = false;
    // With the other loan not computed either, the whole comparison starts again: shared columns
    // emptied, start date and amount unlocked, year 0.
    if (!computed(other)) {
        a.emptyShared = a.emptyLoanColumns = true;
        a.enabledYearButtons = 0;
        a.startAndAmountUnlocked = true;
        startAndAmountLocked_ = false;
        a.focusLoanAmount = true;
        a.otherFrameTitle = frameTitle(other);
        k_ = 0;
    } else if (counts(other).years >= clearedYears) {
        a.emptyLoanColumns = true;
    } else {
        // A shorter other loan cuts the buttons to its years and shows the first year: a cleared
        // 30-year loan against a 15-year one leaves 15 buttons.
        a.enabledYearButtons = counts(other).years;
        a.showFirstYear = true;
    }
    BestLoanClear(folder_, loan);
    // The old break-even row is handed back for its colours and the shading is dropped.
    if (breakEvenRow_ >= 0) a.restoredRow = std::exchange(breakEvenRow_, -1);
    return a;
}

}  // namespace vh::bestloan
