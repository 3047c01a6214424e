/*
 * Declares the registry of subcommands: one Command per subcommand, with a name, a one-line
 * summary, a full help text and a run function. For every subcommand there is a run function and
 * an extern help string defined in that command's own source file. These declarations must be
 * visible where allCommands() builds its table from them. Every run function takes the arguments
 * that follow the command name, plus the output and error streams.
 */
#pragma once
// The subcommands of vardenholt-cli. Each returns the exit status: 0 done, 1 a failure of the
// system (a file that cannot be written), 2 bad input (also thrown as UsageError).

#include <iosfwd>
#include <string>
#include <vector>

namespace vh::cli {

// A plain aggregate, so the table in allCommands() can be written as braced lists; all three
// strings point to text with static lifetime.
struct Command {
    // Matched exactly against the first command-line argument.
    const char* name;
    const char* summary;
    const char* help;  // full usage text
    // Gets only the arguments after the command name, and the streams to write to; its return
    // value becomes the process exit status.
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& allCommands();

int runNew(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runKeypad(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runPrequalify(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kNewHelp;
extern const char* const kShowHelp;
extern const char* const kCalcHelp;
extern const char* const kKeypadHelp;
extern const char* const kPrequalifyHelp;
int runUpdate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runExtra(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runRate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runPayment(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runEscrow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kUpdateHelp;
extern const char* const kExtraHelp;
extern const char* const kRateHelp;
extern const char* const kPaymentHelp;
extern const char* const kEscrowHelp;
extern const char* const kConvertHelp;
int runCompare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runBuyRent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kCompareHelp;
extern const char* const kBuyRentHelp;
int runChart(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
extern const char* const kChartHelp;

}  // namespace vh::cli
