/*
 * Holds the table of subcommands that the usage text and the dispatcher both walk. The dispatcher
 * matches an argument against each entry's name. It shows the entry's help text for --help and
 * otherwise calls the entry's run function.
 */
#include "cli/commands.h"

namespace vh::cli {

// The table is a function-local static, built on the first call; every later call returns a
// reference to that same vector.
const std::vector<Command>& allCommands() {
    // Entries are listed in the order they appear in the usage text, and the dispatcher tries them
    // in this order, so the first entry with a matching name wins.
    static const std::vector<Command> commands = {
        {"new", "generate a loan file from the loan terms", kNewHelp, runNew},
        {"show", "print a loan file's terms, summary and schedule (or CSV)", kShowHelp, runShow},
        {"calc", "solve for the one unknown of amount, rate, term and payment", kCalcHelp, runCalc},
        {"keypad", "press the keypad calculator's keys and print its display", kKeypadHelp, runKeypad},
        {"prequalify", "estimate the largest loan and the affordable house", kPrequalifyHelp, runPrequalify},
        {"update", "recompute a loan file's schedule", kUpdateHelp, runUpdate},
        {"extra", "set an extra payment on a range of payments", kExtraHelp, runExtra},
        {"rate", "change an adjustable loan's rate from a year on", kRateHelp, runRate},
        {"payment", "enter a year's payment by hand", kPaymentHelp, runPayment},
        {"escrow", "set an escrow payment or bank-paid escrow", kEscrowHelp, runEscrow},
        {"convert", "convert an old text loan file", kConvertHelp, runConvert},
        {"compare", "compare two loans: verdict, payments, total costs", kCompareHelp, runCompare},
        {"buyrent", "buying versus renting for a year, with the conclusion", kBuyRentHelp, runBuyRent},
        {"chart", "a loan file's chart or summary chart as CSV, PNG or SVG", kChartHelp, runChart},
    };
    return commands;
}

}  // namespace vh::cli
