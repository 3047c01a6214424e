// New, Open and the recent files: the save prompt, loading a loan file into the working file,
// and handing a file that is no loan file to the old-format conversion.

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/file_ops.h"
#include "common/record_file.h"
#include "formats/config_file.h"
#include "formats/loan_file_save.h"
#include "formats/loan_records.h"
#include "session/old_format_conversion.h"
#include "formats/working_files.h"
#include "ui/base/app_state.h"
#include "ui/main/loan_file_dialog.h"
#include "ui/main/loan_panel.h"
#include "ui/main/mdi_form.h"
#include "ui/main/year_buttons.h"
#include "ui/platform/platform.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

// Drives the main window's loan file commands. New, Open and a recent file first offer to save
// unsaved table changes, then close the charts and the year table. loadFile copies the chosen file
// into the program folder's working file and checks its signature. A file that passes is shown
// from that copy, with an undo copy beside it; any other file goes by its original path to the
// old-format import. The recent-file menu entries are filled from the configuration file.
Answer MDIForm1::askToSave() {
    const QString name = panel_->fileName();
    const QString text = name.isEmpty() ? QString("Save Changes?") : "Save Changes to '" + name + "'?";
    return platform_.messages.askYesNoCancel(text, kProductName);
}

void MDIForm1::unloadTable() {
    // deleteLater defers the deletion to the event loop, and both pointers are cleared at once so
    // nothing reaches the table meanwhile.
    if (tableWindow_) {
        tableWindow_->hide();
        mdi_->removeSubWindow(tableWindow_);
        tableWindow_->deleteLater();
    }
    table_ = nullptr;
    tableWindow_ = nullptr;
}

void MDIForm1::NewLoan() {
    if (loanLoaded()) {
        // Only a table with unsaved changes prompts; Cancel, or a save that ends other than Saved,
        // leaves the current loan as it is.
        if (table_ && table_->hasUnsavedChanges()) {
            const Answer a = askToSave();
            if (a == Answer::Cancel) return;
            if (a == Answer::Yes && saveLoan(false) != SaveOutcome::Saved) return;
        }
        closeChartWindows();
        unloadTable();
        // The charts and the table are closed before the working files are removed.
        removeWorkingFiles();
    }
    yearButtons()->disableAll();
    panel_->reset();
    setPanelLocked(false);
}

void MDIForm1::Open1() {
    if (loanLoaded()) {
        if (table_ && table_->hasUnsavedChanges()) {
            const Answer a = askToSave();
            // Here only a failed save stops the open; any other save outcome goes on to the
            // dialog.
            if (a == Answer::Cancel) return;
            // A save that failed keeps the loan: the user has been told and decides again.
            if (a == Answer::Yes && saveLoan(false) == SaveOutcome::Failed) return;
        }
        // Once a loan was loaded, the dialog starts with no suggested name.
        dialogFileName_.clear();
    }
    const QString path = platform_.files.openFileName(kOpenTitle, kLoanFileFilter, dialogFileName_);
    // An empty path is a cancelled dialog, and a bare filter pattern is refused as well.
    if (path.isEmpty() || path == "*.vdh" || path == "*.*") return;
    loadFile(path);
}

void MDIForm1::OpenRecent(const QString& path) {
    if (loanLoaded() && table_ && table_->hasUnsavedChanges()) {
        const Answer a = askToSave();
        if (a == Answer::Cancel) return;
        if (a == Answer::Yes && saveLoan(false) == SaveOutcome::Failed) return;
        // Declining to save drops the current file name before the load.
        if (a == Answer::No) panel_->clearFileName();
    }
    loadFile(path);
}

void MDIForm1::loadFile(const QString& path) {
    closeChartWindows();
    unloadTable();
    setPanelLocked(true);
    yearButtons()->disableAll();

    const std::string folder = state_.programFolder.toStdString();
    const QString working = QString::fromStdString(workingFilePath(folder));
    // Read before the old working file goes, in case the chosen file is that very file.
    const auto chosen = readWholeFile(path.toStdString(), kMaxLoanFileBytes);
    // Only a working file that the state already points at is removed, and the new path is
    // recorded before the copy is known to have worked.
    if (state_.WorkingFilePath == working) removeFile(working.toStdString());
    state_.WorkingFilePath = working;
    if (chosen) writeFileAtomically(working.toStdString(), *chosen);  // a failed copy fails the check below
    bool isLoanFile = false;
    QString description;
    {
        RecordFile file;
        if (file.open(working.toStdString(), true)) {
            const auto signature = file.read(kSignatureRecord);
            // A missing signature record is passed as null, and the check decides on it.
            isLoanFile = passesLoanFileCheck(signature ? &*signature : nullptr);
            if (const auto r = file.read(kDescriptionRecord))
                description = QString::fromStdString(trimSpaces(getText(*r, 0, kRecordSize)));
        }
    }
    // A file that fails the check leaves no working file behind.
    if (!isLoanFile) {
        removeFile(working.toStdString());
        state_.WorkingFilePath.clear();
        convertOldFile(path);
        return;
    }
    state_.UndoCopyPath = QString::fromStdString(undoCopyPath(folder));
    // The undo copy is taken from the freshly written working file.
    copyLoanFile(working.toStdString(), state_.UndoCopyPath.toStdString());
    panel_->setDescription(description);
    panel_->setFileName(path);
    dialogFileName_ = path;
    yearButtons()->resetCaptions();
    ShowLoanTerms();
    CurrentYear();
}

void MDIForm1::convertOldFile(const QString& path) {
    const std::string folder = state_.programFolder.toStdString();
    const ConversionResult result = Import0(folder, path.toStdString(), panel_->termUnit());
    // On failure only the import's message is shown; the state keeps no working file.
    if (!result.loan) {
        platform_.messages.message(QString::fromStdString(result.message), kProductName);
        return;
    }
    const ConvertedLoan& loan = *result.loan;
    panel_->setFileName(path);
    dialogFileName_ = path;
    panel_->showConverted(loan);
    // Unlike loadFile, this path sets the loan amount, start date and payments per year in the
    // shared state from the converted loan.
    state_.WorkingFilePath = QString::fromStdString(workingFilePath(folder));
    state_.UndoCopyPath = QString::fromStdString(undoCopyPath(folder));
    state_.CurrentLoanAmount = loan.loanAmount;
    state_.CurrentStartDate = loan.startDate;
    state_.PaymentsPerYear = loan.paymentsPerYear;
    YearButtons* years = yearButtons();
    years->resetCaptions();
    years->enableYears(loan.enabledYearButtons, true);
    CurrentYear();
}

QString MDIForm1::configurationFile() const {
    return QString::fromStdString(configFilePath(state_.programFolder.toStdString()));
}

void MDIForm1::SaveRecentFileName(const QString& fileName) {
    saveRecentFileName(configurationFile().toStdString(), fileName.toStdString());
}

void MDIForm1::RecentOpenedFileName() {
    const Configuration config = readConfiguration(configurationFile().toStdString());
    // Items MRecentFile1 to MRecentFile<kRecentFileCount> take config.recent[0] onward, and a
    // missing action is skipped.
    for (int k = 1; k <= kRecentFileCount; ++k) {
        QAction* item = action(QString("MRecentFile%1").arg(k));
        if (!item) continue;
        const QString entry = QString::fromStdString(config.recent[static_cast<std::size_t>(k - 1)]);
        // '&' is doubled so the menu shows it rather than reading it as a shortcut marker; the raw
        // path stays in the item's data, and empty entries are hidden.
        item->setText(QString(entry).replace('&', "&&"));
        item->setData(entry);
        item->setVisible(!entry.isEmpty());
    }
}

}  // namespace vh::ui
