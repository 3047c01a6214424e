/*
 * Implements the edit workflow. WorkingCopy reads and parses the loan file, keeps its header and
 * summary, and writes the same bytes into a scratch folder as both the working file and the undo
 * copy. update() recomputes the working file, commit() copies it back over the original, and
 * finishEdit runs these two steps in that order. The original is never touched before commit(),
 * and the scratch folder is deleted when the WorkingCopy is destroyed.
 */
#include "cli/working_copy.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <ostream>

#include "cli/args.h"
#include "core/common/file_ops.h"
#include "core/formats/loan_file.h"
#include "core/formats/loan_file_save.h"
#include "core/formats/working_files.h"

namespace vh::cli {

// TMPDIR is read directly, and an empty value falls back to /tmp. If creation fails, WriteError
// names the base folder so the message can point at TMPDIR.
ScratchFolder::ScratchFolder() {
    // TMPDIR as the user set it, without the library's exception for a folder that is missing.
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string base = tmpdir && *tmpdir ? tmpdir : "/tmp";
    std::string pattern = (std::filesystem::path(base) / "vardenholt-cli-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw WriteError("cannot create a temporary folder in " + base + " (set TMPDIR to a writable folder)");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // Removes the folder and everything in it. Errors are collected in ec and ignored, so the
    // destructor never throws.
    std::filesystem::remove_all(path_, ec);
}

// folder_ is declared before working_, so the folder already exists when working_ is computed from
// its path.
WorkingCopy::WorkingCopy(const std::string& file) : file_(file), working_(workingFilePath(folder_.path())) {
    // The read is capped at kMaxLoanFileBytes. A file that cannot be read, including one over the
    // cap, throws UsageError.
    const auto bytes = readWholeFile(file, kMaxLoanFileBytes);
    if (!bytes) throw UsageError(fileExists(file) ? "cannot read " + file : "no such file: " + file);
    // The bytes are parsed before anything is copied, so an invalid file fails with the parser's
    // message and nothing is written.
    const LoanFileResult loan = parseLoanFile(RecordImage(*bytes));
    if (!loan.contents) throw UsageError(file + ": " + loan.error);
    header_ = loan.contents->header;
    summary_ = loan.contents->summary;
    // The working file and the undo copy both come from the same bytes that were read, so both
    // start identical to the original.
    if (!writeFileAtomically(working_, *bytes) || !writeFileAtomically(undoPath(), *bytes))
        throw WriteError("cannot copy " + file + " into the temporary folder " + folder_.path());
}

std::string WorkingCopy::undoPath() const { return undoCopyPath(folder_.path()); }

int WorkingCopy::paymentsPerYear() const { return paymentsPerYearFor(header_.LoanTypeCode); }

RecomputeInputs WorkingCopy::inputs() const {
    return {loanTypeText(header_.LoanTypeCode), header_.LoanAmount, paymentsPerYear()};
}

RecomputeResult WorkingCopy::update() const {
    // The inputs come from the header as it was read at construction, not from the working file as
    // it stands after earlier edits.
    RecomputeResult result = cmdUpdate_Click(working_, inputs());
    if (!result.ok()) throw UsageError(file_ + ": " + result.error);
    return result;
}

bool WorkingCopy::commit(std::string* why) const {
    // Commits what is on disk in the working file, so any edit made to that file before this call
    // is included.
    const auto bytes = readWholeFile(working_, kMaxLoanFileBytes);
    if (!bytes) {
        if (why) *why = "cannot read the temporary copy " + working_;
        return false;
    }
    // Written atomically with Flushed durability. On failure the original file is left as it was,
    // and why holds the reason.
    return writeFileAtomically(file_, *bytes, Durability::Flushed, why);
}

void printSummary(const RecomputeResult& r, std::ostream& out) {
    auto line = [&out](const char* label, const std::string& value) {
        // Labels are left-aligned and padded to 17 columns; for example, "Payments:" is 9
        // characters, so 8 spaces follow it. std::left stays set on the stream after this call.
        out << std::left << std::setw(17) << label << value << '\n';
    };
    // Shows the payments actually made out of the full term, for example "300 of 360" when extra
    // payments end the loan early.
    line("Payments:", std::to_string(r.summary.PaymentCount) + " of " + std::to_string(r.summary.TermPayments));
    line("Total interest:", r.labels.interestPayment);
    line("Total payment:", r.labels.totalPayment);
    line("Interest saved:", r.labels.interestSaved);
    line("Term reduction:", r.labels.termReduction);
}

int finishEdit(const WorkingCopy& copy, const std::string& file, const char* command, std::ostream& out,
               std::ostream& err, const std::string& done) {
    // If the recomputation fails it throws UsageError here, before commit, so the original file is
    // never written.
    const RecomputeResult result = copy.update();
    std::string why;
    if (!copy.commit(&why)) {
        err << "vardenholt-cli " << command << ": cannot write " << file << " (" << why << ")\n";
        return 1;
    }
    // The done line and the summary are printed only after the file is in place, so a write
    // failure produces just the error line and status 1.
    if (!done.empty()) out << done << "\n";
    printSummary(result, out);
    return 0;
}

int intOption(const std::string& name, const std::string& text, int low, int high) {
    std::size_t used = 0;
    long value = 0;
    try {
        // std::stol skips leading whitespace and throws on text that is not a number or is out of
        // range for long; both cases leave used at 0.
        value = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Trailing characters are rejected; for example, "12x" stops after 2 of 3 characters. The
    // range is checked on the long before narrowing, so the cast to int cannot overflow for int
    // bounds.
    if (used == 0 || used != text.size() || value < low || value > high)
        throw UsageError(name + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                         ", not '" + text + "'");
    return static_cast<int>(value);
}

}  // namespace vh::cli
