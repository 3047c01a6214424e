/*
 * Exercises saving a working file over a loan file and copying a loan file in as the working file.
 * The tests check the bytes that result and what is left on disk when a write dies or fails. The
 * two failure tests run the save in a forked child under a file-size cap from the test support, so
 * the parent can inspect the target after the child ends. Each test makes its own temporary folder
 * and writes the working file first, since the save reads from it.
 */
#include "core/formats/loan_file_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/common/file_ops.h"
#include "tests/support/disk_full.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

std::vector<std::uint8_t> filled(std::size_t size, std::uint8_t value) { return std::vector<std::uint8_t>(size, value); }

// Counts each entry directly in the folder, files and subfolders alike, without descending; the
// leftover check relies on this count covering exactly the working file and the target.
int filesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

// The save, in a child process whose writes may not grow a file past `limit` bytes.
int saveUnderFileSizeLimit(const std::string& working, const std::string& target, rlim_t limit, bool killOnLimit) {
    // The child applies the cap and leaves through _exit, which skips atexit handlers and stdio
    // flushing so the child does not repeat the parent's test output; its exit code is 0 for a
    // successful save and 1 for a refused one.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const test::DiskFull full(limit, killOnLimit ? test::DiskFull::Beyond::ProcessDies
                                                     : test::DiskFull::Beyond::WriteFails);
        ::_exit(saveLoanFile(working, target) ? 0 : 1);
    }
    // The raw wait status goes back to the caller, which uses the W macros to tell a death by
    // signal from a normal exit.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST(LoanFileSave, CopiesTheWorkingFileByteForByte) {
    test::TempFolder folder;
    const std::string working = folder.file("Vardenholt_Working_File.tmp");
    const auto bytes = filled(37000, 7);
    ASSERT_TRUE(writeFileAtomically(working, bytes));
    ASSERT_TRUE(writeFileAtomically(folder.file("loan.vdh"), filled(500, 1)));
    EXPECT_TRUE(saveLoanFile(working, folder.file("loan.vdh")));
    EXPECT_EQ(*readWholeFile(folder.file("loan.vdh")), bytes);
    EXPECT_TRUE(saveLoanFile(working, folder.file("new.vdh")));
    EXPECT_EQ(*readWholeFile(folder.file("new.vdh")), bytes);
}

TEST(LoanFileSave, KilledInTheMiddleOfTheWriteLeavesTheOldLoanFileWhole) {
    test::TempFolder folder;
    const std::string working = folder.file("Vardenholt_Working_File.tmp");
    const std::string target = folder.file("loan.vdh");
    ASSERT_TRUE(writeFileAtomically(working, filled(37000, 7)));
    const auto old = filled(21000, 3);
    ASSERT_TRUE(writeFileAtomically(target, old));

    // The process dies of the file-size signal after 8,000 of the 37,000 bytes are written.
    const int status = saveUnderFileSizeLimit(working, target, 8000, true);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    // The 21,000-byte old file survives whole, so the save cannot have written into the target in
    // place before the process died.
    EXPECT_EQ(*readWholeFile(target), old);
}

TEST(LoanFileSave, AWriteThatFailsHalfWayIsReportedAndLeavesNothingBehind) {
    test::TempFolder folder;
    const std::string working = folder.file("Vardenholt_Working_File.tmp");
    const std::string target = folder.file("loan.vdh");
    ASSERT_TRUE(writeFileAtomically(working, filled(37000, 7)));
    const auto old = filled(21000, 3);
    ASSERT_TRUE(writeFileAtomically(target, old));

    // A full disk as the write sees it: the write stops short and fails.
    const int status = saveUnderFileSizeLimit(working, target, 8000, false);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(*readWholeFile(target), old);
    // Two entries mean only the working file and the target remain, so any partial file the save
    // made was removed when the write failed.
    EXPECT_EQ(filesIn(folder.path()), 2);  // no temporary file left
}

TEST(LoanFileSave, RefusesAReadOnlyFileAFolderAndAMissingWorkingFile) {
    test::TempFolder folder;
    const std::string working = folder.file("Vardenholt_Working_File.tmp");
    ASSERT_TRUE(writeFileAtomically(working, filled(1100, 7)));
    const std::string readOnly = folder.file("kept.vdh");
    ASSERT_TRUE(writeFileAtomically(readOnly, filled(1100, 2)));
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EXPECT_FALSE(saveLoanFile(working, readOnly));
    EXPECT_EQ(*readWholeFile(readOnly), filled(1100, 2));
    EXPECT_FALSE(saveLoanFile(working, folder.path()));
    EXPECT_FALSE(saveLoanFile(folder.file("none.tmp"), folder.file("x.vdh")));
    // A missing working file is refused before anything is created at the target path.
    EXPECT_FALSE(fileExists(folder.file("x.vdh")));
    EXPECT_FALSE(saveLoanFile(working, folder.file("no/such/folder/x.vdh")));
}

TEST(LoanFileCopy, TakesAFileUpToTheBoundAndRefusesALargerOne) {
    test::TempFolder folder;
    const std::string working = folder.file("Vardenholt_Working_File.tmp");
    ASSERT_TRUE(writeFileAtomically(folder.file("a.vdh"), filled(1000, 4)));
    EXPECT_TRUE(copyLoanFile(folder.file("a.vdh"), working));
    EXPECT_EQ(*readWholeFile(working), filled(1000, 4));
    // A sparse file past the bound: refused without reading it, the working file kept.
    const std::string huge = folder.file("huge.vdh");
    ASSERT_TRUE(writeFileAtomically(huge, {1}));
    // truncate extends the one-byte file to one byte past kMaxLoanFileBytes as a sparse file, so
    // the bound is tested without writing that many bytes.
    ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxLoanFileBytes + 1)), 0);
    EXPECT_FALSE(copyLoanFile(huge, working));
    EXPECT_EQ(*readWholeFile(working), filled(1000, 4));
    EXPECT_FALSE(copyLoanFile(folder.file("none.vdh"), working));
}

}  // namespace
}  // namespace vh
