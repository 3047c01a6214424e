#pragma once
// Update: the whole schedule recomputed from the rates, payments and extra
// payments stored in its rows, the early payoff and the extension of a shortened schedule, the
// adjustable loan's yearly payment and comparison schedule, and the summary.

#include <string>

#include "core/common/currency.h"
#include "core/common/record_file.h"
#include "core/engine/entire_loan_labels.h"
#include "core/formats/loan_records.h"

namespace vh {

// The program-wide values the recomputation depends on.
struct RecomputeInputs {
    LoanKind loanKind = LoanType::FixedRate;  // the loan panel's; only an adjustable loan changes the algorithm
    Currency currentLoanAmount;  // CurrentLoanAmount: the opening balance and the divisor of the thresholds
    int paymentsPerYear = 12;    // PaymentsPerYear: 12, or 26 for a biweekly loan
};

enum class RecomputeStatus {
    Done,
    NoFile,          // the working file cannot be read
    NotALoanFile,    // header or summary missing
    Damaged,         // counts the file cannot hold, a reverse mortgage, unusable inputs
    OutOfRange,      // an amount, rate or date in the rows leaves the money or date range
    WriteFailed,     // the working file could not be replaced (it is unchanged)
};

// What the year table and the main window show after the recomputation.
struct RecomputeResult {
    RecomputeStatus status = RecomputeStatus::Done;
    std::string error;           // one line, when status is not Done
    int paymentCount = 0;        // N afterwards
    int enabledYearButtons = 0;  // YearButton(0) .. YearButton(this - 1) enabled, the rest disabled
    int scrollMax = 0;           // VScroll1.Max
    bool compacted = false;      // the file was cut down to N rows
    int appendedRows = 0;        // rows added by an extension
    EntireLoanLabels labels;     // lblInterestPayment, lblTotalPayment, lblInterestSaved, lblTermReduction
    LoanSummary summary;         // record 7 as written
    bool ok() const { return status == RecomputeStatus::Done; }
};

// Recomputes the loan held in `image`. On failure the image may be partly rewritten and must
// not be stored.
RecomputeResult recomputeSchedule(RecordImage& image, const RecomputeInputs& inputs);

// Update on the working file: reads it, recomputes, and replaces it whole (through a temporary
// file and a rename), so there is always a complete working file. A handle kept open on the old
// file must be reopened afterwards. A stale "tempDeleteData._dh" beside it is removed.
RecomputeResult recomputeWorkingFile(const std::string& workingFilePath, const RecomputeInputs& inputs);

// The scroll maximum and the number of enabled year buttons for N payments.
int scrollMaxFor(int paymentCount, int paymentsPerYear);
int enabledYearButtonsFor(int paymentCount, int paymentsPerYear);

}  // namespace vh
