#include "cli/commands.h"

namespace vh::cli {

const std::vector<Command>& allCommands() {
    static const std::vector<Command> commands = {
        {"new", "generate a loan file from the loan terms", kNewHelp, runNew},
        {"show", "print a loan file's terms, summary and schedule (or CSV)", kShowHelp, runShow},
        {"calc", "solve for the one unknown of amount, rate, term and payment", kCalcHelp, runCalc},
        {"keypad", "press the keypad calculator's keys and print its display", kKeypadHelp, runKeypad},
        {"prequalify", "estimate the largest loan and the affordable house", kPrequalifyHelp, runPrequalify},
    };
    return commands;
}

}  // namespace vh::cli
