// Save and Save As: the working file copied to the loan file through a temporary file and a
// rename; a save that fails says so and leaves the loan unsaved.

#include <QFileInfo>

#include "common/file_ops.h"
#include "formats/loan_file_save.h"
#include "formats/loan_records.h"
#include "formats/working_files.h"
#include "ui/base/app_state.h"
#include "ui/main/loan_file_dialog.h"
#include "ui/main/loan_panel.h"
#include "ui/main/mdi_form.h"
#include "ui/platform/platform.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

bool MDIForm1::Save1() {
    const SaveOutcome outcome = saveLoan(false);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NothingLoaded;
}

void MDIForm1::Saveas() { saveLoan(true); }

MDIForm1::SaveOutcome MDIForm1::saveLoan(bool saveAs) {
    if (!loanLoaded()) return SaveOutcome::NothingLoaded;
    closeChartWindows();
    QString target = panel_->fileName();
    if (saveAs || target.isEmpty()) {
        target = platform_.files.saveFileName(kSaveTitle, kLoanFileFilter, kLoanFileExtension,
                                              saveAs ? panel_->fileName() : QString());
        if (target.isEmpty()) return SaveOutcome::Cancelled;
    }
    MonthDisplay* table = table_;
    const bool reverse = !saveAs && panel_->loanTypeText() == "Reverse Mortgage";
    const bool unsaved = table && table->hasUnsavedChanges() && !reverse;
    if (unsaved && table->updatePending()) table->cmdUpdate_Click();
    // The program's own files go at exit: a loan saved onto one of them would go with them.
    const QString folder = QFileInfo(state_.programFolder).canonicalFilePath();
    const bool ownFile = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath() == folder &&
                         (QFileInfo(target).fileName() == kWorkingFileName || QFileInfo(target).fileName() == kUndoCopyName);
    if (ownFile || !saveLoanFile(state_.WorkingFilePath.toStdString(), target.toStdString())) {
        platform_.messages.warning("The loan could not be saved to '" + target + "'.\nThat file keeps what it held before.",
                                   kProductName);
        return SaveOutcome::Failed;
    }
    if (table && (unsaved || reverse)) table->markSaved();
    dialogFileName_ = target;
    panel_->setFileName(target);
    return SaveOutcome::Saved;
}

}  // namespace vh::ui
