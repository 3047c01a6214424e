// The calc, keypad and prequalify commands, run as the real binary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::CliErrorCase;
using test::RunResult;
using test::runCli;

// A calculator command line and the exact JSON it must print, without the trailing newline.
struct JsonCase {
    std::vector<std::string> args;
    const char* json;
};

// Each calc case leaves one quantity unknown. Inputs come back exactly as typed, such as
// "1,199.10" without a dollar sign, and only the unknown field is filled and formatted. At 12% a
// 100000 loan accrues 1000 interest a month, so a 1000 payment never lowers the principal and the
// term becomes the "Unpayable Loan !!!" message. In interest mode 100000 × 7.3% / 365 is $20.00 a
// day, and the 30 days from 01/01 to 01/31 make $600.00. Giving all four numbers leaves nothing to
// solve and yields a message instead.
TEST(CalculatorsCli, CalcJsonHasTheControlsTexts) {
    // "2 + 3 X 4 =" shows 5 after X and 20 at =, so keys are worked left to right, not by
    // precedence. Dividing by zero keeps 9. on the display and sets the message. In prequalify,
    // the $1,400.00 housing payment is 28% of 5000 and also 36% of 5000 (1800) less the 400 of
    // other debts. Auto debts of 2000 exceed that 1800, and the result is cleared. A gross of "$"
    // clears nothing and beeps.
    const JsonCase cases[] = {
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--term", "30"},
         R"({"amount":"100000","rate":"7","term":"30","payment":"$665.30","termCaption":"Years in Loan",)"
         R"("interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--term", "30", "--payment", "$665.30"},
         R"({"amount":"100000","rate":"7.000","term":"30","payment":"$665.30","termCaption":"Years in Loan",)"
         R"("interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "200000", "--term", "30", "--payment", "1,199.10"},
         R"({"amount":"200000","rate":"6.001","term":"30","payment":"1,199.10","termCaption":"Years in Loan",)"
         R"("interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--payment", "665.30"},
         R"({"amount":"100000","rate":"7","term":"30.00 Years or\n361 Months","payment":"665.30",)"
         R"("termCaption":"Time In Loan","interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "12", "--payment", "1000"},
         R"({"amount":"100000","rate":"12","term":"Your Minimum Monthly Payment Is $1,000.00","payment":"1000",)"
         R"("termCaption":"Unpayable Loan !!!","interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "reverse", "--rate", "6", "--term", "10", "--payment", "500"},
         R"({"amount":"$81,940.00","rate":"6","term":"10","payment":"500","termCaption":"Years in Loan",)"
         R"("interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "biweekly", "--amount", "100000", "--rate", "7", "--term", "780", "--unit", "months"},
         R"({"amount":"100000","rate":"7","term":"780","payment":"$306.92","termCaption":"Biweeks in Loan",)"
         R"("interestPerDay":"","interestBeforeStart":"","message":null})"},
        {{"calc", "--mode", "interest", "--amount", "100000", "--rate", "7.3", "--settlement", "01/01/2004",
          "--start", "01/31/2004"},
         R"({"amount":"100000","rate":"7.3","term":"","payment":"","termCaption":"Years in Loan",)"
         R"("interestPerDay":"$20.00","interestBeforeStart":"$600.00","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--term", "30", "--payment", "665.30"},
         R"({"amount":"100000","rate":"7","term":"30","payment":"665.30","termCaption":"Years in Loan",)"
         R"("interestPerDay":"","interestBeforeStart":"","message":"You must leave one unknown number !"})"},
        {{"keypad", "2", "+", "3", "X", "4", "="},
         R"([{"key":"2","display":"2.","message":null},{"key":"+","display":"2.","message":null},)"
         R"({"key":"3","display":"3.","message":null},{"key":"X","display":"5","message":null},)"
         R"({"key":"4","display":"4.","message":null},{"key":"=","display":"20","message":null}])"},
        {{"keypad", "9", "/", "0", "="},
         R"([{"key":"9","display":"9.","message":null},{"key":"/","display":"9.","message":null},)"
         R"({"key":"0","display":"0.","message":null},{"key":"=","display":"9.","message":"Can't divide by zero"}])"},
        {{"prequalify", "--gross", "5000", "--auto", "300", "--card", "100", "--years", "30", "--rate", "6",
          "--down", "10000"},
         R"({"totalIncome":"$5,000.00","totalOtherDebts":"$400.00","affordableHousingPayment":"$1,400.00",)"
         R"("affordablePrincipalInterest":"$1,120.00","maxLoan":"$186,806.00","minimumDownPayment":"$9,831.89",)"
         R"("affordableHousePrice":"$196,806.00","downPayment":"$10,000.00",)"
         R"("downPaymentNote":"Your down payment at least should be $9,831.89.","frontRatio":"29","backRatio":"36",)"
         R"("cleared":false,"beep":false})"},
        {{"prequalify", "--gross", "5000", "--auto", "2000", "--years", "30", "--rate", "6"},
         R"({"totalIncome":"","totalOtherDebts":"","affordableHousingPayment":"","affordablePrincipalInterest":"",)"
         R"("maxLoan":"","minimumDownPayment":"","affordableHousePrice":"","downPayment":"","downPaymentNote":null,)"
         R"("frontRatio":"28","backRatio":"36","cleared":true,"beep":false})"},
        {{"prequalify", "--gross", "$", "--years", "30"},
         R"({"totalIncome":"","totalOtherDebts":"","affordableHousingPayment":"","affordablePrincipalInterest":"",)"
         R"("maxLoan":"","minimumDownPayment":"","affordableHousePrice":"","downPayment":"","downPaymentNote":null,)"
         R"("frontRatio":"28","backRatio":"36","cleared":false,"beep":true})"},
    };
    test::TempFolder folder;
    for (const JsonCase& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const RunResult r = runCli(args, folder);
        EXPECT_EQ(r.status, 0) << r.err;
        // The output must be the JSON followed by a single newline; on failure the first three
        // arguments identify the case.
        EXPECT_EQ(r.out, std::string(c.json) + "\n") << args[0] << " " << args[1] << " " << args[2];
    }
}

TEST(CalculatorsCli, PlainOutputShowsTheTwoLineTermAndTheMessage) {
    test::TempFolder folder;
    // With the term unknown, plain output prints the two-line term and the caption "Time In Loan",
    // each part ending its own line.
    RunResult r = runCli({"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--payment", "665.30"},
                         folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("30.00 Years or\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("361 Months\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Time In Loan"), std::string::npos) << r.out;

    r = runCli({"keypad", "0", ".", "1", "+", "0", ".", "2", "="}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind from size − 2 skips the final newline and finds the one before it, so the substring is
    // the last line alone; 0.1 + 0.2 must show exactly 0.3.
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "=       0.3\n");

    r = runCli({"prequalify", "--gross", "5000", "--years", "30", "--rate", "0"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // $403,200.00 is $1,120.00 × 360: the monthly principal-and-interest figure of the first
    // prequalify case, over 30 years of payments with no interest.
    EXPECT_NE(r.out.find("$403,200.00"), std::string::npos) << r.out;
}

// Refused arguments exit with status 2, print one line on stderr naming the cause and print
// nothing on stdout.
TEST(CalculatorsCli, BadInputGivesStatusTwoAndOneLine) {
    // --settlement belongs only to interest mode, and --term is refused there; "*" is not a keypad
    // key, since multiplication is "X".
    const CliErrorCase cases[] = {
        {{"calc", "--amount", "1000"}, "--mode"},
        {{"calc", "--mode", "weekly"}, "--mode"},
        {{"calc", "--mode", "traditional", "--unit", "weeks"}, "--unit"},
        {{"calc", "--mode", "traditional", "--settlement", "01/01/2004"}, "interest mode"},
        {{"calc", "--mode", "interest", "--term", "30"}, "interest mode"},
        {{"calc", "--mode", "traditional", "extra"}, "unexpected"},
        {{"keypad"}, "at least one key"},
        {{"keypad", "2", "*", "3"}, "unknown key"},
        {{"prequalify", "--salary", "5000"}, "unknown option"},
    };
    test::TempFolder folder;
    for (const CliErrorCase& c : cases) {
        const RunResult r = runCli(c.args, folder);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(CalculatorsCli, HelpForEachCommand) {
    test::TempFolder folder;
    for (const char* command : {"calc", "keypad", "prequalify"}) {
        const RunResult r = runCli({command, "--help"}, folder);
        EXPECT_EQ(r.status, 0);
        // rfind at position 0 returns 0 only when the output starts with the usage line for that
        // command.
        EXPECT_EQ(r.out.rfind(std::string("Usage: vardenholt-cli ") + command, 0), 0u) << r.out;
    }
}

}  // namespace
}  // namespace vh
