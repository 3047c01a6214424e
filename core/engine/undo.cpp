/*
 * Keeps and restores the undo copy of the working file. A snapshot is a whole-file copy. undoEdits
 * checks that the copy is a loan file before writing it over the working file. It then derives the
 * labels, year buttons and scroll range from the restored summary.
 */
#include "core/engine/undo.h"

#include "core/common/file_ops.h"
#include "core/common/record_file.h"
#include "core/engine/recompute.h"
#include "core/formats/loan_file_save.h"

namespace vh {

bool TakeUndoSnapshot(const std::string& workingFile, const std::string& undoCopy) {
    return copyFileAtomically(workingFile, undoCopy, Durability::Scratch);
}

bool snapshotBeforeAmortizationEdit(const std::string& workingFile, const std::string& undoCopy,
                                    bool changesPending) {
    // With changes pending, the copy is left alone and the call returns true, so the copy keeps
    // the state from before the first pending edit.
    return changesPending || TakeUndoSnapshot(workingFile, undoCopy);
}

UndoResult undoEdits(const std::string& workingFile, const std::string& undoCopy, LoanKind kind,
                     Currency loanAmount, int paymentsPerYear) {
    UndoResult result;
    // The whole copy is read under the loan-file size limit; it is checked and written as these
    // same bytes.
    auto bytes = readWholeFile(undoCopy, kMaxLoanFileBytes);
    if (!bytes) {
        result.error = "cannot read the undo copy " + undoCopy;
        return result;
    }
    const RecordImage image(*bytes);
    const auto summary = image.read(kSummaryRecord);
    const auto signature = image.read(kSignatureRecord);
    if (!summary || !passesLoanFileCheck(signature ? &*signature : nullptr)) {
        result.error = "the undo copy is not a loan file";
        return result;
    }
    if (!writeFileAtomically(workingFile, *bytes, Durability::Scratch)) {
        result.error = "cannot write the working file " + workingFile;
        return result;
    }
    result.ok = true;
    result.summary = LoanSummary::decode(*summary);
    result.labels = labelsAfterUndo(result.summary, loanAmount, kind);
    // With p < 1 or a negative PaymentCount, the button count and the scroll maximum stay 0.
    if (paymentsPerYear >= 1 && result.summary.PaymentCount >= 0) {
        result.enabledYearButtons = enabledYearButtonsFor(result.summary.PaymentCount, paymentsPerYear);
        result.scrollMax = scrollMaxFor(result.summary.PaymentCount, paymentsPerYear);
    }
    return result;
}

}  // namespace vh
