/*
 * Implements the convert command. It checks that the single argument is an existing regular file
 * that does not already pass the loan file check. It then runs the old-format import inside a
 * scratch folder. On success it prints where the old text was kept, followed by the converted
 * loan's summary. A failed write during conversion goes to the error stream with status 1, and any
 * other refused conversion becomes a UsageError.
 */
#include <filesystem>
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"
#include "core/common/money_text.h"
#include "core/common/record_file.h"
#include "core/engine/entire_loan_labels.h"
#include "core/session/old_format_conversion.h"

namespace vh::cli {

const char* const kConvertHelp =
    "Usage: vardenholt-cli convert FILE\n\n"
    "Converts an old text loan file into a loan file, as opening it in the program does: FILE\n"
    "then holds the converted loan (rebuilt from its loan amount, rates, payments and extra\n"
    "payments) and the old text is kept beside it, named like FILE without its last three\n"
    "characters followed by \"original.vdh\" (loan.dat gives loan.original.vdh). A file that is\n"
    "not an old loan file is left as it was: \"This is an invalid loan file.\", exit status 2.\n";

int runConvert(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    const Args args(argv, OptionSpec{});
    if (args.positional().size() != 1) throw UsageError("give exactly one old loan file");
    const std::string& file = args.positional().front();
    std::error_code ec;
    // The error_code overloads keep a missing or unreachable path from throwing a filesystem
    // exception; exists is asked only to choose which of the two messages is shown.
    if (!std::filesystem::is_regular_file(file, ec))
        throw UsageError((std::filesystem::exists(file, ec) ? "not a regular file: " : "no such file: ") + file);
    // The file is opened for reading and its signature record is read; a file without that record
    // hands null to the check, so only a file whose signature passes is refused as already
    // converted.
    if (RecordFile existing; existing.open(file, true)) {
        const auto signature = existing.read(kSignatureRecord);
        if (passesLoanFileCheck(signature ? &*signature : nullptr)) throw UsageError(file + " is already a loan file");
    }
    const ScratchFolder program;
    // The scratch folder's path is what Import0 gets as its program folder, so the import's own
    // working files go there rather than beside FILE.
    const ConversionResult r = Import0(program.path(), file, TermUnit::Years);
    if (!r.loan && r.writeFailed) {
        err << "vardenholt-cli convert: cannot write the conversion of " << file << " (" << r.reason << ")\n";
        return 1;
    }
    if (!r.loan) throw UsageError(r.message + " (" + r.reason + ")");
    const LoanSummary& s = r.loan->summary;
    // The summary is wrapped in a RecomputeResult with its labels formatted here, because
    // printSummary takes that type; the term-reduction text also depends on the loan type text and
    // whether the rate changed.
    RecomputeResult shown;
    shown.summary = s;
    shown.labels.interestPayment = formatMoney(s.TotalInterest);
    shown.labels.totalPayment = formatMoney(s.TotalPayment);
    shown.labels.interestSaved = formatMoney(s.InterestSaved);
    shown.labels.termReduction = termReductionText(s.TermReduction, r.loan->loanTypeText, s.RateChanged);
    out << "Converted " << file << "; the old text is kept as " << r.loan->keptTextPath << "\n";
    printSummary(shown, out);
    return 0;
}

}  // namespace vh::cli
