/*
 * Builds a complete working-file image from the loan panel's texts. generateLoan checks the
 * amount, rate and term in that order, then derives the payment count and start date. It then
 * writes the banner, description, signature and header records, one row per payment from
 * writeAmortizingRows or writeReverseRows, and the summary last, since the summary needs the row
 * totals and the first row. Money overflow and dates past the range are thrown and caught in one
 * place, and any stop leaves the outcome without a loan.
 */
#include "core/engine/generation.h"

#include <algorithm>
#include <cmath>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/rounding.h"

namespace vh {

namespace {

// Holds the amount as both double and Currency, and the rate as both double and the float stored
// in rows. p is 26 for biweekly loans and 12 otherwise. years is n rounded up to whole financial
// years, so 65 biweekly payments give 3.
struct Terms {
    double amount = 0;
    Currency amountCurrency;
    double rate = 0;
    float rateSingle = 0;
    double term = 0;
    DateValue start = 0;
    int n = 0;
    int p = 12;
    int years = 0;
};

// A payment date past 12/31/9999: said apart from an amount the money type cannot hold.
struct DatesOutOfRange {};

// Rows of the amortizing loan types; returns the total interest.
Currency writeAmortizingRows(const Terms& t, RecordImage& file, Currency& payment, Currency& lastBalance,
                             DateValue& lastDate) {
    const double m = PR(annuityPayment(t.amount, t.rate, t.p, t.n));
    // The payment passes through its money text before it is stored.
    auto stored = parseCurrency(formatMoney(m));
    // A payment whose money text does not parse back as Currency is reported as overflow.
    if (!stored) throw CurrencyOverflow();
    payment = *stored;
    // Interest uses the float rate turned into Currency, so it follows the rate as stored in the
    // header and rows rather than the typed double.
    const Currency rateAsMoney = Currency::fromDouble(static_cast<double>(t.rateSingle));
    Currency balance = t.amountCurrency;
    Currency totalInterest;
    for (int n = 1; n <= t.n; ++n) {
        ScheduleRow row;
        row.YearNo = static_cast<std::int16_t>((n + t.p - 1) / t.p);
        row.PayNo = static_cast<std::int16_t>(n);
        // Monthly payments start one month after the start date. Otherwise a payment falls every
        // 14 days, so payment 1 is 14 days after the start.
        auto date = t.p == 12 ? addMonths(t.start, n) : addDays(t.start, 14 * n);
        if (!date) throw DatesOutOfRange();
        row.PayDate = *date;
        row.Rate = t.rateSingle;
        row.Payment = payment;
        // With balance 100,000, rate 6 and p 12 this is 100,000 × 6 / 1200 = 500 before C2.
        row.Interest = C2((balance * rateAsMoney).toDouble() / (100.0 * t.p));
        totalInterest += row.Interest;
        row.Principal = row.Payment - row.Interest;
        // The balance is set to zero once what remains is negative or at most a ten-thousandth of
        // the loan amount. On 100,000, a remainder of 8 clears it.
        const float q = static_cast<float>((balance - row.Principal).toDouble() / t.amountCurrency.toDouble());
        balance = q > 0.0001f ? balance - row.Principal : Currency();
        row.RemainingPrincipal = balance;
        file.write(rowRecord(n), row.encode());
        lastDate = row.PayDate;
    }
    lastBalance = balance;
    return totalInterest;
}

struct ReverseTotals {
    double advance = 0;
    Currency lastInterest;
    DateValue lastDate = 0;
};

ReverseTotals writeReverseRows(const Terms& t, RecordImage& file) {
    const double i = t.rate / 1200.0;
    // The advance is the level monthly amount whose value after n months at rate i equals the loan
    // amount, or amount / n at zero rate. It is then rounded to whole units with halves going up,
    // so 1234.5 gives 1235.
    double m = t.rate == 0 ? t.amount / t.n : t.amount / ((std::pow(1.0 + i, t.n) - 1.0) / i);
    m = m - std::floor(m) >= 0.5 ? std::floor(m) + 1.0 : std::floor(m);
    double accrued = 0;
    ReverseTotals totals;
    totals.advance = m;
    for (int n = 1; n <= t.n; ++n) {
        ScheduleRow row;
        row.YearNo = static_cast<std::int16_t>((n + 11) / 12);
        row.PayNo = static_cast<std::int16_t>(n);
        // Reverse rows are always monthly. YearNo counts twelve-payment years, and the first
        // advance falls on the start date itself.
        auto date = addMonths(t.start, n - 1);
        if (!date) throw DatesOutOfRange();
        row.PayDate = *date;
        row.Rate = t.rateSingle;
        row.Payment = Currency::fromDouble(m);
        // Interest holds the interest accrued so far, not this month's. ExtraPayment holds the
        // advances to date plus that interest. At zero rate with amount 12,000 and 12 advances of
        // 1,000, row 3 has ExtraPayment 3,000 and RemainingPrincipal 9,000.
        if (t.rate != 0) accrued += m * i * (std::pow(1.0 + i, n - 1) - 1.0) / i;
        row.Interest = Currency::fromDouble(accrued);
        row.Principal = Currency::fromDouble(m);
        row.ExtraPayment = Currency::fromDouble(row.Interest.toDouble() + m * n);
        row.RemainingPrincipal = t.amountCurrency - row.ExtraPayment;
        file.write(rowRecord(n), row.encode());
        totals.lastInterest = row.Interest;
        totals.lastDate = row.PayDate;
    }
    return totals;
}

}  // namespace

std::optional<int> paymentCountFor(double term, TermUnit unit, int paymentsPerYear) {
    // Years are scaled by payments per year. Flooring the negated term and taking its magnitude
    // rounds a positive count up, so 10.2 months gives 11 and 2.5 biweekly years give 65.
    const double scaled = unit == TermUnit::Years ? -paymentsPerYear * term : -term;
    if (!std::isfinite(scaled)) return std::nullopt;
    const double n = std::fabs(std::floor(scaled));
    // The cap keeps the count within the int16 PayNo and summary fields.
    if (n > 32767) return std::nullopt;
    return static_cast<int>(n);
}

std::string describeStop(GenerationStop stop) {
    switch (stop) {
        case GenerationStop::None: return {};
        case GenerationStop::MissingAmount: return "the loan amount is missing, zero or not a number";
        case GenerationStop::MissingRate: return "the interest rate is missing or not a number";
        case GenerationStop::MissingTerm: return "the term is missing, zero or not a number";
        case GenerationStop::TooManyPayments: return "the term gives more than 32,767 payments";
        case GenerationStop::NoPayments: return "the term gives no payments (it is negative or too short)";
        case GenerationStop::OutOfRange: return "an amount of the loan is too large for the program's money range";
        case GenerationStop::DatesOutOfRange: return "the payment dates would run past 12/31/9999";
    }
    return {};
}

GenerationOutcome generateLoan(const LoanInputs& inputs, DateValue today) {
    GenerationOutcome outcome;
    Terms t;
    const auto amount = parseNumber(inputs.amountText);
    const auto rate = parseNumber(inputs.rateText);
    const auto term = parseNumber(inputs.termText);
    // A zero rate passes this check, but a zero amount or zero term stops.
    if (isBlank(inputs.amountText) || !amount || *amount == 0) {
        outcome.stop = GenerationStop::MissingAmount;
        return outcome;
    }
    if (isBlank(inputs.rateText) || !rate) {
        outcome.stop = GenerationStop::MissingRate;
        return outcome;
    }
    if (isBlank(inputs.termText) || !term || *term == 0) {
        outcome.stop = GenerationStop::MissingTerm;
        return outcome;
    }
    // The amount must also parse as Currency. A number beyond that range stops as OutOfRange.
    const auto amountCurrency = parseCurrency(inputs.amountText);
    if (!amountCurrency) {
        outcome.stop = GenerationStop::OutOfRange;
        return outcome;
    }
    t.amount = *amount;
    t.amountCurrency = *amountCurrency;
    t.rate = *rate;
    t.rateSingle = static_cast<float>(*rate);
    t.term = *term;
    t.p = inputs.type == LoanType::Biweekly ? 26 : 12;
    const auto n = paymentCountFor(t.term, inputs.unit, t.p);
    if (!n) {
        outcome.stop = GenerationStop::TooManyPayments;
        return outcome;
    }
    if (*n == 0) {
        outcome.stop = GenerationStop::NoPayments;
        return outcome;
    }
    t.n = *n;
    t.years = (t.n + t.p - 1) / t.p;

    GeneratedLoan loan;
    const auto typedStart = parseDate(inputs.startText);
    // trunc drops the time-of-day fraction of today's serial. startIsToday tells the caller that
    // the typed start was not a date.
    t.start = typedStart.value_or(std::trunc(today));
    loan.startIsToday = !typedStart;
    loan.startText = formatDate(t.start);

    try {
        RecordImage& file = loan.file;
        file.reserve(rowRecord(t.n));
        file.write(kBannerRecord, textRecord(kBannerText));
        file.write(kDescriptionRecord, textRecord(inputs.description));
        file.write(kSignatureRecord, textRecord(kSignatureText));

        LoanHeader header;
        header.LoanAmount = t.amountCurrency;
        header.InterestRate = t.rateSingle;
        header.TermCount = static_cast<float>(t.term);
        header.TermUnit = static_cast<std::int16_t>(inputs.unit);
        header.StartDate = t.start;
        header.LoanTypeCode = static_cast<std::int16_t>(inputs.type);
        header.PaymentFrequency = inputs.type == LoanType::Biweekly ? 2 : 0;
        header.Description = inputs.description;
        file.write(kHeaderRecord, header.encode());

        LoanSummary summary;
        DateValue lastDate = 0;
        double basePayment = 0;
        if (inputs.type == LoanType::ReverseMortgage) {
            const ReverseTotals totals = writeReverseRows(t, file);
            const Currency advances = Currency::fromDouble(totals.advance * t.n);
            summary.BaseInterest = summary.TotalInterest = totals.lastInterest;
            summary.TotalPayment = summary.BaseTotalPayment = advances + totals.lastInterest;
            summary.InterestSaved = advances;
            summary.FinalBalance = Currency::fromWhole(10000);
            lastDate = totals.lastDate;
            basePayment = totals.advance;
        } else {
            Currency payment;
            Currency lastBalance;
            const Currency interest = writeAmortizingRows(t, file, payment, lastBalance, lastDate);
            summary.BaseInterest = summary.TotalInterest = interest;
            summary.TotalPayment = summary.BaseTotalPayment = t.amountCurrency + interest;
            summary.FinalBalance = lastBalance;
            basePayment = payment.toDouble();
        }
        summary.TermYears = summary.PayoffYear = static_cast<std::int16_t>(t.years);
        summary.TermPayments = summary.PaymentCount = static_cast<std::int16_t>(t.n);
        summary.PayoffDate = lastDate;
        // Rows are already written here, and n is at least 1, so the first row record exists to be
        // read back.
        summary.FirstCalendarYear = static_cast<std::int16_t>(calendarYear(ScheduleRow::decode(*file.read(kFirstRowRecord)).PayDate));
        summary.LastCalendarYear = static_cast<std::int16_t>(calendarYear(lastDate));
        summary.BasePayment = static_cast<float>(basePayment);
        file.write(kSummaryRecord, summary.encode());
    } catch (const CurrencyOverflow&) {
        outcome.stop = GenerationStop::OutOfRange;
        return outcome;
    } catch (const DatesOutOfRange&) {
        outcome.stop = GenerationStop::DatesOutOfRange;
        return outcome;
    }

    loan.loanAmount = t.amountCurrency;
    loan.rate = t.rateSingle;
    loan.startDate = t.start;
    loan.paymentCount = t.n;
    loan.paymentsPerYear = t.p;
    loan.financialYears = t.years;
    // For 30 monthly years this is 360 − 12 = 348. Three biweekly years give 78 − 12 = 66.
    loan.scrollMax = t.p * t.years - 12;
    loan.enabledYearButtons = std::min(t.years, 30);
    outcome.loan = std::move(loan);
    return outcome;
}

}  // namespace vh
