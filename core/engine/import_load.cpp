/*
 * Re-derives every payment row of a converted loan image from the loan amount and ends the
 * schedule at the row that pays it off. It then rewrites the summary with totals and a baseline
 * interest for comparison. importLoad throws Invalid for unusable records and turns it, like
 * CurrencyOverflow, into a false return with a reason. The image is changed in place, so a false
 * return can leave the header and earlier rows already rewritten.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "core/common/loan_arithmetic.h"
#include "core/common/numeric_text.h"
#include "core/engine/compaction.h"
#include "core/engine/entire_loan_labels.h"
#include "core/engine/import_load.h"
#include "core/engine/schedule_math.h"

namespace vh {

namespace {

struct Invalid {
    std::string reason;
};

[[noreturn]] void invalid(std::string reason) { throw Invalid{std::move(reason)}; }

// What the loan would cost without extra payments: the level payment over the whole term.
Currency baselineFixed(const ImportTerms& terms, long n0, Currency fallback) {
    // The baseline interest is n0 level payments minus the amount. For example, 100,000 at 6 over
    // 360 monthly payments of 599.55 gives 115,838. Unparsable texts or an out-of-range result
    // keep the fallback.
    const auto amount = parseNumber(terms.amountText);
    const auto rate = parseNumber(terms.rateText);
    if (!amount || !rate) return fallback;
    const double i = *rate / (100.0 * terms.kind.paymentsPerYear());
    const double m = levelPaymentAtPeriodicRate(*amount, i, static_cast<double>(n0));
    return Currency::tryFromDouble(n0 * m - *amount).value_or(fallback);
}

// The adjustable loan's cost with its rates and without extra payments.
Currency baselineAdjustable(const RecordImage& image, long count, long n0, Currency amount, Currency fallback) {
    double b = amount.toDouble();
    double sum = 0;
    double q = 0;
    double rate = 0;
    // Rates come from the rows up to count, and the last one holds after that. The payment is
    // recomputed from the running balance over the payments left at each twelve-payment boundary
    // (1, 13, 25, ...). Interest uses 12 periods a year whatever the loan kind.
    for (long n = 1; n <= n0; ++n) {
        if (n <= count) {
            rate = ScheduleRow::decode(*image.read(rowRecord(n))).Rate;
            if ((n - 1) % 12 == 0) {
                const long k = (n - 1) / 12;
                q = levelPaymentAtPeriodicRate(b, rate / 1200.0, static_cast<double>(n0 - 12 * k));
            }
        }
        const double interest = periodInterest(b, rate, 12);
        sum += interest;
        b -= q - interest;
    }
    return Currency::tryFromDouble(sum).value_or(fallback);
}

}  // namespace

bool importLoad(RecordImage& image, const ImportTerms& terms, std::string& reason) {
    try {
        const auto headerRecord = image.read(kHeaderRecord);
        const auto summaryRecord = image.read(kSummaryRecord);
        if (!headerRecord || !summaryRecord) invalid("the converted records lack a header or summary");
        LoanHeader header = LoanHeader::decode(*headerRecord);
        LoanSummary s = LoanSummary::decode(*summaryRecord);
        // The kind and unit are patched into a raw copy of the header record. header was decoded
        // before the patch and keeps the old values, of which only LoanAmount is used.
        Record h = *headerRecord;
        putInt16(h, 26, terms.kind.code());
        putInt16(h, 16, static_cast<std::int16_t>(terms.unit));
        image.write(kHeaderRecord, h);

        const int p = terms.kind.paymentsPerYear();
        const Currency P = header.LoanAmount;
        if (P <= Currency()) invalid("the loan amount is not positive");
        const long n0 = s.TermPayments;
        // Rows are bounded by PaymentCount (taken as 0 when negative), by recordCount() − 10, and
        // by the term.
        const long rows = std::min<long>(std::max<long>(s.PaymentCount, 0), image.recordCount() - 10);
        const long last = std::min(n0, rows);
        if (last < 1) invalid("the file lists no payments");

        Currency B = P;
        Currency totalInterest;
        Currency totalExtra;
        long lastRow = last;
        for (long n = 1; n <= last; ++n) {
            ScheduleRow r = ScheduleRow::decode(*image.read(rowRecord(n)));
            r.YearNo = static_cast<std::int16_t>(yearOfPayment(n, p));
            if (n == 1) s.FirstCalendarYear = static_cast<std::int16_t>(calendarYear(r.PayDate));
            r.Interest = interestHeldInCurrency(B.toDouble(), r.Rate, p);
            totalInterest += r.Interest;
            // A balance below the payment is paid as principal alone and any extra is dropped.
            // That leaves a zero remainder, which ends the loop.
            if (B >= r.Payment) {
                r.Principal = r.Payment - r.Interest;
            } else {
                r.Principal = B;
                r.ExtraPayment = Currency();
            }
            r.RemainingPrincipal = B - r.Principal - r.ExtraPayment;
            B = r.RemainingPrincipal;
            // At payoff the extra payment absorbs the remainder: a remainder of −30 with extra 100
            // leaves extra 70. Extra never goes below zero, and the balance becomes zero.
            if (r.RemainingPrincipal <= Currency() ||
                (withinPayoffThreshold(r.RemainingPrincipal, P) && r.Payment >= r.RemainingPrincipal)) {
                r.ExtraPayment = std::max(Currency(), r.ExtraPayment + r.RemainingPrincipal);
                r.RemainingPrincipal = Currency();
                totalExtra += r.ExtraPayment;
                image.write(rowRecord(n), r.encode());
                lastRow = n;
                break;
            }
            totalExtra += r.ExtraPayment;
            image.write(rowRecord(n), r.encode());
        }

        const ScheduleRow final = ScheduleRow::decode(*image.read(rowRecord(lastRow)));
        s.LastCalendarYear = static_cast<std::int16_t>(calendarYear(final.PayDate));
        s.PaymentCount = static_cast<std::int16_t>(lastRow);
        s.PayoffYear = static_cast<std::int16_t>(yearOfPayment(lastRow, p));
        s.TotalInterest = totalInterest;
        s.TotalPayment = totalInterest + P;
        s.TermReduction = static_cast<std::int16_t>(n0 - lastRow);
        s.FinalBalance = final.RemainingPrincipal;
        s.PayoffDate = final.PayDate;
        s.EarlyPrincipal = totalExtra;
        DeleteEmptyData(image, lastRow);

        if (terms.kind.isAdjustable()) {
            // In both branches the BaseInterest read from the file is kept when the baseline
            // cannot be computed.
            s.RateChanged = 1;
            s.BaseInterest = baselineAdjustable(image, lastRow, n0, P, s.BaseInterest);
        } else {
            s.RateChanged = 0;
            s.BaseInterest = baselineFixed(terms, n0, s.BaseInterest);
        }
        s.BaseTotalPayment = P + s.BaseInterest;
        s.InterestSaved = s.BaseTotalPayment - s.TotalPayment;
        if (isNegligibleSaving(s.InterestSaved, P)) s.InterestSaved = Currency();
        image.write(kSummaryRecord, s.encode());
        return true;
    } catch (const Invalid& e) {
        reason = e.reason;
    } catch (const CurrencyOverflow&) {
        reason = "an amount of the schedule is outside the money range";
    }
    return false;
}

}  // namespace vh
