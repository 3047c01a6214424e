// The command line's arguments for every command, run in-process against a private folder. The
// input is one argument a line ("\n" in a line is a line break within it); the first names the
// command. An argument that could be taken for a file or folder (a positional one, the value of
// -o or --folder, anything after "--") is always one of the private folder's names: "@N" picks
// the N-th, any other text is mapped to one.
// A run fails when anything outside the private folder changes, when a temporary file is left,
// when a command that reports bad input (2) or a failed write (1) changed anything, or when its
// error is not one line.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/run.h"
#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "fuzz/fuzz_folder.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

std::vector<std::uint8_t> loanBytes(const char* amount, const char* term, vh::TermUnit unit, vh::LoanType type) {
    vh::LoanInputs in;
    in.amountText = amount;
    in.rateText = "6";
    in.termText = term;
    in.unit = unit;
    in.type = type;
    in.startText = "01/15/2004";
    in.description = "Fuzz";
    const auto outcome = vh::generateLoan(in, 0);
    if (!outcome.loan) std::abort();
    return outcome.loan->file.bytes();
}

std::vector<std::uint8_t> textBytes(const std::string& text) { return {text.begin(), text.end()}; }

const char* const kOldText =
    "\"Loan Name: \",\"Old\"\r\n\"Loan Amount: \",7000\r\n\"Interest Rate: \",6\r\n\"Years in Loan: \",1\r\n"
    "\"Starting Date: \",#2004-01-15#\r\n\"Loan Type: \",\"Fixed Rate\"\r\n"
    "\"\",\"Pay No. 1\",#2004-02-15#,6,602.47,0,0,0,0\r\n\"\",\"Pay No. 2\",#2004-03-15#,6,602.47,0,0,0,0\r\n"
    "\"*****\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// The private folder: its files as each run must find them, and the names an argument may take.
class Playground {
public:
    Playground() {
        const vh::fuzz::FuzzFolder& root = vh::fuzz::folder();
        private_ = root.fresh("private");
        outside_ = root.fresh("outside");
        fixtures_ = {
            {"loan.vdh", loanBytes("100000", "24", vh::TermUnit::Months, vh::LoanType::FixedRate)},
            {"arm.vdh", loanBytes("150000", "3", vh::TermUnit::Years, vh::LoanType::AdjustableRate)},
            {"biweekly.vdh", loanBytes("80000", "2", vh::TermUnit::Years, vh::LoanType::Biweekly)},
            {"reverse.vdh", loanBytes("200000", "24", vh::TermUnit::Months, vh::LoanType::ReverseMortgage)},
            {"old.dat", textBytes(kOldText)},
            {"junk.vdh", textBytes("not a loan\n")},
            {"empty.vdh", {}},
        };
        for (const char* name : {"loan.vdh", "arm.vdh", "biweekly.vdh", "reverse.vdh", "old.dat", "junk.vdh",
                                 "empty.vdh", "link.vdh", "dir", "new.vdh", "out.pdf", "out.png", "out.svg", "out.csv",
                                 "missing.dat", "dir/inner.vdh", ""})
            names_.push_back(private_ + "/" + name);
        // The commands' temporary folders, the home and the current folder: all watched. (libFuzzer
        // must be given absolute paths.)
        ::setenv("TMPDIR", (private_ + "/tmp").c_str(), 1);
        ::setenv("HOME", outside_.c_str(), 1);
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            ::setenv(v, outside_.c_str(), 1);
        if (::chdir(outside_.c_str()) != 0) std::abort();
        restore();
    }

    const std::string& name(std::size_t k) const { return names_[k % names_.size()]; }
    std::size_t count() const { return names_.size(); }

    // Puts every file back as it was; true when nothing had changed.
    bool restore() {
        bool same = true;
        std::map<std::string, bool> seen;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(private_, ec); it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            const std::string rel = it->path().lexically_relative(private_).string();
            seen[rel] = true;
            if (rel == "tmp" || rel == "dir") {
                same = same && it->is_directory(ec) && !it->is_symlink(ec);
                continue;
            }
            if (rel == "link.vdh") {
                same = same && it->is_symlink(ec);
                continue;
            }
            const auto fixture = fixtures_.find(rel);
            if (fixture != fixtures_.end() && vh::readWholeFile(it->path().string()) == fixture->second) continue;
            same = false;
        }
        if (same && seen.size() == fixtures_.size() + 3) return true;
        fs::remove_all(private_, ec);
        fs::create_directories(private_ + "/tmp");
        fs::create_directories(private_ + "/dir");
        for (const auto& [file, bytes] : fixtures_) vh::fuzz::FuzzFolder::put(private_ + "/" + file, bytes.data(), bytes.size());
        fs::create_symlink("loan.vdh", private_ + "/link.vdh");
        return false;
    }

    // Nothing outside the private folder, and no temporary file left in it.
    void checkSurroundings() const {
        std::error_code ec;
        if (!fs::is_empty(outside_, ec)) finding("a file was written outside the private folder: " + first(outside_));
        if (!fs::is_empty(private_ + "/tmp", ec)) finding("a temporary file was left: " + first(private_ + "/tmp"));
        for (const auto& entry : fs::directory_iterator(vh::fuzz::folder().root()))
            if (entry.path() != private_ && entry.path() != outside_)
                finding("a file was written beside the private folder: " + entry.path().string());
    }

private:
    static std::string first(const std::string& dir) {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) return entry.path().string();
        return {};
    }

    std::string private_;
    std::string outside_;
    std::map<std::string, std::vector<std::uint8_t>> fixtures_;
    std::vector<std::string> names_;
};

Playground& playground() {
    static Playground instance;
    return instance;
}

bool isPathOption(const std::string& option) { return option == "-o" || option == "--folder"; }

// The arguments of one input, with every argument that may name a file made a private name.
std::vector<std::string> argumentsOf(const std::uint8_t* data, std::size_t size, const Playground& place) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size && lines.size() <= 24; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') lines.emplace_back();
        else if (c == '\\' && i + 1 < size && data[i + 1] == 'n') lines.back() += '\n', ++i;
        else if (c != '\0') lines.back() += c;  // an argument can hold no NUL
    }
    auto privateName = [&](const std::string& line) {
        if (line.size() > 1 && line[0] == '@') return place.name(std::strtoul(line.c_str() + 1, nullptr, 10));
        return place.name(std::hash<std::string>{}(line));
    };
    std::vector<std::string> args{lines[0]};
    const bool keypad = lines[0] == "keypad";
    bool onlyNames = false;   // after "--"
    bool nameNext = false;    // after -o or --folder
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (nameNext || (line.size() > 0 && line[0] == '@')) {
            args.push_back(privateName(line));
            nameNext = false;
            continue;
        }
        if (onlyNames) {
            args.push_back(keypad ? line : privateName(line));
            continue;
        }
        if (line == "--") {
            args.push_back(line);
            onlyNames = true;
            continue;
        }
        if (line.size() >= 2 && line[0] == '-') {
            const std::size_t eq = line.find('=');
            const std::string option = line.substr(0, eq);
            if (eq != std::string::npos && line.rfind("--", 0) == 0 && isPathOption(option)) {
                args.push_back(option + "=" + privateName(line.substr(eq + 1)));
                continue;
            }
            args.push_back(line);
            nameNext = isPathOption(line);
            continue;
        }
        // A positional argument: a key of the keypad, else a file.
        args.push_back(keypad ? line : privateName(line));
    }
    if (nameNext) args.push_back(place.name(0));
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Playground& place = playground();
    const std::vector<std::string> args = argumentsOf(data, size, place);
    std::ostringstream out;
    std::ostringstream err;
    const int status = vh::cli::runCommandLine(args, out, err);

    place.checkSurroundings();
    const bool unchanged = place.restore();
    if (status != 0 && status != 1 && status != 2) finding("exit status " + std::to_string(status));
    if (status != 0) {
        const std::string e = err.str();
        if (e.empty() || e.back() != '\n' || e.find('\n') != e.size() - 1)
            finding("the error is not one line: " + e);
        if (!unchanged) finding("exit status " + std::to_string(status) + " after a change in the private folder");
    }
    return 0;
}
