// The edit commands on files written by "new": each works on a copy, replaces FILE only on
// success and prints the new summary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/common/file_ops.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::CliErrorCase;
using test::RunResult;
using test::runCli;

// Creates a 100000 loan at 6% for 30 years of the given type and returns its path.
std::string loanToEdit(const test::TempFolder& folder, const char* name, const char* type = "Fixed Rate") {
    const std::string file = folder.file(name);
    const RunResult r = runCli({"new", "--amount", "100000", "--rate", "6", "--term", "30", "--start", "01/15/2004",
                                "--type", type, "-o", file},
                               folder);
    EXPECT_EQ(r.status, 0) << r.err;
    return file;
}

// True when part occurs anywhere in text.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(EditCommands, ExtraPaymentEndsTheLoanAndRemovingItExtendsIt) {
    test::TempFolder folder;
    const std::string file = loanToEdit(folder, "loan.vdh");
    // A 200000 extra payment on payment 100 pays off the rest: 360 − 100 = 260 months are cut, and
    // the interest saved is 115,838.45 − 47,079.83 = 68,758.62.
    RunResult r = runCli({"extra", file, "--amount", "200000", "--payments", "100-100"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Payments:        100 of 360")) << r.out;
    EXPECT_TRUE(has(r.out, "Total interest:  $47,079.83")) << r.out;
    EXPECT_TRUE(has(r.out, "Interest saved:  $68,758.62")) << r.out;
    EXPECT_TRUE(has(r.out, "Term reduction:  260 Months")) << r.out;
    // The file shrinks with the schedule: 37000 bytes for 360 payments, 11000 for 100.
    EXPECT_EQ(*fileSize(file), 11000u);

    // Setting 0 on every payment removes the extra payment, so all 360 payments and the original
    // file size come back.
    r = runCli({"extra", file, "--amount", "0", "--entire"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Payments:        360 of 360")) << r.out;
    EXPECT_TRUE(has(r.out, "Term reduction:  0 Month")) << r.out;
    EXPECT_EQ(*fileSize(file), 37000u);

    // March through June 2005 hold four monthly payments, and year 2 holds twelve.
    r = runCli({"extra", file, "--amount", "100", "--from", "03/2005", "--to", "06/2005"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "set on 4 payments")) << r.out;
    r = runCli({"extra", file, "--amount", "50", "--year", "2"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "set on 12 payments")) << r.out;
    // 01/2030 lies within the loan, whose 360 monthly payments from 02/2004 end in 01/2034. The
    // update that follows still reports interest saved.
    r = runCli({"extra", file, "--amount", "50", "--from", "01/2030", "--to-end"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCli({"update", file}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Interest saved:")) << r.out;
}

// An edit of a loan file reached through a symbolic link writes the file the link points to.
TEST(EditCommands, AnEditThroughALinkKeepsTheLink) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    fs::create_directory(folder.file("real"));
    const std::string real = loanToEdit(folder, "real/loan.vdh");
    const std::string link = folder.file("link.vdh");
    // The link target is relative, so it resolves from the link's own folder to real/loan.vdh.
    fs::create_symlink("real/loan.vdh", link);
    const auto before = readWholeFile(real);
    const RunResult r = runCli({"extra", link, "--amount", "100", "--from", "03/2005", "--to-end"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // After the edit the link is still a symbolic link, and the real file has changed and reads
    // the same through it.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_NE(readWholeFile(real), before);
    EXPECT_EQ(readWholeFile(real), readWholeFile(link));
}

// An unusable temporary folder is a file that cannot be written: status 1, one line, and the
// loan file as it was.
TEST(EditCommands, AnUnusableTemporaryFolderLeavesTheFileAlone) {
    test::TempFolder folder;
    const std::string file = loanToEdit(folder, "loan.vdh");
    const auto before = readWholeFile(file);
    const RunResult r = runCli({"extra", file, "--amount", "100", "--from", "03/2005", "--to-end"}, folder,
                               "TMPDIR=" + folder.file("missing"));
    EXPECT_EQ(r.status, 1);
    // The whole message is checked, including the hint to set TMPDIR.
    EXPECT_EQ(r.err, "vardenholt-cli extra: cannot create a temporary folder in " + folder.file("missing") +
                         " (set TMPDIR to a writable folder)\n");
    EXPECT_EQ(readWholeFile(file), before);
}

// A loan file the user made read-only is refused as the program's Save refuses it, even where
// its folder would let a rename replace it.
TEST(EditCommands, AReadOnlyLoanFileIsRefusedAsSaveRefusesIt) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    const std::string file = loanToEdit(folder, "loan.vdh");
    // Removes every write permission from the file; the folder stays writable, so only a check of
    // the file's own permissions can refuse the edit.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = readWholeFile(file);
    const RunResult r = runCli({"extra", file, "--amount", "100", "--payments", "1-1"}, folder);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vardenholt-cli extra: cannot write " + file + " (the file is read-only)\n");
    EXPECT_EQ(readWholeFile(file), before);
    // The refusal leaves the permissions as set, still without owner write.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST(EditCommands, RatePaymentAndEscrow) {
    test::TempFolder folder;
    const std::string arm = loanToEdit(folder, "arm.vdh", "Adjustable Rate");
    RunResult r = runCli({"rate", arm, "--year", "3", "--rate", "8"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // On the adjustable-rate loan a new rate from year 3 sets the payment from that year on, and
    // the summary shows the term reduction as N/A.
    EXPECT_TRUE(has(r.out, "Payment from year 3 on: $727.85")) << r.out;
    EXPECT_TRUE(has(r.out, "Term reduction:  N/A")) << r.out;

    const std::string fixed = loanToEdit(folder, "fixed.vdh");
    r = runCli({"payment", fixed, "--year", "30", "--amount", "500"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // A different payment in the last year keeps all 360 payments, and the summary shows interest
    // saved and term reduction as N/A.
    EXPECT_TRUE(has(r.out, "Payments:        360 of 360")) << r.out;
    EXPECT_TRUE(has(r.out, "Interest saved:  N/A")) << r.out;
    EXPECT_TRUE(has(r.out, "Term reduction:  N/A")) << r.out;

    r = runCli({"escrow", fixed, "--payment", "1", "--amount", "200", "--copy-down"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // The 200 copied down leaves $2,400.00 after the last payment.
    EXPECT_TRUE(has(r.out, "Escrow balance after the last payment: $2,400.00")) << r.out;
    r = runCli({"escrow", fixed, "--payment", "12", "--amount", "1000", "--bank-paid"}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // A bank-paid 1000 on payment 12 lowers that balance by 1000, from 2,400.00 to 1,400.00.
    EXPECT_TRUE(has(r.out, "Escrow balance after the last payment: $1,400.00")) << r.out;
}

TEST(EditCommands, ConvertAnOldTextFile) {
    test::TempFolder folder;
    const std::string old = folder.file("loan.dat");
    {
        std::ofstream t(old, std::ios::binary);
        // The old format is CRLF lines of quoted labels and values, with dates between # signs.
        t << "\"Loan Name: \",\"Cabin\"\r\n\"Loan Amount: \",12000\r\n\"Interest Rate: \",6\r\n"
             "\"Months in Loan: \",12\r\n\"Starting Date: \",#2004-01-15#\r\n\"Loan Type: \",\"Fixed Rate\"\r\n";
        // Twelve payment rows dated the 15th, from 2004-02 through 2004-12 and then 2005-01;
        // months below 10 get a leading zero, and n == 12 writes "01".
        for (int n = 1; n <= 12; ++n)
            t << "\"\",\"Pay No. " << n << "\",#" << (n < 12 ? "2004" : "2005") << "-" << (n < 9 || n == 12 ? "0" : "")
              << (n < 12 ? n + 1 : 1) << "-15#,6,1032.80,0,0,0,0\r\n";
        // The file ends with a row whose first field is "*****".
        t << "\"*****\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    }
    RunResult r = runCli({"convert", old}, folder);
    ASSERT_EQ(r.status, 0) << r.err;
    // Conversion reports and creates loan.original.vdh next to the old file. Afterwards show reads
    // loan.dat directly, and a second convert finds it already a loan file.
    EXPECT_TRUE(has(r.out, "loan.original.vdh")) << r.out;
    EXPECT_TRUE(has(r.out, "Payments:        12 of 12")) << r.out;
    EXPECT_TRUE(fileExists(folder.file("loan.original.vdh")));
    r = runCli({"show", old}, folder);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "Cabin")) << r.out;
    r = runCli({"convert", old}, folder);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(has(r.err, "already a loan file")) << r.err;
}

TEST(EditCommands, BadInputLeavesTheFileAsItWas) {
    test::TempFolder folder;
    const std::string file = loanToEdit(folder, "loan.vdh");
    const std::string junk = folder.file("junk.dat");
    // A loan amount that is not a number makes convert refuse the file.
    std::ofstream(junk) << "\"Loan Name: \",\"x\"\r\n\"Loan Amount: \",oops\r\n";
    const auto before = readWholeFile(file);
    // 5-400 runs past payment 360, and 9-3 is backwards. Year 31 and payment 361 lie beyond the
    // 30-year loan. A rate change is refused on this fixed-rate loan, and --bank-paid with
    // --copy-down is refused.
    const CliErrorCase cases[] = {
        {{"update"}, "exactly one"},
        {{"update", folder.file("none.vdh")}, "no such file"},
        {{"extra", file, "--amount", "10"}, "exactly one of"},
        {{"extra", file, "--amount", "10", "--entire", "--year", "2"}, "exactly one of"},
        {{"extra", file, "--entire"}, "--amount"},
        {{"extra", file, "--amount", "ten", "--entire"}, "not a number"},
        {{"extra", file, "--amount", "10", "--from", "03/2005"}, "--to"},
        {{"extra", file, "--amount", "10", "--from", "13/2005", "--to-end"}, "MM/YYYY"},
        {{"extra", file, "--amount", "10", "--from", "06/2005", "--to", "03/2005"}, "no range"},
        {{"extra", file, "--amount", "10", "--from", "03/1999", "--to-end"}, "no payment"},
        {{"extra", file, "--amount", "10", "--payments", "5-400"}, "--payments"},
        {{"extra", file, "--amount", "10", "--payments", "9-3"}, "--payments"},
        {{"extra", file, "--amount", "10", "--year", "31"}, "--year"},
        {{"rate", file, "--year", "2", "--rate", "7"}, "Adjustable Rate"},
        {{"payment", file, "--year", "2", "--amount", "0"}, "must not be 0"},
        {{"payment", file, "--year", "0", "--amount", "700"}, "--year"},
        {{"escrow", file, "--payment", "361", "--amount", "10"}, "--payment"},
        {{"escrow", file, "--payment", "3", "--amount", "10", "--bank-paid", "--copy-down"}, "--copy-down"},
        {{"convert", junk}, "This is an invalid loan file."},
    };
    for (const auto& c : cases) {
        const RunResult r = runCli(c.args, folder);
        EXPECT_EQ(r.status, 2) << c.args[0] << " " << c.message;
        EXPECT_TRUE(has(r.err, c.message)) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // After every refused edit the loan file is byte for byte as before, and the failed convert
    // left no copy behind.
    EXPECT_EQ(readWholeFile(file), before);
    EXPECT_FALSE(fileExists(folder.file("junk.original.vdh")));

    const std::string arm = loanToEdit(folder, "arm.vdh", "Adjustable Rate");
    // A rate of 100 is refused with a message that it must be less than 100.
    const RunResult r = runCli({"rate", arm, "--year", "2", "--rate", "100"}, folder);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(has(r.err, "less than 100")) << r.err;
}

TEST(EditCommands, HelpForEachCommand) {
    test::TempFolder folder;
    for (const char* command : {"update", "extra", "rate", "payment", "escrow", "convert"}) {
        const RunResult r = runCli({command, "--help"}, folder);
        EXPECT_EQ(r.status, 0) << command;
        // Each command's help must print its own usage line.
        EXPECT_TRUE(has(r.out, std::string("Usage: vardenholt-cli ") + command)) << r.out;
    }
}

}  // namespace
}  // namespace vh
