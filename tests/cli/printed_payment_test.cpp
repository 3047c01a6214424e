// The payments the commands print are the ones the schedule holds, to the cent, for every rate.

#include <gtest/gtest.h>

#include <sstream>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

// The value after `label` on its line of `text`.
std::string valueAfter(const std::string& text, const std::string& label) {
    // Finds the first occurrence of `label`, skips the spaces after it and returns the rest of
    // that line. When the label is absent, it returns "<no label>" so the mismatch shows in the
    // EXPECT_EQ message.
    const auto at = text.find(label);
    if (at == std::string::npos) return "<no " + label + ">";
    const auto start = text.find_first_not_of(' ', at + label.size());
    return text.substr(start, text.find('\n', start) - start);
}

// Payment `payNo`'s payment in the schedule, as money text.
std::string heldPayment(const std::string& file, const test::TempFolder& folder, int payNo) {
    // The loop reads payNo + 1 lines, skipping the CSV's first line, so payment N sits on line N +
    // 1. The fifth comma-separated field is parsed and reformatted so both sides compare as the
    // same money text.
    const RunResult r = runCli({"show", "--csv", file}, folder);
    std::istringstream lines(r.out);
    std::string line;
    for (int i = 0; i <= payNo && std::getline(lines, line);) ++i;
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i < 5; ++i) std::getline(fields, field, ',');
    return formatMoney(*parseCurrency(field));
}

TEST(PrintedPayment, TheRegularPaymentShownIsTheScheduleOne) {
    test::TempFolder folder;
    const std::string file = folder.file("loan.vdh");
    // The amounts run up to 99999999, and the rates have odd hundredths, so rounding to the cent
    // is exercised at large values.
    for (const char* amount : {"320000", "40000000", "99999999"}) {
        for (const char* rate : {"5.5", "6.13", "7.77", "8.01"}) {
            SCOPED_TRACE(std::string(amount) + " at " + rate);
            ASSERT_EQ(runCli({"new", "--amount", amount, "--rate", rate, "--term", "30", "--start", "01/15/2004", "-o",
                              file},
                             folder)
                          .status,
                      0);
            const RunResult shown = runCli({"show", file}, folder);
            EXPECT_EQ(valueAfter(shown.out, "Regular payment:"), heldPayment(file, folder, 1));
        }
    }
}

TEST(PrintedPayment, ARateChangePrintsThePaymentTheScheduleHolds) {
    test::TempFolder folder;
    const std::string file = folder.file("loan.vdh");
    ASSERT_EQ(runCli({"new", "--amount", "320000", "--rate", "6", "--term", "30", "--start", "01/15/2004", "--type",
                      "Adjustable Rate", "-o", file},
                     folder)
                  .status,
              0);
    // The rate changes pile up on the same file. A change from year 4 is compared against payment
    // 12 × 3 + 1 = 37, and a change from year 1 against payment 1.
    for (const char* rate : {"5", "5.01", "5.07", "6.66", "7.25", "7.45", "8.13", "8.99"}) {
        for (int year : {1, 4}) {
            SCOPED_TRACE(std::string(rate) + " % from year " + std::to_string(year));
            const RunResult r = runCli({"rate", file, "--year", std::to_string(year), "--rate", rate}, folder);
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(valueAfter(r.out, "on:"), heldPayment(file, folder, 12 * (year - 1) + 1));
        }
    }
}

}  // namespace
}  // namespace vh
