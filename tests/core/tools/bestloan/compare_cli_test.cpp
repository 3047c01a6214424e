// vardenholt-cli compare, run as a user runs it.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/tools/bestloan/selector_file.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

// Runs the compare command through the command-line runner and checks its exit status, its text or
// JSON output, and the selector file it leaves in a given folder. Successful runs exit with 0.
// Each bad input in the table exits with 2, prints one line on standard error and prints nothing
// on standard output. The figures match the library tests: $200,000 from 01/15/2004, with Loan A
// at 6% over 30 years paying $1,199.10 a month. base puts the start date and amount ahead of the
// loan options each test adds.
std::vector<std::string> base(std::vector<std::string> more) {
    std::vector<std::string> args = {"compare", "--start", "01/15/2004", "--amount", "$200,000.00"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CompareCli, BreakEvenVerdictAsJson) {
    test::TempFolder folder;
    const RunResult r = runCli(
        base({"--rate-a", "6", "--term-a", "30", "--rate-b", "5.5", "--term-b", "30", "--fees-b", "5000", "--json"}),
        folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // The total costs differ by 231,677 − 213,806 = 17,871, the saving quoted. Payment 60 lies in
    // zero-based year index 4, shown as Year(5). The verdict's two lines are joined by a
    // JSON-escaped line feed.
    EXPECT_EQ(r.out,
              "{\"verdict\":\"Loan A is better than B, if you intend to stay in the house for 60 months or less. "
              "--- Year(5).\\nLoan B is better than A, if you stay in the house for more than 60 months.  Your "
              "total saving for the entire loan is $17,871.00.\",\"monthlyPaymentA\":\"$1,199.10\","
              "\"monthlyPaymentB\":\"$1,135.58\",\"paymentsA\":360,\"paymentsB\":360,\"yearsA\":30,\"yearsB\":30,"
              "\"totalCostA\":231677,\"totalCostB\":213806,"
              "\"breakEvenPayment\":60,\"breakEvenYearIndex\":4}\n");
}

TEST(CompareCli, ShorterLoanBetterForTheEntireLoan) {
    test::TempFolder folder;
    const RunResult r = runCli(base({"--rate-a", "6", "--term-a", "15", "--rate-b", "6.5", "--term-b", "30"}), folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // Fifteen years at 6% cost about 1,687.71 × 180 − 200,000 = 103,788 in interest, against
    // 255,085 for 30 years at 6.5%. That gap is the $151,297 saving, and there is no break-even
    // line.
    EXPECT_NE(r.out.find("Loan A: $1,687.71 a month, 180 payments (15 years)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nLoan A is better than B for the entire loan.  Your total saving for choosing Loan A is "
                         "about $151,297.00.\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("Break-even"), std::string::npos);
}

TEST(CompareCli, IdenticalLoansGiveAnEmptyVerdict) {
    test::TempFolder folder;
    // 360 months and 30 years give the same loan, so the verdict is empty and there is no
    // break-even payment. The year index is 31, the value these tests expect whenever there is
    // none.
    const RunResult r = runCli(base({"--rate-a", "6", "--term-a", "360", "--months-a", "--rate-b", "6", "--term-b",
                                     "30", "--json"}),
                               folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"verdict\":\"\",", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\"breakEvenPayment\":null,\"breakEvenYearIndex\":31}"), std::string::npos);
}

TEST(CompareCli, ExtraPaymentsRecomputeToPayment295AndKeepTheFileInTheFolder) {
    test::TempFolder folder;
    const std::string dir = folder.file("selector");
    std::filesystem::create_directory(dir);
    // The CLI counts payments, years and months from 1. Payment 1 gets $100, and the repeat
    // starting at month 1 of year 1 with :every spreads the same amount over the loan, as
    // RepeatExtraPayment with indexes 0, 0 does in the library.
    const RunResult r = runCli(base({"--rate-a", "6", "--term-a", "30", "--extra-a", "1=100", "--repeat-a",
                                     "1:1=$100.00:every", "--folder", dir, "--json"}),
                               folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // Loan B was never given, so it has no payments and its total cost is null.
    EXPECT_NE(r.out.find("\"paymentsA\":295,\"paymentsB\":0,\"yearsA\":25,\"yearsB\":0,"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"totalCostB\":null"), std::string::npos);
    // Records 1 to 3 and Loan A's 295 rows; the rows after the new end were dropped.
    EXPECT_EQ(fileSize(dir + "/Best_Loan_Selector_File.tmp").value_or(0), 298u * 100u);
    const auto last = bestloan::SelectorImage::load(dir).row(bestloan::Loan::A, 295);
    ASSERT_TRUE(last.has_value());
    // The last row's principal is exactly the balance left after payment 294.
    EXPECT_EQ(formatMoney(last->Principal), "$599.79");
}

TEST(CompareCli, RateChangeFromYearFiveReamortizesOver312Payments) {
    test::TempFolder folder;
    const std::string dir = folder.file("selector");
    std::filesystem::create_directory(dir);
    const RunResult r =
        runCli(base({"--rate-a", "6", "--term-a", "30", "--rate-from-year-a", "5=5", "--folder", dir}), folder);
    ASSERT_EQ(r.status, 0) << r.err;
    const bestloan::SelectorImage file = bestloan::SelectorImage::load(dir);
    const auto row48 = file.row(bestloan::Loan::A, 48);
    const auto row49 = file.row(bestloan::Loan::A, 49);
    ASSERT_TRUE(row48 && row49);
    EXPECT_EQ(row48->Rate, 6.0f);
    EXPECT_EQ(row49->Rate, 5.0f);
    // The balance after payment 48, amortized at 5% over 312 payments (1,084.9331...).
    EXPECT_EQ(formatMoney(row48->RemainingPrincipal), "$189,229.13");
    EXPECT_EQ(formatMoney(row49->Payment), "$1,084.93");
    // A rate change reamortizes the rows but keeps the header's payment count at 360.
    EXPECT_EQ(file.header().of(bestloan::Loan::A).Count, 360);
}

// One bad command line and the text its single error line must contain.
struct ErrorCase {
    std::vector<std::string> args;
    const char* message;
};

TEST(CompareCli, BadInputGivesStatusTwoAndOneLine) {
    test::TempFolder folder;
    // Rates must be above 0 and no more than 100. Terms stop at 30 years or 360 months, and a rate
    // without a term is refused. Extra payments and rate years must fall inside the loan (1 to 180
    // payments, or 1 to 15 years, for 15 years). Edits to a loan that was not computed are
    // refused, and a missing folder is refused rather than created.
    const ErrorCase cases[] = {
        {{"compare", "--amount", "1000", "--rate-a", "6", "--term-a", "30"}, "--start"},
        {{"compare", "--start", "soon", "--amount", "1000", "--rate-a", "6", "--term-a", "30"}, "--start"},
        {base({}), "loan a or loan b"},
        {{"compare", "--start", "1/1/04", "--amount", "0", "--rate-a", "6", "--term-a", "30"}, "--amount"},
        {base({"--rate-a", "0", "--term-a", "30"}), "--rate-a"},
        {base({"--rate-b", "101", "--term-b", "30"}), "--rate-b"},
        {base({"--rate-a", "6", "--term-a", "31"}), "30 years"},
        {base({"--rate-a", "6", "--term-a", "361", "--months-a"}), "360 months"},
        {base({"--rate-a", "6"}), "both"},
        {base({"--rate-a", "6", "--term-a", "30", "--fees-a", "lots"}), "--fees-a"},
        {base({"--rate-a", "6", "--term-a", "30", "--extra-b", "1=100"}), "not computed"},
        {base({"--rate-a", "6", "--term-a", "15", "--extra-a", "181=100"}), "1 to 180"},
        {base({"--rate-a", "6", "--term-a", "15", "--rate-from-year-a", "16=5"}), "1 to 15"},
        {base({"--rate-a", "6", "--term-a", "30", "--year-payment-a", "3=0"}), "not be 0"},
        {base({"--rate-a", "6", "--term-a", "30", "--repeat-a", "1:13=100"}), "1 to 12"},
        {base({"--rate-a", "6", "--term-a", "30", "--repeat-a", "1:2=100:often"}), ":every"},
        {base({"--rate-a", "6", "--term-a", "30", "--extra-a", "100"}), "N=AMOUNT"},
        {base({"--rate-a", "6", "--term-a", "30", "--folder", folder.file("missing")}), "no such folder"},
    };
    for (const auto& c : cases) {
        const RunResult r = runCli(c.args, folder);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Exactly one newline, so the error is a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(CompareCli, Help) {
    test::TempFolder folder;
    const RunResult r = runCli({"compare", "--help"}, folder);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: vardenholt-cli compare"), std::string::npos);
}

}  // namespace
}  // namespace vh
