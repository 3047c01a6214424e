#pragma once
// The loaded loan and every file command on it: the working file and its undo copy, the loan's
// file name and recent list, the unsaved and pending-Update state; New Loan Calculation's file
// steps, New, Open, recent open, Save, Save As, Close File, start-up's reopen and Exit. Questions
// go to the user and results to the windows through the session's host (session_host.h); the
// windows decide nothing about files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/engine/generation.h"
#include "core/engine/recompute.h"
#include "core/engine/undo.h"
#include "core/formats/loan_records.h"
#include "core/session/session_host.h"

namespace vh {


enum class SaveOutcome { Saved, NothingLoaded, Cancelled, Failed };

class LoanSession {
public:
    explicit LoanSession(std::string programFolder = {});

    // The host answers the session's questions and shows its results; until attached, every
    // question is answered Cancel (or an empty name) and nothing is shown.
    void attach(SessionQuestions& questions, SessionView& view);

    void setProgramFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& programFolder() const { return folder_; }
    std::string configurationFile() const;

    // A loan is loaded while it has at least one financial year to show (YearButton(0) enabled).
    bool loaded() const { return loanYears_ > 0; }
    // The loan's financial years (the year buttons enabled for them), 0 when none is loaded.
    int loanYears() const { return loanYears_; }
    void setLoanYears(int years);

    const std::string& workingFilePath() const { return workingFile_; }
    const std::string& undoCopyPath() const { return undoCopy_; }
    // lblLoanFileName: the loan's file, empty for a loan never saved.
    const std::string& fileName() const { return fileName_; }
    // The loan file dialog's name: the last name chosen.
    const std::string& dialogFileName() const { return dialogFileName_; }
    const std::string& loanTypeText() const { return loanType_; }
    int paymentsPerYear() const { return paymentsPerYear_; }
    Currency loanAmount() const { return loanAmount_; }
    DateValue startDate() const { return startDate_; }
    // The start date as the loan panel's start field sets it while a loan is typed.
    void setStartDate(DateValue date) { startDate_ = date; }
    // The header of the loaded loan as the year table reads it on opening.
    void takeLoanValues(const LoanHeader& header);

    // cmdSave: changes not in the loan's file (always so for a loan that has none).
    bool unsaved() const { return unsaved_; }
    // cmdUpdate: amortization edits waiting for Update.
    bool updatePending() const { return updatePending_; }
    // The year table's edits: escrow and dates (unsaved only), amortization (also pending).
    void markUnsaved();
    void markAmortizationEdited();

    // New Loan Calculation: the computed loan replaces the working file and is loaded.
    GenerationOutcome newLoanCalculation(const LoanInputs& inputs, DateValue today);
    // The File menu.
    void newLoan();
    void open();
    void openRecent(const std::string& path);
    // A file named from outside (a second start of the program): File > Open without its dialog.
    void openFile(const std::string& path);
    SaveOutcome save();
    SaveOutcome saveAs();
    // The year table's Close File: the loan put away after the save prompt; false when cancelled.
    bool closeLoan();
    // Start-up: the loan file named on the command line, else the last one, reopened.
    void start(const std::string& commandLinePath);
    // Exit (CloseVardenholt): the save prompt, the working files removed and the configuration's
    // first record written with the window's edges in twips. False when the user cancelled.
    bool exitProgram(std::int16_t leftTwips, std::int16_t topTwips);
    // The working file and undo copy deleted when they are the program's own.
    void removeWorkingFiles();

    // Update on the working file. A failure is told to the user, starting with `refusal` when
    // a command could not go on because of it, and leaves the edits pending.
    RecomputeResult update(std::string_view refusal = {});
    // The pending Update that a command needs before it reads or copies the schedule; false
    // (told to the user) when it failed.
    bool applyPendingUpdate(std::string_view refusal);
    // The year table's Undo.
    UndoResult undo();

    // The save prompt's question for the current file name.
    std::string savePrompt() const;

private:
    struct PromptRule {
        bool askWhenNameless = false;    // a loan without a file name counts as unsaved
        bool dialogCancelStops = false;  // a save cancelled in its dialog stops the command
        bool noForgetsName = false;      // No empties the file name
    };
    // The one save-prompt rule: true when the command goes on.
    bool settleUnsavedChanges(const PromptRule& rule);
    SaveOutcome saveTo(bool saveAs);
    // A chosen file checked (or converted) first; the working file is replaced only when that
    // succeeded, and a file that does not open leaves the loan that was open as it was.
    void load(const std::string& path);
    // The loan's windows closed and the working file and undo copy replaced by `records`; false
    // (told to the user) when they could not be written.
    bool replaceWorkingFile(const std::vector<std::uint8_t>& records);
    void keepShownLoan();
    void showLoaded(const LoadedLoan& loan);
    void convertOldFile(const std::string& path);
    void setFileName(const std::string& path);
    void setEditState(bool unsaved, bool pending);
    RecomputeInputs recomputeInputs() const;

    SessionQuestions* questions_ = nullptr;
    SessionView* view_ = nullptr;
    std::string folder_;
    std::string workingFile_;
    std::string undoCopy_;
    std::string fileName_;
    std::string dialogFileName_;
    std::string loanType_ = "Fixed Rate";
    int paymentsPerYear_ = 12;
    Currency loanAmount_;
    DateValue startDate_ = 0;
    int loanYears_ = 0;
    bool unsaved_ = false;
    bool updatePending_ = false;
};

}  // namespace vh
