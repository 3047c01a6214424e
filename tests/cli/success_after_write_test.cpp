// A command that writes a file says it succeeded only once the file is in place: when the file
// cannot be written it prints nothing on standard output, one line on standard error, exit 1.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/loan_files.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::RunResult;
using test::runCli;

namespace fs = std::filesystem;

struct WritingCommand {
    const char* name;
    std::vector<std::string> args;  // FILE stands for the file in the folder that cannot be written
};

TEST(SuccessAfterWrite, NoSuccessLineWhenTheFileCannotBeWritten) {
    // A folder the user may read but not write; root writes everywhere, so the commands run as
    // an ordinary user there.
    std::string asUser;
    if (::geteuid() == 0) {
        if (!fileExists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
        asUser = "TMPDIR=/tmp setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    test::TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string locked = folder.file("locked");
    fs::create_directory(locked);
    const std::string fixed = locked + "/fixed.vdh";
    const std::string adjustable = locked + "/adjustable.vdh";
    const std::string old = locked + "/old.dat";
    ASSERT_TRUE(test::writeLoanFile(fixed));
    {
        const RunResult r = runCli({"new", "--amount", "100000", "--rate", "6", "--term", "30", "--start",
                                    "01/15/2004", "--type", "Adjustable Rate", "-o", adjustable},
                                   folder);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    ASSERT_TRUE(test::writeText(old, test::oldLoanText()));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const WritingCommand commands[] = {
        {"extra", {"extra", fixed, "--amount", "100", "--payments", "1-1"}},
        {"rate", {"rate", adjustable, "--year", "2", "--rate", "7"}},
        {"payment", {"payment", fixed, "--year", "1", "--amount", "700"}},
        {"escrow", {"escrow", fixed, "--payment", "1", "--amount", "50"}},
        {"update", {"update", fixed}},
        {"convert", {"convert", old}},
        {"new", {"new", "--amount", "1000", "--rate", "5", "--term", "1", "-o", locked + "/new.vdh"}},
    };
    for (const WritingCommand& c : commands) {
        SCOPED_TRACE(c.name);
        const std::string& file = c.args[0] == "new" ? c.args.back() : c.args[1];
        const auto before = readWholeFile(file);
        const RunResult r = runCli(c.args, folder, asUser);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
        EXPECT_EQ(readWholeFile(file), before);
    }
    fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
}  // namespace vh
