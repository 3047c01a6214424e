#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "core/common/currency.h"
#include "core/common/version.h"

namespace {

void printUsage(std::ostream& out) {
    out << "Usage: vardenholt-cli COMMAND [OPTIONS]\n"
           "The command line of Vardenholt: loan files and the tools' computations for scripts.\n\n"
           "Commands:\n";
    for (const auto& c : vh::cli::allCommands()) {
        std::string name = c.name;
        name.resize(12, ' ');
        out << "  " << name << c.summary << "\n";
    }
    out << "\nRun 'vardenholt-cli COMMAND --help' for the options of a command; --version shows the version.\n"
           "Exit status: 0 done, 1 a file could not be written, 2 bad input.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        printUsage(std::cerr);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printUsage(std::cout);
        return 0;
    }
    if (args[0] == "--version" || args[0] == "-v") {
        std::cout << vh::kVersionText << "\n";
        return 0;
    }
    for (const auto& c : vh::cli::allCommands()) {
        if (args[0] != c.name) continue;
        std::vector<std::string> rest(args.begin() + 1, args.end());
        for (const auto& a : rest) {
            if (a == "--help" || a == "-h") {
                std::cout << c.help;
                return 0;
            }
        }
        try {
            return c.run(rest, std::cout, std::cerr);
        } catch (const vh::cli::UsageError& e) {
            std::cerr << "vardenholt-cli " << c.name << ": " << e.what() << "\n";
            return 2;
        } catch (const vh::cli::WriteError& e) {
            std::cerr << "vardenholt-cli " << c.name << ": " << e.what() << "\n";
            return 1;
        } catch (const vh::CurrencyOverflow&) {
            std::cerr << "vardenholt-cli " << c.name << ": an amount is too large for the money type\n";
            return 2;
        } catch (const std::bad_alloc&) {
            std::cerr << "vardenholt-cli " << c.name << ": not enough memory\n";
            return 1;
        } catch (const std::exception& e) {
            // Whatever the environment does, one line and a documented status; the loan file
            // is replaced only at the end of a command, so it is as it was.
            std::cerr << "vardenholt-cli " << c.name << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::cerr << "vardenholt-cli: unknown command '" << args[0] << "' (try --help)\n";
    return 2;
}
