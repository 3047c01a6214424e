// vardenholt-cli buyrent, run as a user runs it.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

// Reads a string value from the JSON output by text search: it finds `"key":"` and returns
// everything up to the next double quote, so only string-valued keys match. A missing key gives
// "<missing>", which no expected value equals, so the failure shows the key was absent.
std::string value(const std::string& json, const std::string& key) {
    const std::string marker = "\"" + key + "\":\"";
    const auto pos = json.find(marker);
    if (pos == std::string::npos) return "<missing>";
    const auto start = pos + marker.size();
    return json.substr(start, json.find('"', start) - start);
}

// Builds the argument list for the reference example (a 160,000 loan at 6% for 30 years on a
// 200,000 house, with 1 discount point and 1,400 of other closing costs) with --json last, then
// appends `more`, so a caller's options such as --year come after --json.
std::vector<std::string> example(std::vector<std::string> more) {
    std::vector<std::string> args = {"buyrent", "--loan", "160000", "--rate", "6", "--years", "30", "--price",
                                     "200000", "--appreciation", "4", "--selling-cost", "6", "--federal", "28",
                                     "--state", "5", "--local", "0", "--discount-points", "1", "--other", "1400",
                                     "--property-tax", "3000", "--insurance", "800", "--rent", "1200",
                                     "--rent-increase", "3", "--json"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Checks the year-1 figures and that every key appears in the JSON in the window's order.
TEST(BuyRentCli, YearOneOfTheExample) {
    test::TempFolder folder;
    const RunResult r = runCli(example({}), folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(value(r.out, "monthlyPayment"), "$959.28");
    EXPECT_EQ(value(r.out, "closingCosts"), "$3,000.00");
    EXPECT_EQ(value(r.out, "owningMortgagePayment"), "$959.28");
    // 12 × 959.28 = 11,511.36 of payments, plus 3,000 property tax, 800 insurance and 3,000
    // closing costs, gives 18,311.36.
    EXPECT_EQ(value(r.out, "owningAnnualTotal"), "$18,311.36");
    EXPECT_EQ(value(r.out, "owningTotalSinceYear1"), "$18,311.36");
    EXPECT_EQ(value(r.out, "rentingAnnualTotal"), "$14,400.00");
    EXPECT_EQ(value(r.out, "conclusion"),
              "If you plan to stay in the house for more than 2 years, owning is better than renting in today's "
              "dollars.");
    // Every key the window's figures give, in order.
    const char* keys[] = {"monthlyPayment",        "closingCosts",          "owningMortgagePayment",
                          "owningMonthlyTotal",    "owningAnnualTotal",     "owningAnnualTaxSavings",
                          "owningTotalSinceYear1", "owningNetAmount",       "owningNetCaption",
                          "owningNetNote",         "monthlyRent",           "rentingMonthlyTotal",
                          "rentingAnnualTotal",    "rentingTotalSinceYear1", "rentingNetCost",
                          "conclusion"};
    // `at` holds the position of the previous key found. Each key must sit strictly after it, so a
    // reordered or duplicated key fails the check.
    std::size_t at = 0;
    for (const char* key : keys) {
        // The search stops at the colon, so keys whose values are numbers or booleans are found as
        // well.
        const auto pos = r.out.find("\"" + std::string(key) + "\":");
        ASSERT_NE(pos, std::string::npos) << key;
        EXPECT_GT(pos, at) << key;
        at = pos;
    }
}

// A 10-year loan viewed in year 15 has no mortgage left. The owning total is then only 2,000
// property tax plus 400 insurance, which is 200 a month.
TEST(BuyRentCli, YearAfterTheLoanShowsNoMortgage) {
    test::TempFolder folder;
    const RunResult r = runCli({"buyrent", "--loan", "100000", "--rate", "6", "--years", "10", "--price", "150000",
                                "--federal", "28", "--property-tax", "2000", "--insurance", "400", "--rent", "900",
                                "--year", "15", "--json"},
                               folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(value(r.out, "owningMortgagePayment"), "$0.00");
    EXPECT_EQ(value(r.out, "owningAnnualTotal"), "$2,400.00");
    EXPECT_EQ(value(r.out, "owningMonthlyTotal"), "$200.00");
    EXPECT_EQ(value(r.out, "owningAnnualTaxSavings"), "$560.00");  // 0.28 × 2,000
}

// With no rent increase, the rent is 1,000 plus 50 of other fees, 1,050 a month. Over 5 years that
// is 12 × 1,050 × 5 = 63,000. With every owning figure zero, no conclusion text is produced.
TEST(BuyRentCli, RentWithoutIncreaseGrowsLinearly) {
    test::TempFolder folder;
    const RunResult r = runCli({"buyrent", "--loan", "0", "--rate", "0", "--years", "0", "--price", "0", "--rent",
                                "1000", "--rent-other", "50", "--year", "5", "--json"},
                               folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(value(r.out, "rentingTotalSinceYear1"), "$63,000.00");
    EXPECT_EQ(value(r.out, "rentingNetCost"), "$63,000.00");
    EXPECT_EQ(value(r.out, "owningMortgagePayment"), "$0.00");
    EXPECT_EQ(value(r.out, "owningTotalSinceYear1"), "$0.00");
    EXPECT_EQ(value(r.out, "conclusion"), "");
}

TEST(BuyRentCli, TextOutputAndHelp) {
    test::TempFolder folder;
    std::vector<std::string> args = example({"--year", "2"});
    // The example always holds --json, so find never returns end here, and dropping it switches
    // the output to text.
    args.erase(std::find(args.begin(), args.end(), "--json"));
    RunResult r = runCli(args, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Year  2\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("If you sell the house after Year 2:\n"), std::string::npos) << r.out;
    // In year 2 the rent is 1,200 raised once by 3%, which is 1,236.
    EXPECT_NE(r.out.find("  Monthly rent:                   $1,236.00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nIf you plan to stay in the house for more than 2 years, owning is better than renting "
                         "in today's dollars.\n"),
              std::string::npos);
    // r is reused. --help alone needs no other options and exits with status 0.
    r = runCli({"buyrent", "--help"}, folder);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: vardenholt-cli buyrent"), std::string::npos);
}

TEST(BuyRentCli, BadInputGivesStatusTwoAndOneLine) {
    test::TempFolder folder;
    // Each case has exactly one bad input: the loan is missing, the term is 31 years, the term is
    // 0 years, the rate is "x", there are 100 discount points, the year asked for is 31, or the
    // state tax is 101%.
    const std::vector<std::vector<std::string>> cases = {
        {"buyrent", "--rate", "6", "--years", "30", "--price", "1"},
        {"buyrent", "--loan", "1000", "--rate", "6", "--years", "31", "--price", "1"},
        {"buyrent", "--loan", "1000", "--rate", "6", "--years", "0", "--price", "1"},
        {"buyrent", "--loan", "1000", "--rate", "x", "--years", "30", "--price", "1"},
        {"buyrent", "--loan", "1000", "--rate", "6", "--years", "30", "--price", "1", "--discount-points", "100"},
        {"buyrent", "--loan", "1000", "--rate", "6", "--years", "30", "--price", "1", "--year", "31"},
        {"buyrent", "--loan", "1000", "--rate", "6", "--years", "30", "--price", "1", "--state", "101"},
    };
    for (const auto& args : cases) {
        const RunResult r = runCli(args, folder);
        EXPECT_EQ(r.status, 2) << args[2];
        // A refusal must be a single line on stderr with nothing on stdout.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

}  // namespace
}  // namespace vh
