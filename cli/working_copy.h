#pragma once
// The edit commands work on a copy of FILE in a private program folder and put it back over
// FILE (atomically) only when everything succeeded.

#include <iosfwd>
#include <string>

#include "core/engine/recompute.h"
#include "core/formats/loan_records.h"

namespace vh::cli {

// A private temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class WorkingCopy {
public:
    // Copies FILE in as the working file; UsageError when it is no readable loan file.
    explicit WorkingCopy(const std::string& file);

    const std::string& path() const { return working_; }
    std::string undoPath() const;
    const LoanHeader& header() const { return header_; }
    const LoanSummary& summary() const { return summary_; }
    int paymentsPerYear() const;
    RecomputeInputs inputs() const;

    // Update on the copy; UsageError when the schedule cannot be recomputed.
    RecomputeResult update() const;
    // Replaces FILE with the copy; false when it cannot be written (FILE then stays as it was),
    // `why` then says which step failed and the system's reason.
    bool commit(std::string* why = nullptr) const;

private:
    ScratchFolder folder_;
    std::string file_;
    std::string working_;
    LoanHeader header_;
    LoanSummary summary_;
};

// The figures an edit command prints: payments, total interest and payment, interest saved and
// term reduction, as the year table's "Entire Loan" frame shows them.
void printSummary(const RecomputeResult& result, std::ostream& out);

// Runs `update` and commits; once FILE is in place prints the command's own line `done` (if any)
// and the summary. The exit status of an edit command.
int finishEdit(const WorkingCopy& copy, const std::string& file, const char* command, std::ostream& out,
               std::ostream& err, const std::string& done = {});

// A whole number option within [low, high]; UsageError otherwise.
int intOption(const std::string& name, const std::string& text, int low, int high);

}  // namespace vh::cli
