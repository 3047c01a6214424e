// Every money option of every command: a negative amount is bad input (exit status 2, nothing
// written) wherever the window's typing filter never lets a minus sign in, and goes through where
// it does; zero is refused only where it is no amount at all (a loan amount, a hand-entered
// payment) and stands for "none" everywhere else.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/loan_files.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

// Collects every path under `folder`, recursing into subfolders and skipping any entry named
// stderr.txt. A refused command is checked by comparing this set before and after the run.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.path().filename() != "stderr.txt") names.insert(e.path().string());
    return names;
}

// One command line with its expected exit status. Status 2 also makes the test check that exactly
// one error line is printed and that nothing in the folder changed.
struct MoneyCase {
    std::vector<std::string> args;  // "FILE": a loan file; "DIR": the selector's folder
    int status;
};

// Builds the whole table. It holds fixed cases for new, calc, compare, extra, payment and escrow,
// then loops that give each prequalify and buyrent money option one negative case and one zero
// case.
std::vector<MoneyCase> cases() {
    // These are base argument lists shared by many cases. newLoan writes to OUT, so a refused
    // `new` must leave no new.vdh behind.
    const std::vector<std::string> newLoan = {"new", "--rate", "6", "--term", "30", "-o", "OUT"};
    const std::vector<std::string> compare = {"compare", "--start", "01/15/2004", "--rate-a", "6", "--term-a", "30",
                                              "--folder", "DIR"};
    const std::vector<std::string> buyrent = {"buyrent", "--rate", "6", "--years", "30"};
    // `base` is taken by value, so each case gets its own extended copy and the shared base lists
    // stay as they are.
    auto with = [](std::vector<std::string> base, std::initializer_list<std::string> more) {
        base.insert(base.end(), more);
        return base;
    };
    // The fixed cases. The parenthesised "($320,000.00)" is refused like a minus sign. The compare
    // sub-options split two ways: --year-payment-a refuses both a negative and a zero amount,
    // while --extra-a and --repeat-a accept negatives.
    std::vector<MoneyCase> all = {
        {with(newLoan, {"--amount", "-320000"}), 2},
        {with(newLoan, {"--amount", "($320,000.00)"}), 2},
        {with(newLoan, {"--amount", "0"}), 2},
        {{"calc", "--mode", "traditional", "--amount", "-100000", "--rate", "6", "--term", "30"}, 2},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "6", "--payment", "-700"}, 2},
        {{"calc", "--mode", "reverse", "--amount", "-100000", "--rate", "6", "--term", "10"}, 2},
        {{"calc", "--mode", "interest", "--amount", "-100000", "--rate", "6", "--settlement", "01/20/2004", "--start",
          "01/01/2004"},
         2},
        {{"calc", "--mode", "traditional", "--amount", "0", "--rate", "6", "--term", "30"}, 0},
        {with(compare, {"--amount", "-100000"}), 2},
        {with(compare, {"--amount", "0"}), 2},
        {with(compare, {"--amount", "100000", "--fees-a", "-500"}), 2},
        {with(compare, {"--amount", "100000", "--fees-a", "0"}), 0},
        {with(compare, {"--amount", "100000", "--year-payment-a", "1=-500"}), 2},
        {with(compare, {"--amount", "100000", "--year-payment-a", "1=0"}), 2},
        {with(compare, {"--amount", "100000", "--extra-a", "5=-100"}), 0},
        {with(compare, {"--amount", "100000", "--extra-a", "5=0"}), 0},
        {with(compare, {"--amount", "100000", "--repeat-a", "1:1=-100"}), 0},
        {{"extra", "FILE", "--amount", "-100", "--payments", "3-3"}, 0},
        {{"extra", "FILE", "--amount", "0", "--payments", "3-3"}, 0},
        {{"payment", "FILE", "--year", "2", "--amount", "-100"}, 0},
        {{"payment", "FILE", "--year", "2", "--amount", "0"}, 2},
        {{"escrow", "FILE", "--payment", "3", "--amount", "-50"}, 0},
        {{"escrow", "FILE", "--payment", "3", "--amount", "0", "--bank-paid"}, 0},
    };
    // Every prequalify money option gets a case of -300 that must exit 2 and a case of 0 that must
    // exit 0.
    for (const char* option : {"--gross", "--other-salary", "--additional", "--auto", "--card", "--other-debt", "--down"}) {
        std::vector<std::string> args = {"prequalify", "--gross", "8000", "--years", "30", "--rate", "6"};
        // When --gross is the option under test, the base drops its own --gross 8000, so the
        // option appears only once.
        if (std::string(option) == "--gross") args = {"prequalify", "--years", "30", "--rate", "6"};
        all.push_back({with(args, {option, "-300"}), 2});
        all.push_back({with(args, {option, "0"}), 0});
    }
    // Each buyrent cost option is tried at -5 and at 0 with --loan 200000 and --price 250000
    // fixed, so only the option under test varies.
    for (const char* option : {"--appraisal", "--title", "--buydown", "--tax-service", "--application", "--doc-prep",
                               "--other", "--property-tax", "--insurance", "--other-annual", "--rent", "--rent-other"}) {
        all.push_back({with(buyrent, {"--loan", "200000", "--price", "250000", option, "-5"}), 2});
        all.push_back({with(buyrent, {"--loan", "200000", "--price", "250000", option, "0"}), 0});
    }
    // The loan amount itself: -5 is refused, 0 is taken, and a negative price is refused.
    all.push_back({with(buyrent, {"--loan", "-5", "--price", "250000"}), 2});
    all.push_back({with(buyrent, {"--loan", "0", "--price", "250000"}), 0});
    all.push_back({with(buyrent, {"--loan", "200000", "--price", "-250000"}), 2});
    return all;
}

// Each case gets a fresh TempFolder with a loan file and an empty selector folder. Accepted cases
// that rewrite loan.vdh therefore never feed into the next case.
TEST(MoneyOptions, NegativeWhereTheWindowTakesNoMinusSignIsBadInput) {
    for (const MoneyCase& c : cases()) {
        test::TempFolder folder;
        const std::string file = folder.file("loan.vdh");
        ASSERT_TRUE(test::writeLoanFile(file));
        std::filesystem::create_directory(folder.file("selector"));
        std::vector<std::string> args = c.args;
        std::string shown;
        // Replaces the FILE, DIR and OUT placeholders with real paths. It also builds the trace
        // text, so a failure names the exact command line.
        for (std::string& a : args) {
            if (a == "FILE") a = file;
            if (a == "DIR") a = folder.file("selector");
            if (a == "OUT") a = folder.file("new.vdh");
            shown += " " + a;
        }
        SCOPED_TRACE(shown);
        // Snapshots are taken before the run so that a refusal can be shown to have created,
        // removed or altered nothing.
        const auto before = filesIn(folder.path());
        const auto loanBefore = readWholeFile(file);
        const RunResult r = runCli(args, folder);
        EXPECT_EQ(r.status, c.status) << r.err;
        // Only refusals are checked this way, since accepted extra, payment and escrow runs are
        // expected to rewrite the loan file.
        if (c.status == 2) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(filesIn(folder.path()), before);
            EXPECT_EQ(readWholeFile(file), loanBefore);
        }
    }
}

}  // namespace
}  // namespace vh
