#include "cli/commands.h"

namespace vh::cli {

const std::vector<Command>& allCommands() {
    static const std::vector<Command> commands = {
        {"new", "generate a loan file from the loan terms", kNewHelp, runNew},
        {"show", "print a loan file's terms, summary and schedule (or CSV)", kShowHelp, runShow},
        {"update", "recompute a loan file's schedule", kUpdateHelp, runUpdate},
        {"extra", "set an extra payment on a range of payments", kExtraHelp, runExtra},
        {"rate", "change an adjustable loan's rate from a year on", kRateHelp, runRate},
        {"payment", "enter a year's payment by hand", kPaymentHelp, runPayment},
        {"escrow", "set an escrow payment or bank-paid escrow", kEscrowHelp, runEscrow},
        {"convert", "convert an old text loan file", kConvertHelp, runConvert},
    };
    return commands;
}

}  // namespace vh::cli
