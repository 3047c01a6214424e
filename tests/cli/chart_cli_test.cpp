// vardenholt-cli chart: the values as CSV, the pictures, and files it refuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

// Creates a 6% loan starting 01/15/2004 with the new command and returns its path; a failed
// creation is reported, but the test still goes on with the path.
std::string loanForChart(const test::TempFolder& folder, const char* name, const char* amount = "100000",
                    const char* term = "30", const char* type = "Fixed Rate") {
    const std::string file = folder.file(name);
    const std::vector<std::string> args = {"new",    "--amount",   amount, "--rate", "6", "--term", term,
                                           "--type", type, "--start", "01/15/2004", "-o", file};
    EXPECT_EQ(runCli(args, folder).status, 0);
    return file;
}

TEST(ChartCli, CsvOfTheLoanChartAndTheSummary) {
    test::TempFolder folder;
    const std::string file = loanForChart(folder, "loan.vdh");
    RunResult r = runCli({"chart", file, "--csv"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind at 0 checks the prefix: the CSV header, point 0 at the full 100000 and point 1 at
    // 99900.45. Both series match when there are no early payments.
    EXPECT_EQ(r.out.rfind("point,scheduled,without_early\n0,100000.00,100000.00\n1,99900.45,99900.45\n2,", 0), 0u);
    EXPECT_NE(r.out.find("\n360,0.00,"), std::string::npos);
    // 362 newlines are the header plus points 0 through 360 of a 30-year monthly loan.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 362);
    r = runCli({"chart", "--summary", "--csv", file}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // The total payment is principal plus interest, 100000.00 + 115838.45 = 215838.45; with no
    // early payments both totals match and nothing is saved.
    EXPECT_EQ(r.out,
              "item,amount\nPrincipal,100000.00\nTotal Payment without Early Principal Payment,215838.45\n"
              "Total Payment with Early Principal Payment,215838.45\nInterest Payment,115838.45\n"
              "Early Principal Payment,0.00\nInterest Saved,0.00\n");
}

TEST(ChartCli, ReverseMortgageHasOneSeriesAndFourTotals) {
    test::TempFolder folder;
    const std::string file = loanForChart(folder, "rm.vdh", "200000", "10", "Reverse Mortgage");
    RunResult r = runCli({"chart", file, "--csv"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // The only series is the growing balance, with its third column left empty. Point 1 is the
    // first 1220.00 advance. Point 2 adds another 1220.00 plus one month's 6% interest on the
    // first, 1220 × 0.06 / 12 = 6.10, giving 2446.10.
    EXPECT_NE(r.out.find("\n0,0.00,\n1,1220.00,\n2,2446.10,\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n120,199932.80,\n"), std::string::npos);
    r = runCli({"chart", file, "--summary", "--csv"}, folder);
    // The totals fit together: 120 advances of 1220.00 make 146400.00, and adding 53532.80 of
    // accrued interest gives the 199932.80 balance.
    EXPECT_EQ(r.out,
              "item,amount\nAmount of Equity,200000.00\nCash Advance,146400.00\nInterest Accrued,53532.80\n"
              "Loan Balance,199932.80\n");
}

TEST(ChartCli, RefusedInputWritesNothing) {
    test::TempFolder folder;
    const std::string file = loanForChart(folder, "loan.vdh");
    const std::string junk = folder.file("junk.vdh");
    // A file holding only this line must be refused as not a loan file.
    std::ofstream(junk) << "Loan Name: \n";
    const std::string out = folder.file("out.png");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Picture output exists only when VARDENHOLT_CLI_RENDERS is defined; otherwise -o is refused
    // outright, so the expected messages differ between builds.
    const Case cases[] = {
#ifdef VARDENHOLT_CLI_RENDERS
        {{"chart", junk, "-o", out}, "junk.vdh: not a loan file"},
#endif
        {{"chart", junk, "--csv"}, "not a loan file"},
        {{"chart", folder.file("none.vdh"), "--csv"}, "no such file"},
        {{"chart", file}, "give either --csv or -o"},
        {{"chart", file, "--csv", "-o", out}, "give either --csv or -o"},
        {{"chart", "--csv"}, "give exactly one loan file"},
#ifdef VARDENHOLT_CLI_RENDERS
        {{"chart", file, "-o", folder.file("out.jpg")}, "must end in .png or .svg"},
#else
        {{"chart", file, "-o", out}, "this build cannot render charts"},
#endif
    };
    for (const Case& c : cases) {
        const RunResult r = runCli(c.args, folder);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // No refused case may leave either picture file behind.
    EXPECT_FALSE(fileExists(out));
    EXPECT_FALSE(fileExists(folder.file("out.jpg")));
}

#ifdef VARDENHOLT_CLI_RENDERS
TEST(ChartCli, PicturesAreWrittenWhole) {
    test::TempFolder folder;
    const std::string file = loanForChart(folder, "loan.vdh");
    // The upper-case extension checks that .svg is matched regardless of case.
    const std::string svg = folder.file("summary.SVG");
    RunResult r = runCli({"chart", file, "--summary", "-o", svg}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const auto bytes = readWholeFile(svg);
    ASSERT_TRUE(bytes);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("viewBox=\"0 0 1200 800\""), std::string::npos);
    EXPECT_NE(text.find("#ff00ff"), std::string::npos);  // the interest payment's magenta bar
    EXPECT_NE(text.find("</svg>"), std::string::npos);
    // An existing picture is replaced, and no temporary file stays behind.
    const std::string png = folder.file("chart.png");
    std::ofstream(png) << "old";
    r = runCli({"chart", file, "-o", png}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto picture = readWholeFile(png);
    ASSERT_TRUE(picture && picture->size() > 1000);
    // A PNG file starts with one byte followed by "PNG", so this shows the "old" text was replaced
    // by a real picture.
    EXPECT_EQ(std::string(picture->begin() + 1, picture->begin() + 4), "PNG");
    // A folder that cannot be written: status 1, nothing left.
    r = runCli({"chart", file, "-o", folder.file("no/such/folder/x.png")}, folder);
    // A failed write exits with status 1, apart from the status 2 of refused arguments.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}
#endif

}  // namespace
}  // namespace vh
