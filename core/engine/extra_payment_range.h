#pragma once
// The OK of the extra-payment dialog (the design's ApplyExtraPaymentRange): one extra payment written to a
// range of payments. The caller runs Update afterwards.

#include <string>

#include "core/engine/working_rows.h"

namespace vh {

enum class ExtraPaymentRange {
    ThisYear,    // optThisYear: the shown financial year
    FromTo,      // optFromTo: from the month of fromText to the month of toText
    FromToEnd,   // optFromToEnd: from the month of fromText to the last payment
    EntireLoan,  // optEntireLoan
    Payments,    // payments firstPayment to lastPayment by number (command line)
};

struct ExtraPaymentRequest {
    std::string amountText;  // txtExtraPay
    ExtraPaymentRange range = ExtraPaymentRange::ThisYear;
    std::string fromText;    // txtFromToDate1, or txtFromToEndDate
    std::string toText;      // txtFromToDate2
    int shownYear = 1;       // ShownYear
    int paymentsPerYear = 12;
    int firstPayment = 0;    // Payments only
    int lastPayment = 0;
};

enum class ExtraPaymentOutcome {
    Applied,
    NothingToDo,      // empty amount: the dialog closes, nothing written
    FocusAmount,      // the amount does not read as a number
    FocusFromDate,    // txtFromToDate1: no date, or no usable range from it
    FocusToDate,      // txtFromToDate2 does not read as a date
    FocusFromToEndDate,  // txtFromToEndDate: no date, or no payment in its month
    Failed,           // the working file cannot be read or written, or a payment range outside the schedule
};

struct ExtraPaymentRangeResult {
    ExtraPaymentOutcome outcome = ExtraPaymentOutcome::Applied;
    std::string error;     // for Failed
    int firstPayment = 0;  // the range found
    int lastPayment = 0;
    int rowsWritten = 0;
};

// Takes the undo snapshot into `undoCopy` first when no changes are pending.
ExtraPaymentRangeResult writeExtraPaymentRange(const std::string& workingFile, const ExtraPaymentRequest& request,
                                               bool changesPending, const std::string& undoCopy);

}  // namespace vh
