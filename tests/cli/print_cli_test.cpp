// vardenholt-cli print: reports written as PDF through the real printer code and read back with
// pdftotext, and the input it refuses without writing anything.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

// Creates a loan of 100000 at 6 % for 30 years starting 01/15/2004, described as "Maple Street".
// The checks use EXPECT, so the path is returned even if a setup step fails. When `extra` is
// given, that amount is added as an extra payment with --entire.
std::string loanToPrint(const test::TempFolder& folder, const char* name, const char* extra = nullptr) {
    const std::string file = folder.file(name);
    EXPECT_EQ(runCli({"new", "--amount", "100000", "--rate", "6", "--term", "30", "--start", "01/15/2004",
                      "--description", "Maple Street", "-o", file},
                     folder)
                  .status,
              0);
    if (extra) {
        EXPECT_EQ(runCli({"extra", file, "--amount", extra, "--entire"}, folder).status, 0);
    }
    return file;
}

// The PDF's text with its lines' runs of spaces made single; empty when pdftotext is missing.
std::string pdfText(const std::string& pdf) {
    // "-" sends pdftotext's text to standard output, and its own errors are discarded. The path
    // goes through shellQuote because the shell parses the command.
    FILE* pipe = ::popen(("pdftotext -layout " + test::shellQuote(pdf) + " - 2>/dev/null").c_str(), "r");
    // If popen fails, the result is empty text, which makes every later find() fail rather than
    // crash.
    if (!pipe) return {};
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    ::pclose(pipe);
    // Drops a space whenever the last kept character is already a space. A padded column such as
    // "Amount of Loan:" followed by many spaces and "$100,000.00" thus reads "Amount of Loan:
    // $100,000.00", matching the expected strings whatever the layout. Line breaks and form feeds
    // are kept.
    std::string squeezed;
    for (char c : text)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    return squeezed;
}

// `command -v` exits 0 only when pdftotext is found on the PATH.
bool havePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

#ifdef VARDENHOLT_CLI_RENDERS
// The expected figures agree with each other. Twelve payments of $599.55 give the "Year 1 Total:
// $7,194.60", and $215,838.45 paid in all less the $100,000.00 amount leaves $115,838.45 of
// interest.
TEST(PrintCli, ScheduleByFinancialYearReadsBackFromThePdf) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TempFolder folder;
    const std::string file = loanToPrint(folder, "loan.vdh");
    const std::string pdf = folder.file("report.pdf");
    const RunResult r = runCli({"print", file, "--kind", "financial", "-o", pdf}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = pdfText(pdf);
    for (const char* expected : {
             "Vardenholt 2004, Loan Amortization Based on Financial Year",
             "Loan Description: Maple Street",
             "Amount of Loan: $100,000.00",
             "Year 1 Total: $7,194.60",
             "Year 30 Total:",
             "page 8",
             "Entire Loan Total Payment: $215,838.45",
             "Entire Loan Total Interest Payment: $115,838.45",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text.substr(0, 1500);
    // Eight sheets, separated by form feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 8);
}

TEST(PrintCli, StatementAndChartsAreWritten) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    test::TempFolder folder;
    // The loan gets an extra payment of 117 so that the statement has interest saved to report.
    const std::string file = loanToPrint(folder, "loan.vdh", "117");
    const std::string pdf = folder.file("statement.pdf");
    RunResult r = runCli({"print", file, "--kind", "statement", "--month", "3", "--year", "2010", "--compact", "-o", pdf},
                         folder);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Monthly Statement: 3/2010"), std::string::npos) << text;
    EXPECT_NE(text.find("03/15/2010"), std::string::npos);
    EXPECT_NE(text.find("Calendar Year 2010 Year to Date:"), std::string::npos);
    EXPECT_NE(text.find("Interest Saved From Early Principal Payment:"), std::string::npos);
    // With --compact, no "page " text may appear anywhere in the statement.
    EXPECT_EQ(text.find("page "), std::string::npos);

    // The charts are checked only by file size, because their content is not read back as text.
    for (const char* kind : {"chart", "summary-chart"}) {
        const std::string chart = folder.file(std::string(kind) + ".pdf");
        r = runCli({"print", file, "--kind", kind, "-o", chart}, folder);
        ASSERT_EQ(r.status, 0) << r.err;
        // value_or(0) turns a missing file into a failed comparison instead of dereferencing an
        // empty optional.
        EXPECT_GT(fileSize(chart).value_or(0), 10000u) << kind;
    }
}

// The loan's first calendar year is that of its first payment, not of its start: every month
// from the first payment's on holds a statement.
TEST(PrintCli, StatementsOfTheFirstYearFromTheFirstPaymentOn) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Case {
        const char* start;
        const char* type;
        const char* month;
        const char* year;
        const char* row;  // the statement's first payment
    };
    // Each start date gives a different first payment. A 12/15/2004 fixed loan first pays
    // 01/15/2005, so 2005 has statements from month 1. A biweekly loan from 01/15/2004 first pays
    // 14 days later, on 01/29/2004. A fixed loan from 01/15/2004 first pays 02/15/2004.
    const Case cases[] = {
        {"12/15/2004", "Fixed Rate", "1", "2005", "01/15/2005"},
        {"12/15/2004", "Fixed Rate", "6", "2005", "06/15/2005"},
        {"01/15/2004", "Biweekly", "1", "2004", "01/29/2004"},
        {"01/15/2004", "Fixed Rate", "2", "2004", "02/15/2004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.type + " " + c.month + "/" + c.year);
        test::TempFolder folder;
        const std::string file = folder.file("loan.vdh");
        ASSERT_EQ(runCli({"new", "--amount", "100000", "--rate", "6", "--term", "30", "--type", c.type, "--start",
                          c.start, "-o", file},
                         folder)
                      .status,
                  0);
        const std::string pdf = folder.file("statement.pdf");
        const RunResult r =
            runCli({"print", file, "--kind", "statement", "--month", c.month, "--year", c.year, "-o", pdf}, folder);
        EXPECT_EQ(r.status, 0) << r.err;
        // Skips reading the PDF when the run failed, so that case reports only its status.
        if (r.status != 0) continue;
        const std::string text = pdfText(pdf);
        EXPECT_NE(text.find(c.row), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Calendar Year ") + c.year + " Year to Date:"), std::string::npos) << text;
    }
}
#endif

TEST(PrintCli, RefusedInputWritesNothing) {
    test::TempFolder folder;
    const std::string file = loanToPrint(folder, "loan.vdh");
    const std::string junk = folder.file("junk.vdh");
    // The temporary ofstream is flushed and closed at the end of this statement, so junk.vdh holds
    // just that one line before the cases run.
    std::ofstream(junk) << "Loan Name: \n";
    const std::string out = folder.file("out.pdf");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The year ranges follow the 30-year loan from 2004: calendar years 2004 to 2034, and loan
    // years 1 to 30. Month 1 of 2004 holds no payment because this loan's first payment falls on
    // 02/15/2004.
    const Case cases[] = {
        {{"print", file, "--kind", "weekly", "-o", out}, "--kind must be statement, financial"},
        {{"print", file, "-o", out}, "give --kind"},
        {{"print", file, "--kind", "statement", "--month", "13", "-o", out}, "--month must be a whole number from 1 to 12"},
        {{"print", file, "--kind", "statement", "--month", "2.5", "-o", out}, "--month must be a whole number"},
        {{"print", file, "--kind", "calendar-year", "--year", "2035", "-o", out}, "--year must be a whole number from 2004 to 2034"},
        {{"print", file, "--kind", "year", "--year", "0", "-o", out}, "--year must be a whole number from 1 to 30"},
        {{"print", file, "--kind", "statement", "--month", "1", "--year", "2004", "-o", out}, "holds no payment"},
        {{"print", file, "--kind", "financial", "-o", folder.file("out.txt")}, "give -o OUT.pdf"},
        {{"print", junk, "--kind", "financial", "-o", out}, "not a loan file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const RunResult r = runCli(c.args, folder);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // out.pdf is checked after every case, so no refused command may create it.
        EXPECT_FALSE(fileExists(out));
        EXPECT_FALSE(fileExists(folder.file("out.txt")));
    }
}

}  // namespace
}  // namespace vh
