#pragma once
// A small parser for "--name value", "--name=value", "-o value", flags and positional arguments.

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vh::cli {

// Bad command-line input; main() prints it on one line and exits with status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that could not be written (the loan file, a temporary copy); main() prints it on one
// line and exits with status 1.
class WriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::set<std::string> valued;  // options that take a value, e.g. "--amount", "-o"
    std::set<std::string> flags;   // options without a value, e.g. "--csv"
    std::set<std::string> repeatable;  // valued options that may be given more than once
};

class Args {
public:
    Args(const std::vector<std::string>& argv, const OptionSpec& options);

    bool has(const std::string& name) const { return values_.count(name) > 0 || flags_.count(name) > 0; }
    std::optional<std::string> value(const std::string& name) const;
    // Every value of a repeatable option, in command-line order.
    std::vector<std::string> values(const std::string& name) const;
    const std::vector<std::string>& positional() const { return positional_; }
    // Valued options in the order they appeared (for commands whose options are steps).
    const std::vector<std::pair<std::string, std::string>>& ordered() const { return ordered_; }

private:
    std::map<std::string, std::vector<std::string>> values_;
    std::set<std::string> flags_;
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> ordered_;
};

}  // namespace vh::cli
