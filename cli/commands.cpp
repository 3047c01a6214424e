#include "cli/commands.h"

namespace vh::cli {

const std::vector<Command>& allCommands() {
    static const std::vector<Command> commands = {
        {"new", "generate a loan file from the loan terms", kNewHelp, runNew},
        {"show", "print a loan file's terms, summary and schedule (or CSV)", kShowHelp, runShow},
        {"compare", "compare two loans: verdict, payments, total costs", kCompareHelp, runCompare},
        {"buyrent", "buying versus renting for a year, with the conclusion", kBuyRentHelp, runBuyRent},
    };
    return commands;
}

}  // namespace vh::cli
