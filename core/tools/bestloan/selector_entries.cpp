/*
 * SelectorEntries turns window events into EntryAnswers and keeps the per-loan LoanState between
 * them. gotFocus sends the focus to the loan amount while it is empty, remembers the rate or
 * payment a computed loan's field shows and disables payment and extra fields of a loan not
 * computed; keyReleased marks the field dirty and enables Calculate; left formats the text, writes
 * edits of a computed loan to the selector file through the selector_edits functions and asks for
 * Calculate through runsCalculate. A field left empty or at 0 gets back what gotFocus remembered,
 * so gotFocus must come before left for that field. k_, the year shown, decides which rows an edit
 * reaches.
 */
#include "core/tools/bestloan/selector_entries.h"

#include "core/closing_costs/closing_costs.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh::bestloan {

namespace {

// Empty, or a value of 0: the field falls back to what it held.
bool emptyOrZero(std::string_view text) {
    // An empty text counts as 0; a text that does not parse is not 0, so it is kept.
    if (text.empty()) return true;
    const auto v = parseNumber(text);
    return v && *v == 0;
}

// Only the start date, the loan amount and the row display may be entered before a loan amount
// exists.
bool needsLoanAmount(Entry entry) {
    switch (entry) {
        case Entry::Rate:
        case Entry::Term:
        case Entry::Fees:
        case Entry::Payment:
        case Entry::Extra:
            return true;
        default:
            return false;
    }
}

}  // namespace

// 30 years or 360 months, the same limit in either unit.
double longestTerm(TermUnitChoice unit) { return unit == TermUnitChoice::Years ? 30 : 360; }

bool SelectorEntries::runsCalculate(bool& dirty) {
    // Calculate runs only while enabled and only for a dirty field; clearing the flag stops a
    // second leave of the same field from running it again.
    if (!calculateEnabled_ || !dirty) return false;
    dirty = false;
    return true;
}

EntryAnswer SelectorEntries::gotFocus(EntryRef ref, std::string_view text, std::string_view loanAmount) {
    EntryAnswer a;
    // The focus is sent away before any state is recorded, so nothing is remembered for this
    // visit.
    if (needsLoanAmount(ref.entry) && loanAmount.empty()) {
        a.focusLoanAmount = true;
        return a;
    }
    LoanState& s = state(ref.loan);
    switch (ref.entry) {
        case Entry::Rate:
            // pendingBeforeRate keeps whether Calculate was enabled before typing, because any key
            // in the rate field enables it; a rate taken back on leaving restores this value.
            if (computed(ref.loan)) s.rememberedRate = text;
            s.pendingBeforeRate = calculateEnabled_;
            // Cleared on every focus so that only a rate typed during this visit is undone on
            // leaving.
            s.rateApplied = false;
            break;
        case Entry::Payment:
            // A loan not computed has no payment to edit.
            if (!computed(ref.loan)) {
                a.disable = true;
            } else if (ref.loan == Loan::A) {
                // Loan A remembers its payment exactly as the field shows it.
                s.rememberedPayment = text;
            } else if (const auto amount = parseCurrency(text)) {
                // Loan B puts its amount back as a plain number (1199.1).
                s.rememberedPayment = doubleText(amount->toDouble());
            }
            break;
        case Entry::Extra:
            if (!computed(ref.loan))
                a.disable = true;
            else
                a.highlightRow = true;
            break;
        default:
            break;
    }
    return a;
}

EntryAnswer SelectorEntries::keyReleased(EntryRef ref, std::string_view text) {
    EntryAnswer a;
    LoanState& s = state(ref.loan);
    switch (ref.entry) {
        case Entry::Rate: {
            // Any key in a rate field enables Calculate, even one that leaves the text as it was.
            calculateEnabled_ = true;
            s.rateDirty = true;
            // A computed loan takes a typed rate at once from the year shown on.
            const auto rate = parseNumber(text);
            // Every key release whose text is a rate in range re-amortizes from the year shown, so
            // texts in range on the way are written too and the last one typed stands.
            if (computed(ref.loan) && rate && *rate / 100 > 0 && *rate / 100 < 1) {
                const ReamortizeResult r = ReamortizeFromYear(folder_, ref.loan, k_, std::string(text));
                if (r.ok) {
                    a.paymentText = r.paymentText;
                    s.rateApplied = true;
                }
            }
            break;
        }
        case Entry::Term:
            calculateEnabled_ = true;
            break;
        case Entry::Payment:
            s.paymentDirty = true;
            calculateEnabled_ = true;
            break;
        case Entry::Extra:
            s.extraDirty = true;
            calculateEnabled_ = true;
            break;
        // The start date and the loan amount mark nothing dirty but still count as typing since
        // the last Calculate.
        case Entry::StartDate:
        case Entry::LoanAmount:
            break;
        // Fees and Shown land here: no typing is recorded; fees become dirty only through the
        // closing cost dialog.
        default:
            return a;
    }
    typedSinceCalculate_ = true;
    return a;
}

EntryAnswer SelectorEntries::left(EntryRef ref, std::string_view text) {
    EntryAnswer a;
    switch (ref.entry) {
        case Entry::LoanAmount:
            // A positive amount is formatted as money, 0 empties the field, and a negative or
            // unreadable text stays as typed.
            if (const auto value = parseNumber(text)) {
                if (*value > 0)
                    a.text = formatMoneyText(text);
                else if (*value == 0)
                    a.text = "";
            }
            return a;
        case Entry::Rate:
            return rateLeft(ref.loan, text);
        case Entry::Fees:
            // Runs Calculate only when closeCostOpened marked the fees and Calculate is enabled,
            // as closeCostStored does.
            a.calculate = runsCalculate(state(ref.loan).feesDirty);
            return a;
        case Entry::Payment:
            return paymentLeft(ref.loan, text);
        case Entry::Extra:
            return extraLeft(ref.loan, ref.row, text);
        case Entry::Shown:
            // Leaving the row display gives the highlighted row its colours back.
            a.restoreRow = true;
            return a;
        default:
            return a;
    }
}

EntryAnswer SelectorEntries::rateLeft(Loan loan, std::string_view text) {
    EntryAnswer a;
    LoanState& s = state(loan);
    std::string shown(text);
    // A readable rate is rewritten with three decimals before the tests below read it.
    if (const auto rate = parseNumber(shown)) a.text = shown = threeDecimalText(*rate);
    // A loan not computed only gets the formatting; nothing is stored or restored.
    if (!computed(loan)) return a;
    // An empty or 0 rate gives back the remembered one; if typing already re-amortized the rows,
    // the remembered rate is written back and Calculate runs, otherwise Calculate returns to its
    // state at focus.
    if (emptyOrZero(shown)) {
        a.text = s.rememberedRate;
        s.rateDirty = false;
        // A rate typed on the way was already written to the rows: the old one goes back there.
        if (s.rateApplied) {
            ReamortizeFromYear(folder_, loan, k_, s.rememberedRate);
            a.calculate = true;
        } else {
            calculateEnabled_ = s.pendingBeforeRate;
        }
        return a;
    }
    a.calculate = runsCalculate(s.rateDirty);
    return a;
}

EntryAnswer SelectorEntries::paymentLeft(Loan loan, std::string_view text) {
    EntryAnswer a;
    if (!computed(loan)) return a;
    LoanState& s = state(loan);
    std::string shown(text);
    // A numeric text is formatted as money before it is tested and stored.
    if (isNumeric(shown)) a.text = shown = formatMoneyText(shown);
    if (emptyOrZero(shown)) {
        // The remembered payment comes back; nothing is stored and paymentDirty stays set.
        a.text = s.rememberedPayment;
        return a;
    }
    // The payment goes to the rows of the year shown; its result is not checked.
    setLoanYearPayment(folder_, loan, k_, shown);
    a.calculate = runsCalculate(s.paymentDirty);
    return a;
}

EntryAnswer SelectorEntries::extraLeft(Loan loan, int row, std::string_view text) {
    EntryAnswer a;
    if (!computed(loan)) return a;
    // Anything that is not numeric becomes a formatted 0, so the cell always shows money and
    // stores 0.
    const std::string shown = formatMoneyText(isNumeric(text) ? text : std::string_view("0"));
    a.text = shown;
    // The payment the row shows; one past the loan's end stores nothing.
    if (const auto amount = parseCurrency(shown)) setLoanExtraPayment(folder_, loan, 12 * k_ + row + 1, *amount);
    a.calculate = runsCalculate(state(loan).extraDirty);
    // Undoes the cyan row that gotFocus asked for.
    a.restoreRow = true;
    return a;
}

std::optional<std::string> SelectorEntries::startDateDoubleClicked(const std::string& today) const {
    // While a loan is computed the date is locked and stays as it is.
    if (startAndAmountLocked_) return std::nullopt;
    return today;
}

void SelectorEntries::unitChosen(Loan loan, std::string_view term) {
    // Another unit is a changed input of a loan still to be computed.
    if (!computed(loan) && !term.empty()) calculateEnabled_ = true;
}

bool SelectorEntries::opensCloseCost(std::string_view rate) const {
    // Only an empty rate or 0 keeps the dialog shut; a text that does not parse opens it too.
    if (rate.empty()) return false;
    const auto value = parseNumber(rate);
    return !value || *value != 0;
}

// Marks the fees dirty so that leaving the fees field afterwards can run Calculate.
void SelectorEntries::closeCostOpened(Loan loan) { state(loan).feesDirty = true; }

void SelectorEntries::closeCostStored() {
    // A stored closing cost counts as typing, so closing the window calculates it.
    calculateEnabled_ = true;
    typedSinceCalculate_ = true;
}

RepeatResult SelectorEntries::repeatExtraPayment(Loan loan, int row, std::string_view cell, bool everyYear) {
    // What is no amount repeats as 0, as leaving the cell makes it.
    const Currency amount = currencyOrZero(cell);
    // Calculate is enabled whether or not the repeat was saved.
    RepeatResult r = RepeatExtraPayment(folder_, loan, k_, row, amount, everyYear);
    calculateEnabled_ = true;
    typedSinceCalculate_ = true;
    return r;
}

}  // namespace vh::bestloan
