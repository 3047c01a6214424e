/*
 * Turns the window's field texts into new texts plus signals: calculateLoan copies the input and
 * either computes the interest per day or asks findUnknown which of the four loan fields is empty.
 * The reverse-mortgage or level-payment solver then parses the other three and writes only the
 * unknown field through setIfComputed, applyTerm or applySearch, so a result that cannot be
 * computed leaves the old text in place. Beep, message, busy, focus and term layout travel in the
 * outcome for the window to apply.
 */
#include "core/tools/calculators/loan_calculator.h"

#include "core/common/numeric_text.h"
#include "core/formats/loan_kind.h"
#include "core/tools/calculators/interest_per_day.h"
#include "core/tools/calculators/loan_quantities.h"
#include "core/tools/calculators/rate_search.h"
#include "core/tools/calculators/reverse_mortgage.h"
#include "core/tools/calculators/traditional_loan.h"
#include "core/tools/calculators/unknown_field.h"

namespace vh {

namespace {

void setIfComputed(std::string& field, const std::optional<std::string>& text) {
    if (text) field = *text;
}

void applyTerm(LoanCalcOutcome& out, const std::optional<TermResult>& term) {
    if (!term) return;
    out.fields.Y = term->text;
    out.fields.Frame1 = term->frameCaption;
    out.fields.termOption = TermOption::None;
    out.termLayout = term->layout;
}

void applySearch(LoanCalcOutcome& out, const RateSearchResult& search) {
    // A search that could not reach its target changes nothing; busy and focusNext are set
    // whenever it ran, even when it found no rate.
    if (!search.ran) return;
    out.fields.R = search.rate.value_or("");
    out.busy = true;
    out.focusNext = true;
    out.searchSteps = search.steps;
}

// Traditional and biweekly loans.
void solveLevelPayment(const LoanCalcFields& in, UnknownField unknown, LoanCalcOutcome& out) {
    // N comes from the term text with this mode's payments per year, so 30 years give 360 monthly
    // or 780 biweekly payments.
    const int n = paymentsPerYear(in.mode);
    const auto P = parseNumber(in.P);
    const auto R = parseNumber(in.R);
    const auto M = parseNumber(in.M);
    const auto N = paymentCount(in.Y, in.termOption, n);
    const char* unitWord = in.mode == CalcMode::Biweekly ? " Biweeks" : " Months";
    switch (unknown) {
        case UnknownField::M:
            if (P && R && N) setIfComputed(out.fields.M, levelPaymentText(*P, *R, *N, n));
            break;
        case UnknownField::P:
            if (M && R && N) setIfComputed(out.fields.P, levelAmountText(*M, *R, *N, n));
            break;
        case UnknownField::Y:
            if (P && R && M) applyTerm(out, levelTermResult(*P, *R, *M, n, unitWord));
            break;
        case UnknownField::R:
            // Without the three other values the rate field is left alone and only the focus moves
            // on.
            if (P && M && N)
                applySearch(out, searchLevelPaymentRate(*P, *M, *N, n));
            else
                out.focusNext = true;
            break;
        default:
            break;
    }
}

void solveReverseMortgage(const LoanCalcFields& in, UnknownField unknown, LoanCalcOutcome& out) {
    const auto P = parseNumber(in.P);
    const auto R = parseNumber(in.R);
    const auto M = parseNumber(in.M);
    // Advances are always monthly here: 30 years give 360 of them.
    const auto N = paymentCount(in.Y, in.termOption, 12);
    // Every outcome but the two zero-rate shortcuts hands the focus on.
    out.focusNext = true;
    switch (unknown) {
        case UnknownField::M:
            // A zero rate keeps the focus even when P or N is missing and nothing is computed.
            if (R && *R == 0.0) out.focusNext = false;
            if (P && R && N) setIfComputed(out.fields.M, reverseAdvanceText(*P, *R, *N));
            break;
        case UnknownField::P:
            if (R && *R == 0.0) out.focusNext = false;
            if (M && R && N) setIfComputed(out.fields.P, reverseEquityText(*M, *R, *N));
            break;
        case UnknownField::Y:
            // When the equity does not exceed one advance, compared in single precision just as
            // reverseTermResult does, no term is written and the focus stays.
            if (P && M && static_cast<float>(*P) <= static_cast<float>(*M)) out.focusNext = false;
            if (P && R && M) applyTerm(out, reverseTermResult(*P, *R, *M));
            break;
        case UnknownField::R:
            if (P && M && N) {
                const RateSearchResult search = searchReverseMortgageRate(*P, *M, *N);
                applySearch(out, search);
                // The focus moves only when the search ran, so an unreachable target changes
                // nothing; a missing value skips this block and still hands the focus on.
                out.focusNext = search.ran;
            }
            break;
        default:
            break;
    }
}

}  // namespace

int paymentsPerYear(CalcMode mode) {
    return LoanKind(mode == CalcMode::Biweekly ? LoanType::Biweekly : LoanType::FixedRate).paymentsPerYear();
}

LoanCalcOutcome calculateLoan(const LoanCalcFields& in) {
    LoanCalcOutcome out;
    out.fields = in;
    if (in.mode == CalcMode::InterestPerDay) {
        const InterestPerDayTexts texts = interestPerDay(in.P, in.R, in.txtDate1, in.txtDate2);
        setIfComputed(out.fields.lblInterestPerDay, texts.perDay);
        setIfComputed(out.fields.lblInterestTotal, texts.total);
        return out;
    }
    const UnknownField unknown = findUnknown(in.P, in.R, in.Y, in.M);
    // With two or more empty fields nothing is computed and no beep or message is raised.
    if (unknown == UnknownField::Ambiguous) return out;
    if (unknown == UnknownField::None) {
        out.beep = true;
        out.message = kLeaveOneUnknown;
        return out;
    }
    // Traditional and biweekly modes share one solver; they differ only in payments per year and
    // the unit word.
    if (in.mode == CalcMode::ReverseMortgage)
        solveReverseMortgage(in, unknown, out);
    else
        solveLevelPayment(in, unknown, out);
    return out;
}

}  // namespace vh
