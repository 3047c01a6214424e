/*
 * Recomputes the loan schedule held in a RecordImage and writes the rows and the summary back into
 * it. A Recomputation runs in a fixed order. load checks the inputs and reads the header and
 * summary. mainPass reworks each stored row from a running balance; it stops at an early payoff,
 * or extends a schedule shorter than its term. summarize fills the summary. The image is then cut
 * to N rows when compact_ is set, an adjustable loan also gets a comparison schedule, and the
 * summary record is written. Failures are thrown as Failure or CurrencyOverflow, and
 * recomputeSchedule turns them into a status with a one-line message.
 */
#include "core/engine/recompute.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "core/common/file_ops.h"
#include "core/common/loan_arithmetic.h"
#include "core/common/rounding.h"
#include "core/engine/compaction.h"
#include "core/engine/schedule_math.h"
#include "core/formats/loan_file_save.h"

namespace vh {

namespace {

// Thrown by fail and caught in recomputeSchedule, which copies it into the result.
struct Failure {
    RecomputeStatus status;
    std::string message;
};

class Recomputation {
public:
    // L_ is the opening balance and p_ the payments per year, both taken from the inputs, not from
    // the file.
    Recomputation(RecordImage& image, const RecomputeInputs& inputs)
        : image_(image), in_(inputs), L_(inputs.currentLoanAmount), p_(inputs.paymentsPerYear),
          adjustable_(inputs.loanKind.isAdjustable()) {}

    RecomputeResult run() {
        load();
        mainPass();
        summarize();
        // Runs after summarize, which reads row N_ and sets the count. DeleteEmptyData then
        // removes the rows past N_.
        if (compact_) DeleteEmptyData(image_, N_);
        // Must follow summarize: comparisonSchedule recomputes InterestSaved from the TotalPayment
        // that summarize set.
        if (adjustable_) comparisonSchedule();
        image_.write(kSummaryRecord, s_.encode());

        RecomputeResult result;
        result.paymentCount = N_;
        result.enabledYearButtons = enabledYearButtonsFor(N_, p_);
        result.scrollMax = scrollMaxFor(N_, p_);
        result.compacted = compact_;
        result.appendedRows = appended_;
        result.labels = labelsAfterUpdate(s_, L_, in_.loanKind);
        result.summary = s_;
        return result;
    }

    // Row number in progress when an exception leaves run; recomputeSchedule names it in the
    // overflow message.
    int currentRow() const { return row_; }

private:
    [[noreturn]] static void fail(RecomputeStatus status, std::string message) {
        throw Failure{status, std::move(message)};
    }

    // A row that cannot be read stops the whole recomputation as Damaged.
    ScheduleRow readRow(long n) const {
        auto r = image_.read(rowRecord(n));
        if (!r) fail(RecomputeStatus::Damaged, "payment " + std::to_string(n) + " is missing from the file");
        return ScheduleRow::decode(*r);
    }
    void writeRow(long n, const ScheduleRow& row) { image_.write(rowRecord(n), row.encode()); }

    // Every check here runs before any row is written, so these failures leave the image
    // untouched.
    void load() {
        if (p_ != 12 && p_ != 26) fail(RecomputeStatus::Damaged, "payments per year must be 12 or 26");
        if (L_ <= Currency()) fail(RecomputeStatus::Damaged, "the loan amount must be positive");
        const auto header = image_.read(kHeaderRecord);
        const auto summary = image_.read(kSummaryRecord);
        if (!header || !summary) fail(RecomputeStatus::NotALoanFile, "the file has no loan header or summary");
        h_ = LoanHeader::decode(*header);
        s_ = LoanSummary::decode(*summary);
        if (h_.kind().isReverse() || in_.loanKind.isReverse())
            fail(RecomputeStatus::Damaged, "a reverse mortgage has no schedule to recompute");
        N_ = s_.PaymentCount;
        T_ = s_.TermPayments;
        if (N_ < 1) fail(RecomputeStatus::Damaged, "the summary counts no payments");
        // The image must reach at least the record of payment N_; for N = 360 that is
        // rowRecord(360).
        if (image_.recordCount() < rowRecord(N_))
            fail(RecomputeStatus::Damaged, "the file holds fewer payments than its summary counts");
        if (T_ < 1) fail(RecomputeStatus::Damaged, "the summary gives no term in payments");
    }

    // The schedule ends at a balance of zero or below, or at a balance within the payoff threshold
    // of L_ that this row's payment covers.
    bool paidOff(Currency remaining, Currency payment) const {
        return remaining <= Currency() || (withinPayoffThreshold(remaining, L_) && payment >= remaining);
    }

    void mainPass() {
        B_ = L_;
        for (long n = 1; n <= N_; ++n) {
            row_ = static_cast<int>(n);
            ScheduleRow r = readRow(n);
            // An adjustable loan resets P_ at rows 1, 13, 25 and so on, from the running balance,
            // that row's rate and the payments left; row 13 has T_ - 12 left. When
            // yearStartPayment gives nothing, P_ keeps its earlier value.
            if (adjustable_ && (n - 1) % 12 == 0) {
                const long k = (n - 1) / 12;
                if (auto pay = yearStartPayment(B_, r.Rate, static_cast<int>(T_ - 12 * k))) P_ = *pay;
            }
            // Only a row flagged automatic and not manual takes the current P_; any other row
            // keeps its stored payment.
            if (r.AutoPayment == 1 && r.ManualPayment == 0) r.Payment = P_;
            r.YearNo = yearOf(n);
            r.Interest = interestInCents(B_.toDouble(), r.Rate, p_);
            I_ += r.Interest;
            // When the balance is below the payment, the principal is the whole balance; otherwise
            // it is the payment minus the interest.
            r.Principal = B_ >= r.Payment ? r.Payment - r.Interest : B_;
            r.RemainingPrincipal = B_ - r.Principal - r.ExtraPayment;
            B_ = r.RemainingPrincipal;
            if (paidOff(r.RemainingPrincipal, r.Payment)) {
                // The extra payment absorbs what is left: a remaining balance of -12.00 with an
                // extra of 50.00 gives an extra of 38.00, and std::max keeps it from going below
                // zero.
                r.ExtraPayment = std::max(Currency(), r.ExtraPayment + r.RemainingPrincipal);
                r.RemainingPrincipal = Currency();
                E_ += r.ExtraPayment;
                writeRow(n, r);
                // Rows after this one are cut later through compact_.
                N_ = n;
                compact_ = true;
                return;
            }
            E_ += r.ExtraPayment;
            writeRow(n, r);
        }
        // Runs only when every stored row ran without a payoff and fewer rows than the term exist.
        if (N_ < T_) extend();
    }

    std::int16_t yearOf(long n) const { return static_cast<std::int16_t>(yearOfPayment(n, p_)); }

    DateValue dateAfter(DateValue start, long periods) const {
        // Monthly loans add calendar months. Biweekly loans add 14 days per period, so 3 periods
        // are 42 days.
        const auto date = p_ == 12 ? addMonths(start, static_cast<int>(periods)) : addDays(start, static_cast<int>(14 * periods));
        if (!date) fail(RecomputeStatus::OutOfRange, "payment dates run past the year 9999");
        return *date;
    }

    // The shortened schedule ends with a balance: rows are appended until it is paid, at the
    // latest with payment T.
    void extend() {
        // Every appended row uses the last stored row's rate and payment. Its date counts from
        // that row, so row N+k falls k periods after it.
        const ScheduleRow last = readRow(N_);
        const float R = last.Rate;
        const Currency Q = last.Payment;
        const DateValue D = last.PayDate;
        B_ = last.RemainingPrincipal;
        ScheduleRow prev = last;
        const long first = N_;
        for (long n = N_ + 1;; ++n) {
            row_ = static_cast<int>(n);
            ScheduleRow r = appendedRow(prev, n, R, D, n - first);
            if (adjustable_ && (n - 1) % 12 == 0) {
                // The payments left here are T_ - (n - 1), counted from the row being added.
                if (auto pay = yearStartPayment(B_, R, static_cast<int>(T_ - (n - 1)))) P_ = *pay;
            }
            r.Payment = adjustable_ ? P_ : Q;
            r.Interest = interestHeldInCurrency(B_.toDouble(), R, p_);
            I_ += r.Interest;
            r.Principal = B_ >= r.Payment ? r.Payment - r.Interest : B_;
            const Currency after = B_ - r.Principal;
            r.RemainingPrincipal = writtenAsZero(after, r.Payment) ? Currency() : after;
            writeRow(n, r);
            ++appended_;
            prev = r;
            // Appending ends when the balance is written as zero or the term's last payment is
            // reached.
            if (r.RemainingPrincipal == Currency() || n >= T_) {
                N_ = n;
                return;
            }
            // A balance below the payment means one more payment clears it, so the tail is
            // finished by the fixed or the adjustable routine.
            const bool finalPayment = after <= B_ && after < r.Payment;
            B_ = after;
            if (finalPayment) {
                if (adjustable_)
                    finalAdjustablePayments(prev, n, R, D, first);
                else
                    finalPayment1(prev, n, R, Q, D, first);
                return;
            }
        }
    }

    // A positive balance within the payoff threshold of L_ that the payment covers is stored as
    // zero.
    bool writtenAsZero(Currency balance, Currency payment) const {
        return balance > Currency() && withinPayoffThreshold(balance, L_) && payment >= balance;
    }

    // Copies the previous row and resets the fields each appended row starts fresh: number, year,
    // date, rate, the payment flags, and the extra and escrow amounts.
    ScheduleRow appendedRow(const ScheduleRow& prev, long n, float R, DateValue D, long k) const {
        ScheduleRow r = prev;
        r.YearNo = yearOf(n);
        r.PayNo = static_cast<std::int16_t>(n);
        r.PayDate = dateAfter(D, k);
        r.Rate = R;
        r.AutoPayment = h_.kind().isAdjustable() ? 1 : 0;
        r.ManualPayment = 0;
        r.ExtraPayment = Currency();
        r.EscrowPayment = Currency();
        r.BankPaidEscrow = Currency();
        return r;
    }

    // One last row pays what is left (loans other than adjustable).
    void finalPayment1(const ScheduleRow& prev, long n, float R, Currency Q, DateValue D, long first) {
        // Row n + 1; the principal is the whole balance when that is less than the payment Q.
        const long m = n + 1;
        row_ = static_cast<int>(m);
        ScheduleRow r = appendedRow(prev, m, R, D, m - first);
        r.Payment = Q;
        r.Interest = interestInCents(B_.toDouble(), R, p_);
        r.Principal = B_ < Q ? B_ : Q - r.Interest;
        const Currency after = B_ - r.Principal;
        r.RemainingPrincipal = writtenAsZero(after, r.Payment) ? Currency() : after;
        I_ += r.Interest;
        writeRow(m, r);
        ++appended_;
        N_ = m;
    }

    // The adjustable loan's last rows up to payment T. A payment that would carry the balance past
    // zero before payment T pays just the balance and ends the schedule there.
    void finalAdjustablePayments(const ScheduleRow& prev, long n, float R, DateValue D, long first) {
        // n % 12 == 0 means the next row starts a year, so P_ is reset for the T_ - n payments
        // left.
        if (n % 12 == 0) {
            const int left = static_cast<int>(T_ - n);
            if (auto a = Currency::tryFromDouble(annuityPaymentSingleGrowth(B_.toDouble(), R, left))) P_ = *a;
        }
        ScheduleRow before = prev;
        for (long m = n + 1; m <= T_; ++m) {
            row_ = static_cast<int>(m);
            ScheduleRow r = appendedRow(before, m, R, D, m - first);
            r.Payment = P_;
            r.Interest = interestInCents(B_.toDouble(), R, p_);
            I_ += r.Interest;
            r.Principal = P_ - r.Interest;
            bool last = m == T_;
            // Before the term's last row, a principal larger than the balance is cut to the
            // balance, and that row ends the schedule.
            if (!last && B_ < r.Principal) {
                r.Principal = B_;
                last = true;
            }
            r.RemainingPrincipal = B_ - r.Principal;
            B_ = r.RemainingPrincipal;
            // Only the final row rounds a balance within the threshold down to zero.
            if (last && withinPayoffThreshold(r.RemainingPrincipal, L_)) r.RemainingPrincipal = Currency();
            writeRow(m, r);
            ++appended_;
            before = r;
            if (last) {
                N_ = m;
                break;
            }
        }
        // Set even when the tail reaches T_, so the file is always cut to N rows afterwards.
        compact_ = true;
    }

    void summarize() {
        const ScheduleRow last = readRow(N_);
        s_.PaymentCount = static_cast<std::int16_t>(N_);
        s_.PayoffYear = yearOf(N_);
        s_.LastCalendarYear = static_cast<std::int16_t>(calendarYear(last.PayDate));
        s_.PayoffDate = last.PayDate;
        s_.FinalBalance = last.RemainingPrincipal;
        s_.TotalInterest = I_;
        // The total payment is the recomputed interest plus the opening balance L_.
        s_.TotalPayment = I_ + L_;
        s_.TermReduction = static_cast<std::int16_t>(T_ - N_);
        // Uses the BaseTotalPayment already stored in the summary; for an adjustable loan
        // comparisonSchedule replaces it.
        s_.InterestSaved = s_.BaseTotalPayment - s_.TotalPayment;
        if (isNegligibleSaving(s_.InterestSaved, L_)) s_.InterestSaved = Currency();
        // The early principal is the extra payments plus the summary's PaymentIncrease.
        s_.EarlyPrincipal = E_ + Currency::fromDouble(static_cast<double>(s_.PaymentIncrease));
    }

    // The adjustable loan's schedule with the same rates and no extra or hand-entered payments.
    void comparisonSchedule() {
        s_.RateChanged = 1;
        Currency b = L_;
        Currency bi;
        Currency q;
        float lastRate = 0;
        // The comparison always uses 12 periods a year, and its payment is reset at each year
        // start. It follows the stored rows' rates until a row is paid off.
        for (long n = 1; n <= N_; ++n) {
            row_ = static_cast<int>(n);
            const ScheduleRow r = readRow(n);
            if ((n - 1) % 12 == 0) {
                if (auto pay = comparisonPayment(b, r.Rate, static_cast<int>(T_ - (n - 1)))) q = *pay;
            }
            const Currency i = interestInCents(b.toDouble(), r.Rate, 12);
            bi += i;
            b -= q - i;
            lastRate = r.Rate;
            if (r.RemainingPrincipal < Currency() || withinPayoffThreshold(r.RemainingPrincipal, L_)) break;
        }
        // The remaining payments up to the term use the last rate reached.
        for (long n = N_ + 1; n <= T_; ++n) {
            const Currency i = interestInCents(b.toDouble(), lastRate, 12);
            bi += i;
            b -= q - i;
        }
        s_.BaseInterest = bi;
        s_.BaseTotalPayment = bi + L_;
        s_.InterestSaved = s_.BaseTotalPayment - s_.TotalPayment;
        if (isNegligibleSaving(s_.InterestSaved, L_)) s_.InterestSaved = Currency();
    }

    RecordImage& image_;
    const RecomputeInputs& in_;
    const Currency L_;
    const int p_;
    const bool adjustable_;
    LoanHeader h_;
    LoanSummary s_;
    long N_ = 0;
    long T_ = 0;
    Currency B_, I_, E_, P_;
    bool compact_ = false;
    int appended_ = 0;
    int row_ = 0;
};

}  // namespace

// If yearOfPayment gives 30 years for 360 monthly payments, this gives 12 * 30 - 12 = 348.
int scrollMaxFor(int paymentCount, int paymentsPerYear) {
    const int years = static_cast<int>(yearOfPayment(paymentCount, paymentsPerYear));
    return paymentsPerYear * years - 12;
}

int enabledYearButtonsFor(int paymentCount, int paymentsPerYear) {
    const int years = static_cast<int>(yearOfPayment(paymentCount, paymentsPerYear));
    // At most 30 year buttons are enabled, and a count below zero gives 0.
    return std::clamp(years, 0, 30);
}

// On failure the result keeps its zero counts and carries only the status and message; the image
// may be partly rewritten.
RecomputeResult recomputeSchedule(RecordImage& image, const RecomputeInputs& inputs) {
    Recomputation work(image, inputs);
    RecomputeResult result;
    try {
        return work.run();
    } catch (const Failure& f) {
        result.status = f.status;
        result.error = f.message;
    } catch (const CurrencyOverflow&) {
        result.status = RecomputeStatus::OutOfRange;
        result.error = "an amount or rate of payment " + std::to_string(work.currentRow()) +
                       " is outside the money range";
    }
    return result;
}

RecomputeResult recomputeWorkingFile(const std::string& workingFilePath, const RecomputeInputs& inputs) {
    RecomputeResult result;
    auto bytes = readWholeFile(workingFilePath, kMaxLoanFileBytes);
    if (!bytes) {
        result.status = RecomputeStatus::NoFile;
        result.error = "cannot read the working file " + workingFilePath;
        return result;
    }
    RecordImage image(std::move(*bytes));
    result = recomputeSchedule(image, inputs);
    // On failure nothing is written, so the working file stays as it was.
    if (!result.ok()) return result;
    // The stale copy is removed from the working file's directory only when the schedule was cut
    // down.
    if (result.compacted) removeStaleCompactionCopy(std::filesystem::path(workingFilePath).parent_path().string());
    if (!writeFileAtomically(workingFilePath, image.bytes(), Durability::Scratch)) {
        result.status = RecomputeStatus::WriteFailed;
        result.error = "cannot write the working file " + workingFilePath;
    }
    return result;
}

}  // namespace vh
