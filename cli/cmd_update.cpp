/*
 * Implements the update command. It checks that exactly one loan file is named, then loads it into
 * a working copy in a private folder. finishEdit then recomputes the copy and writes it back over
 * the file, with no command-specific line printed before the summary.
 */
#include <ostream>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/working_copy.h"

namespace vh::cli {

const char* const kUpdateHelp =
    "Usage: vardenholt-cli update FILE\n\n"
    "Recomputes the schedule of a loan file as the year table's Update does: every row from the\n"
    "loan amount with its stored rates, payments and extra payments; an early payoff ends the\n"
    "schedule, a shortened schedule that no longer pays off is extended. FILE is replaced only\n"
    "when the recomputation succeeds. Prints payments, total interest, total payment, interest\n"
    "saved and term reduction.\n";

int runUpdate(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    const Args args(argv, OptionSpec{});
    if (args.positional().size() != 1) throw UsageError("give exactly one loan file");
    const std::string& file = args.positional().front();
    // Throws UsageError if the file is missing, unreadable or not a loan file, so nothing is
    // recomputed or written in that case.
    const WorkingCopy copy(file);
    return finishEdit(copy, file, "update", out, err);
}

}  // namespace vh::cli
