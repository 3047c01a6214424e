#pragma once
// The undo copy of the year table: the snapshot taken at the first amortization edit after an
// Update, and Undo, which puts it back over the working file.

#include <string>

#include "core/common/currency.h"
#include "core/engine/entire_loan_labels.h"
#include "core/formats/loan_records.h"

namespace vh {

// TakeUndoSnapshot: the working file copied byte for byte over the undo copy (atomically).
bool TakeUndoSnapshot(const std::string& workingFile, const std::string& undoCopy);

// An amortization edit begins: the snapshot is taken only when no changes are pending, so that
// Undo returns to the schedule of the last Update. False when a snapshot was due and failed.
bool snapshotBeforeAmortizationEdit(const std::string& workingFile, const std::string& undoCopy,
                                    bool changesPending);

struct UndoResult {
    bool ok = false;
    std::string error;
    EntireLoanLabels labels;
    int enabledYearButtons = 0;  // YearButton(0) .. YearButton(this - 1)
    int scrollMax = 0;           // from the restored PaymentCount
    LoanSummary summary;
};

// Undo (cmdUndo): the undo copy replaces the working file (atomically); the labels are those of
// its LoanSummary. The working file is untouched when the copy cannot be read or is no loan file.
// A handle kept open on the working file must be reopened afterwards.
UndoResult undoEdits(const std::string& workingFile, const std::string& undoCopy, LoanKind kind,
                     Currency loanAmount, int paymentsPerYear);

}  // namespace vh
