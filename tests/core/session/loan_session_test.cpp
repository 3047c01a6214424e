// The loan session without a window: the file commands driven through a scripted host that
// answers the questions and records what the windows would be told.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <vector>

#include "core/common/file_ops.h"
#include "core/engine/row_edits.h"
#include "core/formats/config_file.h"
#include "core/formats/working_files.h"
#include "core/session/loan_session.h"
#include "core/session/old_format_conversion.h"
#include "tests/support/loan_files.h"
#include "tests/support/scripted_session_host.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::ScriptedHost;

// Reads at most 64 MiB; a file that cannot be read comes back as an empty vector, so two missing
// files compare equal.
std::vector<std::uint8_t> bytesUpTo64MiB(const std::string& path) { return readWholeFile(path, 64 << 20).value_or(std::vector<std::uint8_t>{}); }

// Members are built in declaration order, so folder exists before session takes its path; the
// scripted host fills both roles the session is attached to.
class LoanSessionTest : public ::testing::Test {
protected:
    LoanSessionTest() : session(folder.path()) { session.attach(host, host); }

    // EXPECT_TRUE lets a failed write be reported while the path is still returned, so the test
    // that called it goes on and fails where it uses the file.
    std::string loanFile(const std::string& name, const std::string& description = "") {
        const std::string path = folder.file(name);
        EXPECT_TRUE(test::writeLoanFile(path, "100000", "6", "30", description));
        return path;
    }
    // The host hands out queued names in order, so the name must be queued before session.open()
    // shows its dialog.
    void open(const std::string& path) {
        host.names.push_back(path);
        session.open();
    }
    // An extra payment of $20,000 typed into payment 5: the schedule waits for its Update.
    void typeExtraPayment() {
        // The edit goes straight into the working file; markAmortizationEdited is what tells the
        // session that an Update is now pending and the loan is unsaved.
        ASSERT_EQ(setExtraPayment(session.workingFilePath(), 5, Currency::fromWhole(20000)), EditStatus::Done);
        session.markAmortizationEdited();
    }
    // Reads the configuration file afresh on each call, so it sees what the session wrote after
    // the last command.
    Configuration config() const { return readConfiguration(session.configurationFile()); }

    test::TempFolder folder;
    ScriptedHost host;
    LoanSession session;
};

// Opening must leave the working file and the undo copy byte for byte equal to the opened file,
// put the file first in the recent list and lock the panel.
TEST_F(LoanSessionTest, OpenLoadsTheFileAsTheWorkingFileWithItsUndoCopy) {
    const std::string path = loanFile("house.vdh", "Our house");
    open(path);
    ASSERT_TRUE(session.loaded());
    EXPECT_EQ(session.fileName(), path);
    EXPECT_FALSE(session.unsaved());
    EXPECT_EQ(session.loanYears(), 30);
    EXPECT_EQ(bytesUpTo64MiB(session.workingFilePath()), bytesUpTo64MiB(path));
    EXPECT_EQ(bytesUpTo64MiB(session.undoCopyPath()), bytesUpTo64MiB(path));
    EXPECT_EQ(host.shownDescriptions, std::vector<std::string>{"Our house"});
    EXPECT_EQ(config().recent[0], path);
    EXPECT_TRUE(host.panelLocked);
}

// One save prompt for every command; what each answer does differs as the commands need.
struct PromptCase {
    // The command receives the second loan's path so that the handed-over and recent opens have a
    // file to go to.
    const char* name;
    void (*command)(LoanSession&, const std::string& other);
    Reply reply;
    bool saveDialogCancelled;  // a never-saved loan: Yes shows the save dialog, which is cancelled
    bool stillLoadedAfter;     // the first loan is still the loaded one
};

// Each PromptCase runs on a fresh fixture, with its own folder and host.
class SavePromptTest : public LoanSessionTest, public ::testing::WithParamInterface<PromptCase> {};

// A case with a cancelled save dialog starts from a new calculation that has no name yet, so Yes
// must ask for one; every other case starts from an opened file with an extra payment waiting for
// its Update.
TEST_P(SavePromptTest, EachCommandFollowsTheOneRule) {
    const PromptCase& c = GetParam();
    const std::string other = loanFile("other.vdh", "Other");
    host.replies.push_back(c.reply);
    if (c.saveDialogCancelled) {
        ASSERT_TRUE(session.newLoanCalculation(test::loanTerms("90000", "5", "15"), 38000).loan);
    } else {
        open(loanFile("first.vdh", "First"));
        typeExtraPayment();
    }
    // Closings counted while the first loan was set up are cleared, so only the command's own
    // closings count below.
    host.windowsClosed = 0;
    // Names are used in order: a save dialog takes the empty name, which cancels it, and an open
    // dialog then takes the second loan; when no save dialog is shown, the open dialog takes the
    // empty name.
    host.names.push_back("");  // the save dialog, if shown, is cancelled
    host.names.push_back(other);
    c.command(session, other);
    // Every command asks exactly one question, whatever the answer.
    ASSERT_EQ(host.asked.size(), 1u) << c.name;
    // The first loan counts as kept only if something is still loaded, it is not the second loan
    // and no window was closed.
    EXPECT_EQ(session.loaded() && session.fileName() != other && host.windowsClosed == 0, c.stillLoadedAfter)
        << c.name;
}

// The lambda's name becomes the instance's suffix, so a failure names its command and answer.
INSTANTIATE_TEST_SUITE_P(
    Commands, SavePromptTest,
    ::testing::Values(
        PromptCase{"NewCancel", [](LoanSession& s, const std::string&) { s.newLoan(); }, Reply::Cancel, false, true},
        PromptCase{"NewYesDialogCancelled", [](LoanSession& s, const std::string&) { s.newLoan(); }, Reply::Yes, true,
                   true},
        PromptCase{"NewNo", [](LoanSession& s, const std::string&) { s.newLoan(); }, Reply::No, false, false},
        PromptCase{"OpenCancel", [](LoanSession& s, const std::string&) { s.open(); }, Reply::Cancel, false, true},
        PromptCase{"OpenYesDialogCancelledGoesOn", [](LoanSession& s, const std::string&) { s.open(); }, Reply::Yes,
                   true, false},
        PromptCase{"HandedOverCancel", [](LoanSession& s, const std::string& o) { s.openFile(o); }, Reply::Cancel,
                   false, true},
        PromptCase{"HandedOverNo", [](LoanSession& s, const std::string& o) { s.openFile(o); }, Reply::No, false,
                   false},
        PromptCase{"RecentNo", [](LoanSession& s, const std::string& o) { s.openRecent(o); }, Reply::No, false, false},
        PromptCase{"CloseYesDialogCancelledKeepsTheLoan", [](LoanSession& s, const std::string&) { s.closeLoan(); },
                   Reply::Yes, true, true},
        PromptCase{"ExitCancel", [](LoanSession& s, const std::string&) { s.exitProgram(0, 0); }, Reply::Cancel, false,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

// Removing the working file makes the Update fail, and the save must then stop before the loan
// file is touched.
TEST_F(LoanSessionTest, AFailedUpdateStopsSaveAndLeavesTheLoanFileAsItWas) {
    const std::string path = loanFile("house.vdh");
    open(path);
    typeExtraPayment();
    const auto before = bytesUpTo64MiB(path);
    // The working file vanishes under the program: the Update cannot read it.
    ASSERT_TRUE(removeFile(session.workingFilePath()));
    // The failure must leave the Update pending and the loan unsaved, refuse the Update once and
    // give one message that names both the target file and the reason.
    EXPECT_EQ(session.save(), SaveOutcome::Failed);
    EXPECT_EQ(bytesUpTo64MiB(path), before);
    EXPECT_TRUE(session.updatePending());
    EXPECT_TRUE(session.unsaved());
    EXPECT_EQ(host.updatesRefused, 1);
    ASSERT_EQ(host.told.size(), 1u);
    EXPECT_NE(host.told[0].find("The loan was not saved to '" + path + "'"), std::string::npos) << host.told[0];
    EXPECT_NE(host.told[0].find("cannot read the working file"), std::string::npos) << host.told[0];

    // Nor is it saved on the way out: Yes at the exit prompt keeps the program running.
    host.replies.push_back(Reply::Yes);
    EXPECT_FALSE(session.exitProgram(0, 0));
    EXPECT_EQ(bytesUpTo64MiB(path), before);
}

// Save first runs the pending Update, which is shown once, then writes the recomputed loan over
// its own file without asking for a name.
TEST_F(LoanSessionTest, SaveRunsThePendingUpdateAndWritesTheRecomputedLoan) {
    const std::string path = loanFile("house.vdh");
    open(path);
    typeExtraPayment();
    EXPECT_EQ(session.save(), SaveOutcome::Saved);
    EXPECT_TRUE(host.dialogs.size() == 1u);  // only the open dialog: the loan has its name
    EXPECT_EQ(host.updatesShown, 1);
    EXPECT_FALSE(session.updatePending());
    EXPECT_FALSE(session.unsaved());
    EXPECT_EQ(bytesUpTo64MiB(path), bytesUpTo64MiB(session.workingFilePath()));
    // With $20,000 extra at payment 5, the loan of $100,000 ends before its 30 years.
    EXPECT_LT(session.loanYears(), 30);  // the extra payment shortened the loan
}

// A loan that was only calculated has no file, so its first save asks for a name through the
// "save:" dialog.
TEST_F(LoanSessionTest, ANewCalculationIsUnsavedUntilSavedUnderAName) {
    ASSERT_TRUE(session.newLoanCalculation(test::loanTerms("100000", "6", "30"), 38000).loan);
    EXPECT_TRUE(session.unsaved());
    EXPECT_EQ(session.paymentsPerYear(), 12);
    const std::string target = folder.file("new.vdh");
    host.names.push_back(target);
    EXPECT_EQ(session.save(), SaveOutcome::Saved);
    EXPECT_EQ(host.dialogs, std::vector<std::string>{"save:"});
    EXPECT_EQ(session.fileName(), target);
    EXPECT_FALSE(session.unsaved());
    // Saving onto the program's own working file would lose the loan at exit.
    host.names.push_back(session.workingFilePath());
    EXPECT_EQ(session.saveAs(), SaveOutcome::Failed);
    EXPECT_EQ(session.fileName(), target);
}

// A save that fails says what failed and the system's reason; only a file that was there before
// is said to keep what it held.
TEST_F(LoanSessionTest, ASaveThatFailsSaysWhyAndClaimsNothingOfAFileThatWasNotThere) {
    // The loan is never saved in this test, so its name stays empty and it stays unsaved through
    // every case.
    ASSERT_TRUE(session.newLoanCalculation(test::loanTerms("100000", "6", "30"), 38000).loan);
    ASSERT_TRUE(test::writeText(folder.file("plain.txt"), "not a folder"));
    const std::string readOnly = folder.file("kept.vdh");
    ASSERT_TRUE(test::writeText(readOnly, "old"));
    // Owner read only, so the save must fail on a file that already exists and must leave its
    // three bytes as they were.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    struct Case {
        std::string target;
        std::string reason;
        bool existed;
    };
    // The first two targets fail where the folder is missing or is not a folder, and the system's
    // own error text ends the reason; only the read-only file existed, so only its message adds
    // that it keeps its contents.
    const Case cases[] = {
        {folder.file("missing/new.vdh"), "cannot create a file in " + folder.file("missing") + ": No such file or directory", false},
        {folder.file("plain.txt/new.vdh"), "cannot create a file in " + folder.file("plain.txt") + ": Not a directory", false},
        {readOnly, "the file is read-only", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Messages from earlier cases are cleared, so each case counts exactly one.
        host.told.clear();
        host.names.push_back(c.target);
        EXPECT_EQ(session.saveAs(), SaveOutcome::Failed);
        ASSERT_EQ(host.told.size(), 1u);
        const std::string said = "The loan could not be saved to '" + c.target + "': " + c.reason + ".";
        EXPECT_EQ(host.told[0], c.existed ? said + "\nThat file keeps what it held before." : said);
        EXPECT_TRUE(session.unsaved());
        EXPECT_EQ(session.fileName(), "");
    }
    EXPECT_EQ(bytesUpTo64MiB(readOnly), std::vector<std::uint8_t>({'o', 'l', 'd'}));
}

// An unchanged loan exits without a question, records its file and window edge, and removes the
// working file and the undo copy from the program folder.
TEST_F(LoanSessionTest, ExitRemembersTheLoanOnlyWhenItStaysWithItsFile) {
    const std::string path = loanFile("house.vdh");
    open(path);
    EXPECT_TRUE(session.exitProgram(300, 450));
    EXPECT_TRUE(host.asked.empty());
    EXPECT_EQ(config().lastFile, path);
    EXPECT_EQ(config().left, 300);
    EXPECT_FALSE(fileExists(workingFilePath(folder.path())));
    EXPECT_FALSE(fileExists(undoCopyPath(folder.path())));

    // A second session on the same program folder, started with no command-line file, reopens the
    // loan recorded at the last exit.
    LoanSession next(folder.path());
    ScriptedHost nextHost;
    next.attach(nextHost, nextHost);
    next.start("");
    ASSERT_TRUE(next.loaded());
    EXPECT_EQ(next.fileName(), path);
    // Changes answered No at the exit: the loan is not reopened.
    ASSERT_EQ(setExtraPayment(next.workingFilePath(), 5, Currency::fromWhole(100)), EditStatus::Done);
    next.markAmortizationEdited();
    // No at the exit discards the changes, so the recorded last file is cleared and the loan is
    // not reopened at the next start.
    nextHost.replies.push_back(Reply::No);
    EXPECT_TRUE(next.exitProgram(0, 0));
    EXPECT_EQ(readConfiguration(next.configurationFile()).lastFile, "");
}

TEST_F(LoanSessionTest, StartWithAMissingLastFileSaysSoAndKeepsItsName) {
    const std::string gone = folder.file("gone.vdh");
    // The exit record names a file that was never created, as if it were deleted after the last
    // exit.
    ASSERT_TRUE(writeExitRecord(session.configurationFile(), 0, 0, gone));
    session.start("");
    EXPECT_FALSE(session.loaded());
    ASSERT_EQ(host.told.size(), 1u);
    // The message is the path, a line break, then the invalid-file text, and the name stays so the
    // user can see which file was meant.
    EXPECT_EQ(host.told[0], gone + "\n" + kInvalidLoanFileMessage);
    EXPECT_EQ(session.fileName(), gone);
}

// The old text is converted on open and the loan keeps the name it was opened under, with nothing
// unsaved.
TEST_F(LoanSessionTest, AnOldTextFileIsConvertedWhenOpened) {
    const std::string path = folder.file("old.dat");
    ASSERT_TRUE(test::writeText(path, test::oldLoanText()));
    open(path);
    ASSERT_TRUE(session.loaded());
    EXPECT_EQ(host.conversionsShown, 1);
    EXPECT_EQ(session.fileName(), path);
    EXPECT_FALSE(session.unsaved());
    EXPECT_EQ(session.loanAmount(), Currency::fromWhole(100000));
}

// The loan's kind comes from its file's header; a code that is none of the four leaves the kind
// the loan panel's list shows, with its payments a year.
TEST_F(LoanSessionTest, TheFilesKindStandsAndThePanelsOnlyForAnUnknownCode) {
    // Each case stores a code in the file's header and sets the kind the panel's list shows, then
    // checks the kind and payments a year the session ends up with.
    struct Case {
        std::int16_t storedCode;
        LoanType panel;
        std::int16_t kind;
        int perYear;
    };
    const Case cases[] = {
        {1, LoanType::Biweekly, 1, 12},
        {2, LoanType::FixedRate, 2, 26},
        {9, LoanType::Biweekly, 9, 12},
        {5, LoanType::Biweekly, 2, 26},
        {0, LoanType::ReverseMortgage, 9, 12},
    };
    // Each code gets its own file, so no case reopens a file another case changed.
    for (const Case& c : cases) {
        const std::string path = loanFile("code" + std::to_string(c.storedCode) + ".vdh");
        auto bytes = bytesUpTo64MiB(path);
        // Records are numbered from 1, so the header starts (kHeaderRecord - 1) * kRecordSize
        // bytes in, and the code's two bytes sit 26 bytes into it.
        const std::size_t code = (kHeaderRecord - 1) * kRecordSize + 26;
        bytes[code] = static_cast<std::uint8_t>(c.storedCode);
        bytes[code + 1] = 0;
        ASSERT_TRUE(writeFileAtomically(path, bytes));
        // The panel kind must be set before open, because only an unknown code takes it: code 5
        // with a Biweekly panel gives kind 2 and 26 payments a year, and code 0 with a
        // ReverseMortgage panel gives kind 9 and 12.
        host.panelKind = c.panel;
        open(path);
        ASSERT_TRUE(session.loaded()) << c.storedCode;
        EXPECT_EQ(session.loanKind().code(), c.kind) << c.storedCode;
        EXPECT_EQ(session.paymentsPerYear(), c.perYear) << c.storedCode;
    }
}

}  // namespace
}  // namespace vh
