// An error is one line even when it quotes an argument or a file name that holds a line break:
// scripts read one line per failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

struct QuotingCase {
    std::vector<std::string> args;
    int status;
    const char* shown;  // the quoted text as the error line shows it
};

TEST(CliErrors, ALineBreakInWhatAnErrorQuotesIsShownEscaped) {
    test::TempFolder folder;
    const std::string missing = folder.file("two\nlines.vdh");
    const std::string unwritable = folder.file("no\rfolder/loan.vdh");
    const QuotingCase cases[] = {
        {{"calc", "--mode", "x\ny"}, 2, "'x\\ny'"},
        {{"fro\nbnicate"}, 2, "'fro\\nbnicate'"},
        {{"show", missing}, 2, "two\\nlines.vdh"},
        {{"new", "--amount", "1000", "--rate", "6", "--term", "1", "-o", unwritable}, 1, "no\\rfolder"},
        {{"keypad", "7\t"}, 2, "7\\t"},
    };
    for (const auto& c : cases) {
        const test::RunResult r = test::runCli(c.args, folder);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.back(), '\n') << r.err;
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fileExists(unwritable));
}

}  // namespace
}  // namespace vh
