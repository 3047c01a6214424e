/*
 * Builds the two loans' payment rows in the selector file image. NewCalculation takes the start
 * date and amount into the header, then for each loan skips invalid texts, computes a
 * never-computed loan from the level-payment formula, or recomputes a computed one from the rates,
 * payments and extra payments in its stored rows; each path rewrites the loan's counts and years.
 * Update1 and Update2 only recompute. A CurrencyOverflow abandons the result, and the folder
 * overloads write the file only after success.
 */
#include "core/tools/bestloan/calculation.h"

#include <cmath>
#include <optional>

#include "core/common/numeric_text.h"
#include "core/common/rounding.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

namespace {

// The fees of every row: an unreadable text counts as 0.
Currency feesOf(const std::string& feesText) {
    auto value = parseNumber(feesText);
    return value ? C2(*value) : Currency();
}

// A blank fees field becomes $0.00, which feesOf then reads; any other text stays as typed.
std::string feesShown(const std::string& feesText) { return isBlank(feesText) ? "$0.00" : feesText; }

LoanCounts countsOf(const SelectorLoanCounts& c) { return {c.InitialCount, c.InitialYears, c.Count, c.Years}; }

// The number of payments of a valid loan, or nullopt when its texts make it invalid.
std::optional<int> initialCountFor(const LoanInputTexts& in, double& rate) {
    if (isBlank(in.rateText)) return std::nullopt;
    auto r = parseNumber(in.rateText);
    // A zero rate would make the payment formula divide by zero; r/100 > 1 rejects rates above 100
    // percent.
    if (!r || *r == 0 || *r / 100 > 1) return std::nullopt;
    const auto n = paymentCount(in.termText, in.unit);
    if (!n) return std::nullopt;
    // rate is set only when the loan is valid.
    rate = *r;
    return n;
}

std::int16_t unitCode(Loan loan, TermUnitChoice unit) {
    // Loan A gets 1 or 2, Loan B 3 or 4, the higher code for Months.
    const std::int16_t base = loan == Loan::A ? 1 : 3;
    return static_cast<std::int16_t>(base + (unit == TermUnitChoice::Months ? 1 : 0));
}

void firstComputation(SelectorImage& file, SelectorHeader& header, Loan loan, const LoanInputTexts& in, int n0,
                      double rate, const std::string& feesText) {
    SelectorLoanCounts& c = header.of(loan);
    c.InitialCount = static_cast<std::int16_t>(n0);
    c.InitialYears = yearsFor(n0);
    c.Count = c.InitialCount;
    c.Years = c.InitialYears;
    c.TermUnit = unitCode(loan, in.unit);
    file.setHeader(header);

    const double l = header.LoanAmount.toDouble();
    const double i = rate / 1200;
    // The monthly rate i = rate/1200 goes into L·i/(1−(1+i)^−n); e.g. 100,000 at 6% over 360
    // payments gives about 599.55.
    const Currency annuity = Currency::fromDouble(l * i / (1 - 1 / std::pow(1 + i, n0)));
    const Currency payment = C2(PR(annuity.toDouble()));
    const Currency fees = feesOf(feesText);

    SelectorRow row;
    Currency balance = header.LoanAmount;
    Currency toDate;
    for (int n = 1; n <= n0; ++n) {
        row.Rate = static_cast<float>(rate);
        row.Payment = payment;
        row.PayNo = static_cast<std::int16_t>(n);
        if (auto date = addMonths(header.StartDate, n)) row.PayDate = *date;
        // Interest is on the balance before this payment; the level payment less that interest is
        // the principal.
        row.Interest = C2(balance.toDouble() * rate / 1200);
        toDate += row.Interest;
        row.InterestToDate = toDate;
        row.Principal = payment - row.Interest;
        row.ExtraPayment = Currency();
        // The last row's balance is set to zero, absorbing what rounding of the level payment
        // left.
        row.RemainingPrincipal = n == n0 ? Currency() : balance - row.Principal;
        row.FixedFees = fees;
        file.setRow(loan, n, row);
        balance = row.RemainingPrincipal;
    }
}

// Replays the loan from payment 1: its first Count rows supply rate, payment and extra payment,
// and later rows carry the last rate and payment without extra, up to the initial count N0; Count
// and Years then become the number of rows written.
void recompute(SelectorImage& file, SelectorHeader& header, Loan loan, const std::string& loanText,
               const std::string& feesText) {
    SelectorLoanCounts& c = header.of(loan);
    const int n0 = c.InitialCount;
    const int current = c.Count;
    // An unreadable loan text keeps the header's amount.
    const Currency loanAmount = parseCurrency(loanText).value_or(header.LoanAmount);
    const Currency fees = feesOf(feesShown(feesText));

    // The buffer keeps the last row read or written, as a missing row leaves it.
    SelectorRow buffer;
    float rate = 0;
    Currency payment;
    Currency extra;
    Currency balance = loanAmount;
    Currency toDate;
    int n = 0;
    for (;;) {
        const Currency before = balance;
        ++n;
        if (n > n0) {
            --n;
            break;
        }
        if (n <= current) {
            // A missing stored row leaves the buffer's previous values in use.
            if (auto stored = file.row(loan, n)) buffer = *stored;
            rate = buffer.Rate;
            payment = buffer.Payment;
            extra = buffer.ExtraPayment;
        } else {
            extra = Currency();
        }
        payment = C2(payment.toDouble());
        const Currency interest = C2(before.toDouble() * rate / 1200);
        toDate += interest;
        const Currency principal = payment - interest;
        balance = before - principal - extra;
        buffer.Rate = rate;
        buffer.Payment = payment;
        buffer.PayNo = static_cast<std::int16_t>(n);
        if (auto date = addMonths(header.StartDate, n)) buffer.PayDate = *date;
        buffer.Interest = interest;
        buffer.InterestToDate = toDate;
        buffer.Principal = principal;
        buffer.ExtraPayment = extra;
        buffer.RemainingPrincipal = balance;
        buffer.FixedFees = fees;
        file.setRow(loan, n, buffer);
        // The loan can end only when the balance did not grow and is below one payment.
        if (!(balance <= before && balance < payment)) continue;
        if (n == n0) break;
        // A balance of 0.01% of the amount or less counts as paid, e.g. $10 on $100,000, and gets
        // no payoff row.
        const double ratio = balance.toDouble() / loanAmount.toDouble();
        if (ratio <= 0.0001) break;
        // A final row pays off what is left; its extra payment field keeps the row before's value.
        const Currency lastInterest = C2(balance.toDouble() * rate / 1200);
        // n is below n0 here, so the payoff row stays within the initial count.
        buffer.PayNo = static_cast<std::int16_t>(n + 1);
        if (auto date = addMonths(header.StartDate, n + 1)) buffer.PayDate = *date;
        buffer.Interest = lastInterest;
        buffer.InterestToDate = toDate + lastInterest;
        buffer.Principal = balance;
        buffer.RemainingPrincipal = Currency();
        file.setRow(loan, n + 1, buffer);
        ++n;
        break;
    }
    // Extra payments can end the loan before N0, so the count may shrink.
    c.Count = static_cast<std::int16_t>(n);
    c.Years = yearsFor(n);
    file.setHeader(header);
}

RecomputeResult updateOne(const std::string& folder, Loan loan, const std::string& loanText,
                          const std::string& feesText) {
    RecomputeResult result;
    try {
        SelectorImage file = SelectorImage::load(folder);
        SelectorHeader header = file.header();
        // A never-computed loan is left alone and reported as not ok.
        if (header.of(loan).Count == 0) return result;
        recompute(file, header, loan, loanText, feesText);
        result.counts = countsOf(header.of(loan));
        result.ok = file.save();
    } catch (const CurrencyOverflow&) {
        result.ok = false;
    }
    return result;
}

}  // namespace

std::optional<int> paymentCount(const std::string& termText, TermUnitChoice unit) {
    if (isBlank(termText)) return std::nullopt;
    const auto term = parseNumber(termText);
    if (!term || *term <= 0) return std::nullopt;
    // The count is rounded up: 2.5 years give 30 payments, and 10.2 months give 11.
    const double periods = unit == TermUnitChoice::Years ? 12 * *term : *term;
    const double n = -std::floor(-periods);
    if (!(n >= 1 && n <= kMaxPayments)) return std::nullopt;
    return static_cast<int>(n);
}

CalculationResult NewCalculation(const std::string& folder, const CalculationInputs& inputs) {
    SelectorImage file = SelectorImage::load(folder);
    bool changed = false;
    CalculationResult result = NewCalculation(file, inputs, changed);
    // The file is written only when a loan was computed; inputs that are all invalid leave it
    // untouched.
    if (result.ok && changed) result.ok = file.save();
    return result;
}

CalculationResult NewCalculation(SelectorImage& file, const CalculationInputs& inputs, bool& changed) {
    CalculationResult result;
    changed = false;
    try {
        SelectorHeader header = file.header();
        // An unreadable start date or amount keeps the header's value.
        if (auto start = parseDate(inputs.startDateText)) header.StartDate = *start;
        if (auto amount = parseCurrency(inputs.loanText)) header.LoanAmount = *amount;
        for (Loan loan : {Loan::A, Loan::B}) {
            const LoanInputTexts& in = inputs.of(loan);
            LoanCalculation& out = result.loans[static_cast<std::size_t>(loanIndex(loan))];
            double rate = 0;
            const auto n0 = initialCountFor(in, rate);
            if (!n0) {
                out.outcome = LoanOutcome::Invalid;
                // An invalid loan keeps its stored rows and reports its stored counts.
                out.counts = countsOf(header.of(loan));
                continue;
            }
            out.feesText = feesShown(in.feesText);
            // recompute reads the stored rows, so for a computed loan this rate and term only have
            // to be valid.
            if (header.of(loan).Count > 0) {
                recompute(file, header, loan, inputs.loanText, out.feesText);
                out.outcome = LoanOutcome::Recomputed;
            } else {
                firstComputation(file, header, loan, in, *n0, rate, out.feesText);
                out.outcome = LoanOutcome::Computed;
            }
            out.counts = countsOf(header.of(loan));
            changed = true;
        }
        // The year buttons cover the longer loan.
        result.enabledYearButtons = std::max(header.of(Loan::A).Years, header.of(Loan::B).Years);
        result.ok = true;
    } catch (const CurrencyOverflow&) {
        // Rows already put into the image stay there; only the result and changed are reset.
        result = CalculationResult{};
        changed = false;
    }
    return result;
}

RecomputeResult Update1(const std::string& folder, const std::string& loanText, const std::string& feesText) {
    return updateOne(folder, Loan::A, loanText, feesText);
}

RecomputeResult Update2(const std::string& folder, const std::string& loanText, const std::string& feesText) {
    return updateOne(folder, Loan::B, loanText, feesText);
}

}  // namespace vh::bestloan
