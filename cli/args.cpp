/*
 * Splits a command line into flags, valued options and positionals in one left-to-right pass,
 * checking each option against the OptionSpec; valued options are kept per name and also in
 * command-line order.
 */
#include "cli/args.h"

namespace vh::cli {

Args::Args(const std::vector<std::string>& argv, const OptionSpec& options) {
    bool onlyPositional = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        std::string arg = argv[i];
        // A lone "-" or any word not starting with '-' is positional, and after "--" every word
        // is.
        if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
            positional_.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only long options split at '=': "--amount=5" becomes "--amount" and "5", while "-o=x" is
        // looked up whole.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (options.flags.count(arg)) {
            if (inlineValue) throw UsageError("option " + arg + " takes no value");
            flags_.insert(arg);
        } else if (options.valued.count(arg)) {
            std::string value;
            if (inlineValue) {
                value = *inlineValue;
            } else {
                // The next word becomes the value even when it starts with '-'.
                if (i + 1 >= argv.size()) throw UsageError("option " + arg + " needs a value");
                value = argv[++i];
            }
            auto& slot = values_[arg];
            if (!slot.empty() && !options.repeatable.count(arg)) throw UsageError("option " + arg + " given twice");
            slot.push_back(value);
            ordered_.emplace_back(arg, value);
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
}

std::optional<std::string> Args::value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
}

std::vector<std::string> Args::values(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace vh::cli
