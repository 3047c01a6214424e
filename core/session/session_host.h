#pragma once
// What the loan session needs from the program around it: answers from the user, and windows
// that show what it did. The desktop program implements both with its dialogs and windows; the
// session's tests with a script.

#include <optional>
#include <string>

#include "core/engine/recompute.h"
#include "core/formats/loan_records.h"

namespace vh {

struct ConvertedLoan;

// What a loaded loan file shows in the main window.
struct LoadedLoan {
    std::string description;  // record 2, trimmed
    std::optional<LoanHeader> header;
    std::optional<LoanSummary> summary;
};

enum class Reply { Yes, No, Cancel };

class SessionQuestions {
public:
    virtual ~SessionQuestions() = default;
    // Yes, No and Cancel with the question icon (the save prompt).
    virtual Reply askYesNoCancel(const std::string& question) = 0;
    // The loan file dialogs; an empty name when the user cancelled.
    virtual std::string openFileName(const std::string& proposed) = 0;
    virtual std::string saveFileName(const std::string& proposed) = 0;
    // A message box with an OK button; `warning` adds the exclamation icon.
    virtual void message(const std::string& text) = 0;
    virtual void warning(const std::string& text) = 0;
};

class SessionView {
public:
    virtual ~SessionView() = default;
    // What the loan panel shows: its kind stands when a loan file names none of the four, and
    // the term unit is the old-format conversion's default.
    virtual LoanKind panelLoanKind() const = 0;
    virtual TermUnit panelTermUnit() const = 0;
    // Both chart windows go (they show a schedule that is about to change or be saved).
    virtual void closeCharts() = 0;
    // The charts and the year table go: the loan they show is being replaced or put away.
    virtual void closeLoanWindows() = 0;
    // The loan panel locked while a loan is shown, editable (with New Loan Calculation) when not.
    virtual void lockPanel(bool locked) = 0;
    // The year buttons follow whether a loan is loaded.
    virtual void loadedChanged() = 0;
    // New: every field of the loan panel back to its empty start.
    virtual void resetPanel() = 0;
    // The loan's file name changed; the recent list has been written already.
    virtual void fileNameChanged() = 0;
    // The unsaved or pending-update state changed.
    virtual void editStateChanged() = 0;
    // A loan file was loaded into the working file: its description, terms and today's year.
    virtual void showLoadedLoan(const LoadedLoan& loan) = 0;
    // An old text file was converted and is the working file now.
    virtual void showConvertedLoan(const ConvertedLoan& loan) = 0;
    // An Update went through: the table, its totals and the year buttons show its result.
    virtual void showUpdate(const RecomputeResult& result) = 0;
    // An Update could not be done; the edits stay pending and the working file as it was.
    virtual void updateRefused(const std::string& error) = 0;
    // A save took the loan's changes: the table returns to Financial Year, Undo is off.
    virtual void showSaved() = 0;
};

}  // namespace vh
