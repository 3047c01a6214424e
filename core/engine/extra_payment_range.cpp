/*
 * Turns the extra-payment dialog's choices into a range of payment numbers and writes one rounded
 * amount into ExtraPayment of each row in that range. Input problems return a Focus outcome naming
 * the field to correct. Unreadable or unwritable files and bad payment numbers return Failed with
 * a message. The undo snapshot is taken once the amount parses, before the working file is opened.
 */
#include "core/engine/extra_payment_range.h"

#include <optional>

#include "core/common/date.h"
#include "core/common/loan_arithmetic.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/engine/row_edits.h"
#include "core/engine/undo.h"

namespace vh {

namespace {

// False when the serial has no civil date, so such rows never match a month.
bool sameMonth(DateValue a, const CivilDate& month) {
    const auto c = civilFromSerial(a);
    return c && c->year == month.year && c->month == month.month;
}

ExtraPaymentRangeResult failed(std::string why) {
    ExtraPaymentRangeResult r;
    r.outcome = ExtraPaymentOutcome::Failed;
    r.error = std::move(why);
    return r;
}

ExtraPaymentRangeResult focus(ExtraPaymentOutcome outcome) {
    ExtraPaymentRangeResult r;
    r.outcome = outcome;
    return r;
}

}  // namespace

ExtraPaymentRangeResult writeExtraPaymentRange(const std::string& workingFile, const ExtraPaymentRequest& request,
                                               bool changesPending, const std::string& undoCopy) {
    // A blank amount ends here, before any snapshot or file access.
    if (isBlank(request.amountText)) return focus(ExtraPaymentOutcome::NothingToDo);
    // The amount as the money format rounds the number typed (so 100.00495 gives 100.00).
    const auto number = parseNumber(request.amountText);
    const auto amount = number ? roundToCents(*number) : std::nullopt;
    if (!amount) return focus(ExtraPaymentOutcome::FocusAmount);
    snapshotBeforeAmortizationEdit(workingFile, undoCopy, changesPending);

    WorkingRows rows;
    if (auto s = rows.open(workingFile); s != EditStatus::Done) return failed(describeEdit(s));
    const int p = request.paymentsPerYear;
    if (p < 1) return failed("payments per year must be positive");
    const long count = rows.paymentCount();
    long first = 0;
    long last = 0;
    switch (request.range) {
        case ExtraPaymentRange::ThisYear:
            // With p 12 and shownYear 3 this gives payments 25 to 36. A range running past the
            // schedule is cut short by the write loop, not rejected.
            first = static_cast<long>(p) * (request.shownYear - 1) + 1;
            last = first + p - 1;
            break;
        case ExtraPaymentRange::FromTo: {
            const auto from = parseMonth(request.fromText);
            if (!from) return focus(ExtraPaymentOutcome::FocusFromDate);
            const auto to = parseMonth(request.toText);
            if (!to) return focus(ExtraPaymentOutcome::FocusToDate);
            // The scan stops at the first row in the to month. At that point first holds the
            // latest row in the from month seen before it. A to month reached before any
            // from-month row leaves first at 0.
            for (long n = 1; n <= count; ++n) {
                const auto row = rows.row(n);
                if (!row) break;
                if (sameMonth(row->PayDate, *from)) first = n;
                if (sameMonth(row->PayDate, *to)) {
                    last = n;
                    break;
                }
            }
            // A month that is not found sends focus to the from date, even when only the to month
            // is missing.
            if (first == 0 || last == 0) return focus(ExtraPaymentOutcome::FocusFromDate);
            break;
        }
        case ExtraPaymentRange::FromToEnd: {
            const auto from = parseMonth(request.fromText);
            if (!from) return focus(ExtraPaymentOutcome::FocusFromToEndDate);
            for (long n = 1; n <= count && first == 0; ++n) {
                const auto row = rows.row(n);
                if (!row) break;
                if (sameMonth(row->PayDate, *from)) first = n;
            }
            if (first == 0) return focus(ExtraPaymentOutcome::FocusFromToEndDate);
            last = count;
            break;
        }
        case ExtraPaymentRange::EntireLoan:
            first = 1;
            last = count;
            break;
        case ExtraPaymentRange::Payments:
            first = request.firstPayment;
            last = request.lastPayment;
            if (first < 1 || last < first || last > count)
                return failed("payments " + std::to_string(first) + " to " + std::to_string(last) +
                              " are not within the schedule's 1 to " + std::to_string(count));
            break;
    }

    ExtraPaymentRangeResult result;
    result.firstPayment = static_cast<int>(first);
    result.lastPayment = static_cast<int>(last);
    const Currency value = *amount;
    // Writing stops at the first missing row or the first row whose YearNo differs from
    // yearOfPayment(n, p). Rows written before that point are still saved and counted in
    // rowsWritten. firstPayment and lastPayment report the whole range found.
    for (long n = std::max(first, 1L); n <= last && n <= count; ++n) {
        auto row = rows.row(n);
        if (!row || row->YearNo != yearOfPayment(n, p)) break;
        row->ExtraPayment = value;
        if (!rows.put(n, *row)) return failed(describeEdit(EditStatus::WriteFailed));
        ++result.rowsWritten;
    }
    if (rows.save() != EditStatus::Done) return failed(describeEdit(EditStatus::WriteFailed));
    return result;
}

}  // namespace vh
