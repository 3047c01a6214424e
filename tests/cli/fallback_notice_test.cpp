// A text the command line reads as the loan panel does and replaces by a default, because it is
// no date or number, is told on one line of standard error naming the value used; the exit status
// and the file stay as the panel's rule makes them. "$", commas and rounding are no such case.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

struct NoticeCase {
    const char* name;
    std::vector<std::string> options;  // the start, or another text given differently
    const char* notice;                // the line on standard error; empty: nothing said
    const char* start;                 // the start date the file holds
};

TEST(FallbackNotice, ATextThatIsNoDateIsToldWithTheDateUsed) {
    test::TempFolder folder;
    const std::string file = folder.file("loan.vdh");
    const NoticeCase cases[] = {
        {"no such day", {"--start", "02/30/2024"},
         "vardenholt-cli new: --start '02/30/2024' is not a date; the loan starts today, 03/01/2024\n", "03/01/2024"},
        {"words", {"--start", "next spring"},
         "vardenholt-cli new: --start 'next spring' is not a date; the loan starts today, 03/01/2024\n", "03/01/2024"},
        {"empty", {"--start", ""}, "vardenholt-cli new: --start '' is not a date; the loan starts today, 03/01/2024\n",
         "03/01/2024"},
        {"a short date", {"--start", "1/5/04"}, "", "01/05/2004"},
        {"a month name", {"--start", "January 5, 2004"}, "", "01/05/2004"},
        {"no start given", {}, "", "03/01/2024"},
        {"dollars and commas", {"--start", "01/15/2004", "--rate", "6", "--amount", "$150,000.00"}, "", "01/15/2004"},
        {"a rate rounded to single precision", {"--start", "01/15/2004", "--rate", "6.123456789"}, "", "01/15/2004"},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"new", "--term", "2.55", "--today", "03/01/2024", "-o", file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        if (std::find(args.begin(), args.end(), "--amount") == args.end()) args.insert(args.end(), {"--amount", "100000"});
        if (std::find(args.begin(), args.end(), "--rate") == args.end()) args.insert(args.end(), {"--rate", "6"});
        const RunResult r = runCli(args, folder);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, c.notice);
        const RunResult shown = runCli({"show", file}, folder);
        EXPECT_NE(shown.out.find(std::string("Start date:") + std::string(23, ' ') + c.start), std::string::npos)
            << shown.out;
    }
}

}  // namespace
}  // namespace vh
