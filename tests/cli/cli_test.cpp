// Runs the real vardenholt-cli binary and checks its output, files and exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::CliErrorCase;
using test::RunResult;
using test::runCli;

TEST(Cli, NewWritesTheWorkingFileAndShowReadsIt) {
    test::TempFolder folder;
    const std::string file = folder.file("loan.vdh");
    // Accepts an amount with "$" and commas, and a start date with a two-digit year.
    RunResult r = runCli({"new", "--amount", "$100,000.00", "--rate", "6", "--term", "30", "--start", "1/15/04",
                          "--description", "Home", "-o", file},
                         folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // 37000 bytes for the 360-payment loan; the edit tests expect 11000 once the loan is cut to
    // 100 payments, 26000 bytes less for 260 fewer payments.
    EXPECT_EQ(*fileSize(file), 37000u);
    r = runCli({"show", file}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("$115,838.45"), std::string::npos);
    // The first payment falls one month after the 01/15/2004 start and leaves $99,900.45 of
    // principal.
    EXPECT_NE(r.out.find("02/15/2004"), std::string::npos);
    EXPECT_NE(r.out.find("$99,900.45"), std::string::npos);
    EXPECT_NE(r.out.find("Home"), std::string::npos);
}

TEST(Cli, CsvIsPlainForSpreadsheets) {
    test::TempFolder folder;
    const std::string file = folder.file("rm.vdh");
    ASSERT_EQ(runCli({"new", "--amount", "200000", "--rate", "6", "--term", "10", "--type", "Reverse Mortgage",
                      "--start", "03/01/2004", "-o", file},
                     folder)
                  .status,
              0);
    const RunResult r = runCli({"show", "--csv", file}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string header, first, line, last;
    std::getline(lines, header);
    std::getline(lines, first);
    // rows starts at 1 because the first data row was already read; the loop keeps the last line
    // it sees.
    int rows = 1;
    while (std::getline(lines, line)) {
        last = line;
        ++rows;
    }
    EXPECT_EQ(header,
              "PayNo,YearNo,PayDate,Rate,Payment,Interest,Principal,ExtraPayment,RemainingPrincipal,EscrowPayment,"
              "BankPaidEscrow,EscrowBalance");
    // The first row is the 1220.00 advance with no interest yet, and 200000 − 1220 leaves
    // 198780.00.
    EXPECT_EQ(first, "1,1,2004-03-01,6,1220.00,0.00,1220.00,1220.00,198780.00,0.00,0.00,0.00");
    // 120 monthly payments from 2004-03-01 end on 2014-02-01; the unrounded amounts keep four
    // decimals.
    EXPECT_EQ(last, "120,10,2014-02-01,6,1220.00,53532.8031,1220.00,199932.8031,67.1969,0.00,0.00,0.00");
    EXPECT_EQ(rows, 120);
}

TEST(Cli, BadInputGivesStatusTwoAndOneLine) {
    test::TempFolder folder;
    const std::string out = folder.file("x.vdh");
    const std::string junk = folder.file("junk.vdh");
    std::ofstream(junk) << "Loan Name: \n";
    const std::string shortFile = folder.file("short.vdh");
    ASSERT_EQ(runCli({"new", "--amount", "1000", "--rate", "5", "--term", "12", "--unit", "months", "-o", shortFile},
                     folder)
                  .status,
              0);
    auto bytes = *readWholeFile(shortFile);
    // Cutting the last 150 bytes leaves a file that show must call truncated.
    bytes.resize(bytes.size() - 150);
    ASSERT_TRUE(writeFileAtomically(shortFile, bytes));

    // "--term=-0.01" also checks the option=value form. The 40000-month term is refused with the
    // 32,767 limit in the message. A 01/01/9990 start would push 30 years of dates past
    // 12/31/9999.
    const CliErrorCase cases[] = {
        {{"new", "--rate", "6", "--term", "30", "-o", out}, "amount"},
        {{"new", "--amount", "0", "--rate", "6", "--term", "30", "-o", out}, "amount"},
        {{"new", "--amount", "1000", "--term", "30", "-o", out}, "rate"},
        {{"new", "--amount", "1000", "--rate", "six", "--term", "30", "-o", out}, "rate"},
        {{"new", "--amount", "1000", "--rate", "6", "-o", out}, "term"},
        {{"new", "--amount", "1000", "--rate", "6", "--term", "40000", "--unit", "months", "-o", out}, "32,767"},
        {{"new", "--amount", "1e17", "--rate", "6", "--term", "30", "-o", out}, "too large for the program's money"},
        {{"new", "--amount", "1000", "--rate", "6", "--term=-0.01", "-o", out}, "the term gives no payments"},
        {{"new", "--amount", "1000", "--rate", "6", "--term", "30", "--start", "01/01/9990", "-o", out},
         "the payment dates would run past 12/31/9999"},
        {{"new", "--amount", "1000", "--rate", "6", "--term", "30"}, "-o"},
        {{"new", "--amount", "1000", "--rate", "6", "--term", "30", "--unit", "weeks", "-o", out}, "--unit"},
        {{"new", "--amount", "1000", "--rate", "6", "--term", "30", "--type", "Weekly", "-o", out}, "--type"},
        {{"new", "--bogus"}, "unknown option"},
        {{"show", folder.file("missing.vdh")}, "no such file"},
        {{"show", junk}, "not a loan file"},
        {{"show", shortFile}, "truncated"},
        {{"show"}, "exactly one"},
        {{"frobnicate"}, "unknown command"},
    };
    for (const auto& c : cases) {
        const RunResult r = runCli(c.args, folder);
        EXPECT_EQ(r.status, 2) << c.args[0] << " " << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // A refused command prints nothing on stdout, and the check after the loop shows it never
        // creates the -o file.
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    EXPECT_FALSE(fileExists(out));
}

TEST(Cli, HelpForProgramAndCommands) {
    test::TempFolder folder;
    RunResult r = runCli({"--help"}, folder);
    EXPECT_EQ(r.status, 0);
    // The program's own help must name both commands.
    EXPECT_NE(r.out.find("new"), std::string::npos);
    EXPECT_NE(r.out.find("show"), std::string::npos);
    for (const char* command : {"new", "show"}) {
        r = runCli({command, "--help"}, folder);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("Usage: vardenholt-cli"), std::string::npos);
    }
}

}  // namespace
}  // namespace vh
