// The calc, keypad and prequalify commands, run as the real binary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

struct JsonCase {
    std::vector<std::string> args;
    const char* json;
};

TEST(CalculatorsCli, CalcJsonHasTheControlsTexts) {
    const JsonCase cases[] = {
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--term", "30"},
         R"({"P":"100000","R":"7","Y":"30","M":"$665.30","Frame1":"Years in Loan","lblInterestPerDay":"",)"
         R"("lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--term", "30", "--payment", "$665.30"},
         R"({"P":"100000","R":"7.000","Y":"30","M":"$665.30","Frame1":"Years in Loan","lblInterestPerDay":"",)"
         R"("lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "200000", "--term", "30", "--payment", "1,199.10"},
         R"({"P":"200000","R":"6.001","Y":"30","M":"1,199.10","Frame1":"Years in Loan","lblInterestPerDay":"",)"
         R"("lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--payment", "665.30"},
         R"({"P":"100000","R":"7","Y":"30.00 Years or\r\n361 Months","M":"665.30","Frame1":"Time In Loan",)"
         R"("lblInterestPerDay":"","lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "12", "--payment", "1000"},
         R"({"P":"100000","R":"12","Y":"Your Minimum Monthly Payment Is $1,000.00","M":"1000",)"
         R"("Frame1":"Unpayable Loan !!!","lblInterestPerDay":"","lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "reverse", "--rate", "6", "--term", "10", "--payment", "500"},
         R"({"P":"$81,940.00","R":"6","Y":"10","M":"500","Frame1":"Years in Loan","lblInterestPerDay":"",)"
         R"("lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "biweekly", "--amount", "100000", "--rate", "7", "--term", "780", "--unit", "months"},
         R"({"P":"100000","R":"7","Y":"780","M":"$306.92","Frame1":"Biweeks in Loan","lblInterestPerDay":"",)"
         R"("lblInterestTotal":"","message":null})"},
        {{"calc", "--mode", "interest", "--amount", "100000", "--rate", "7.3", "--settlement", "01/01/2004",
          "--start", "01/31/2004"},
         R"({"P":"100000","R":"7.3","Y":"","M":"","Frame1":"Years in Loan","lblInterestPerDay":"$20.00",)"
         R"("lblInterestTotal":"$600.00","message":null})"},
        {{"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--term", "30", "--payment", "665.30"},
         R"({"P":"100000","R":"7","Y":"30","M":"665.30","Frame1":"Years in Loan","lblInterestPerDay":"",)"
         R"("lblInterestTotal":"","message":"You must leave one unknown number !"})"},
        {{"keypad", "2", "+", "3", "X", "4", "="},
         R"([{"key":"2","Readout":"2.","message":null},{"key":"+","Readout":"2.","message":null},)"
         R"({"key":"3","Readout":"3.","message":null},{"key":"X","Readout":"5","message":null},)"
         R"({"key":"4","Readout":"4.","message":null},{"key":"=","Readout":"20","message":null}])"},
        {{"keypad", "9", "/", "0", "="},
         R"([{"key":"9","Readout":"9.","message":null},{"key":"/","Readout":"9.","message":null},)"
         R"({"key":"0","Readout":"0.","message":null},{"key":"=","Readout":"9.","message":"Can't divide by zero"}])"},
        {{"prequalify", "--gross", "5000", "--auto", "300", "--card", "100", "--years", "30", "--rate", "6",
          "--down", "10000"},
         R"({"TotalIncome":"$5,000.00","TotalOtherDebts":"$400.00","MonthlyMortgage":"$1,400.00",)"
         R"("MonthlyPrincipalInterest":"$1,120.00","MaxHomeLoan":"$186,806.00","MDP":"$9,831.89",)"
         R"("AffordHouseCost":"$196,806.00","DownPayment":"$10,000.00",)"
         R"("DownPayEx":"Your down payment at least should be $9,831.89.","cmb1":"29","cmb2":"36",)"
         R"("cleared":false,"beep":false})"},
        {{"prequalify", "--gross", "5000", "--auto", "2000", "--years", "30", "--rate", "6"},
         R"({"TotalIncome":"","TotalOtherDebts":"","MonthlyMortgage":"","MonthlyPrincipalInterest":"",)"
         R"("MaxHomeLoan":"","MDP":"","AffordHouseCost":"","DownPayment":"","DownPayEx":null,"cmb1":"28",)"
         R"("cmb2":"36","cleared":true,"beep":false})"},
        {{"prequalify", "--gross", "$", "--years", "30"},
         R"({"TotalIncome":"","TotalOtherDebts":"","MonthlyMortgage":"","MonthlyPrincipalInterest":"",)"
         R"("MaxHomeLoan":"","MDP":"","AffordHouseCost":"","DownPayment":"","DownPayEx":null,"cmb1":"28",)"
         R"("cmb2":"36","cleared":false,"beep":true})"},
    };
    test::TempFolder folder;
    for (const JsonCase& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const RunResult r = runCli(args, folder);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.json) + "\n") << args[0] << " " << args[1] << " " << args[2];
    }
}

TEST(CalculatorsCli, PlainOutputShowsTheTwoLineTermAndTheMessage) {
    test::TempFolder folder;
    RunResult r = runCli({"calc", "--mode", "traditional", "--amount", "100000", "--rate", "7", "--payment", "665.30"},
                         folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("30.00 Years or\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("361 Months\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Time In Loan"), std::string::npos) << r.out;

    r = runCli({"keypad", "0", ".", "1", "+", "0", ".", "2", "="}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "=       0.3\n");

    r = runCli({"prequalify", "--gross", "5000", "--years", "30", "--rate", "0"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("$403,200.00"), std::string::npos) << r.out;
}

struct ErrorCase {
    std::vector<std::string> args;
    const char* message;
};

TEST(CalculatorsCli, BadInputGivesStatusTwoAndOneLine) {
    const ErrorCase cases[] = {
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
    for (const ErrorCase& c : cases) {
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
        EXPECT_EQ(r.out.rfind(std::string("Usage: vardenholt-cli ") + command, 0), 0u) << r.out;
    }
}

}  // namespace
}  // namespace vh
