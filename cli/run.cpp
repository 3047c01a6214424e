#include "cli/run.h"

#include <exception>
#include <new>
#include <ostream>
#include <sstream>

#include "cli/args.h"
#include "cli/commands.h"
#include "core/common/currency.h"
#include "core/common/version.h"

namespace vh::cli {

namespace {

void printUsage(std::ostream& out) {
    out << "Usage: vardenholt-cli COMMAND [OPTIONS]\n"
           "The command line of Vardenholt: loan files and the tools' computations for scripts.\n\n"
           "Commands:\n";
    for (const auto& c : allCommands()) {
        std::string name = c.name;
        name.resize(12, ' ');
        out << "  " << name << c.summary << "\n";
    }
    out << "\nRun 'vardenholt-cli COMMAND --help' for the options of a command; --version shows the version.\n"
           "Exit status: 0 done, 1 a file could not be written, 2 bad input.\n";
}

// The errors as one line: control characters in what they quote (an argument or a file name
// with a line break) are written as escapes, and the line ends once.
std::string oneLine(const std::string& errors) {
    static const char kHex[] = "0123456789abcdef";
    std::string text = errors;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::string line;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (c == '\t') line += "\\t";
        else if (u < 0x20 || u == 0x7f) line += std::string{'\\', 'x', kHex[u >> 4], kHex[u & 15]};
        else line += c;
    }
    return line.empty() ? line : line + "\n";
}

// A command's run; `args` holds at least the command's name.
int dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(out);
        return 0;
    }
    if (args[0] == "--version" || args[0] == "-v") {
        out << kVersionText << "\n";
        return 0;
    }
    for (const auto& c : allCommands()) {
        if (args[0] != c.name) continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const auto& a : rest) {
            if (a == "--help" || a == "-h") {
                out << c.help;
                return 0;
            }
        }
        try {
            return c.run(rest, out, err);
        } catch (const UsageError& e) {
            err << "vardenholt-cli " << c.name << ": " << e.what() << "\n";
            return 2;
        } catch (const WriteError& e) {
            err << "vardenholt-cli " << c.name << ": " << e.what() << "\n";
            return 1;
        } catch (const CurrencyOverflow&) {
            err << "vardenholt-cli " << c.name << ": an amount is too large for the money type\n";
            return 2;
        } catch (const std::bad_alloc&) {
            err << "vardenholt-cli " << c.name << ": not enough memory\n";
            return 1;
        } catch (const std::exception& e) {
            // Whatever the environment does, one line and a documented status; the loan file
            // is replaced only at the end of a command, so it is as it was.
            err << "vardenholt-cli " << c.name << ": " << e.what() << "\n";
            return 1;
        }
    }
    err << "vardenholt-cli: unknown command '" << args[0] << "' (try --help)\n";
    return 2;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        printUsage(err);
        return 2;
    }
    std::ostringstream errors;
    const int status = dispatch(args, out, errors);
    err << oneLine(errors.str());
    return status;
}

}  // namespace vh::cli
