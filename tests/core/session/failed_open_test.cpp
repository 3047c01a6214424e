// A file that does not open as a loan, by any of the ways a file is opened: the loan that was open
// stays loaded and shown as it was, and with none open the session is ready for a new loan.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "core/common/file_ops.h"
#include "core/engine/row_edits.h"
#include "core/formats/config_file.h"
#include "core/formats/loan_file_save.h"
#include "core/formats/working_files.h"
#include "core/session/loan_session.h"
#include "tests/support/file_bytes.h"
#include "tests/support/loan_files.h"
#include "tests/support/scripted_session_host.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::fileBytes;
using test::ScriptedHost;

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

struct BadFile {
    const char* name;
    std::string path;
};

class FailedOpenTest : public ::testing::Test {
protected:
    FailedOpenTest() : session(folder.path()) { session.attach(host, host); }

    // Files that are no loan, each failing at another step of the load.
    std::vector<BadFile> badFiles() {
        std::vector<BadFile> files;
        const std::string notes = folder.file("notes.vdh");
        EXPECT_TRUE(test::writeText(notes, "Shopping list\r\nmilk, bread\r\n"));
        files.push_back({"a text that is no loan", notes});
        files.push_back({"a file that is gone", folder.file("gone.vdh")});
        const std::string tiny = folder.file("tiny.vdh");
        EXPECT_TRUE(test::writeText(tiny, std::string(50, 'x')));
        files.push_back({"a file shorter than a record", tiny});
        // A loan whose file runs past the largest a loan file may be: refused without reading it.
        const std::string huge = folder.file("huge.vdh");
        EXPECT_TRUE(test::writeLoanFile(huge));
        EXPECT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxLoanFileBytes + 1)), 0);
        files.push_back({"a loan file larger than the bound", huge});
        // An old text loan whose kept text cannot be written beside it: the conversion fails
        // after its loan is complete.
        const std::string late = folder.file("late.dat");
        EXPECT_TRUE(test::writeText(late, test::oldLoanText()));
        std::filesystem::create_directory(folder.file("late.original.vdh"));
        files.push_back({"an old loan file that cannot be converted in place", late});
        return files;
    }

    test::TempFolder folder;
    ScriptedHost host;
    LoanSession session;
};

struct OpenWay {
    const char* name;
    void (*open)(LoanSession&, ScriptedHost&, const std::string& path);
};

const OpenWay kOpenWays[] = {
    {"File > Open", [](LoanSession& s, ScriptedHost& h, const std::string& p) { h.names.push_back(p); s.open(); }},
    {"a recent file", [](LoanSession& s, ScriptedHost&, const std::string& p) { s.openRecent(p); }},
    {"a hand-off", [](LoanSession& s, ScriptedHost&, const std::string& p) { s.openFile(p); }},
};

TEST_F(FailedOpenTest, TheLoanThatWasOpenStaysLoadedWithItsNameAndItsEdits) {
    const std::string house = folder.file("house.vdh");
    ASSERT_TRUE(test::writeLoanFile(house, "100000", "6", "30", "Our house"));
    host.names.push_back(house);
    session.open();
    ASSERT_TRUE(session.loaded());
    // An extra payment typed and not yet applied: unsaved, its Update pending.
    ASSERT_EQ(setExtraPayment(session.workingFilePath(), 5, Currency::fromWhole(20000)), EditStatus::Done);
    session.markAmortizationEdited();
    const auto working = fileBytes(session.workingFilePath());
    const auto undo = fileBytes(session.undoCopyPath());
    const int years = session.loanYears();

    for (const BadFile& bad : badFiles()) {
        const auto badBytes = fileBytes(bad.path);
        const std::set<std::string> before = filesIn(folder.path());
        for (const OpenWay& way : kOpenWays) {
            SCOPED_TRACE(std::string(way.name) + " of " + bad.name);
            host.replies.push_back(Reply::No);  // the edit is not saved first
            host.told.clear();
            host.windowsClosed = 0;
            way.open(session, host, bad.path);
            EXPECT_EQ(host.asked.back(), "Save Changes to '" + house + "'?");
            ASSERT_EQ(host.told.size(), 1u);
            EXPECT_EQ(host.told[0], "This is an invalid loan file.");
            EXPECT_TRUE(session.loaded());
            EXPECT_EQ(session.loanYears(), years);
            EXPECT_EQ(session.fileName(), house);
            EXPECT_TRUE(session.unsaved());
            EXPECT_TRUE(session.updatePending());
            EXPECT_EQ(session.workingFilePath(), workingFilePath(folder.path()));
            EXPECT_EQ(fileBytes(session.workingFilePath()), working);
            EXPECT_EQ(fileBytes(session.undoCopyPath()), undo);
            EXPECT_EQ(host.windowsClosed, 0);
            EXPECT_TRUE(host.panelLocked);
            EXPECT_EQ(readConfiguration(session.configurationFile()).recent[0], house);
            EXPECT_EQ(fileBytes(bad.path), badBytes);
            EXPECT_EQ(filesIn(folder.path()), before);
        }
    }
    // The loan goes on as before: its pending edit is applied by the next Update.
    EXPECT_TRUE(session.update().ok());
    EXPECT_LT(session.loanYears(), years);
}

TEST_F(FailedOpenTest, WithNoLoanOpenTheSessionIsReadyForANewLoan) {
    for (const BadFile& bad : badFiles()) {
        for (const OpenWay& way : kOpenWays) {
            SCOPED_TRACE(std::string(way.name) + " of " + bad.name);
            host.told.clear();
            host.panelLocked = true;
            way.open(session, host, bad.path);
            ASSERT_EQ(host.told.size(), 1u);
            EXPECT_EQ(host.told[0], "This is an invalid loan file.");
            EXPECT_FALSE(session.loaded());
            EXPECT_FALSE(host.panelLocked);
            EXPECT_FALSE(fileExists(workingFilePath(folder.path())));
            EXPECT_FALSE(fileExists(undoCopyPath(folder.path())));
        }
    }
    // New Loan Calculation goes on from there.
    ASSERT_TRUE(session.newLoanCalculation(test::loanTerms("90000", "5", "15"), 38000).loan);
    EXPECT_TRUE(session.loaded());
}

TEST_F(FailedOpenTest, AGoodFileAfterABadOneOpensAsUsual) {
    const std::string notes = folder.file("notes.vdh");
    ASSERT_TRUE(test::writeText(notes, "Shopping list\r\n"));
    host.names = {notes};
    session.open();
    const std::string house = folder.file("house.vdh");
    ASSERT_TRUE(test::writeLoanFile(house, "100000", "6", "30", "Our house"));
    host.names = {house};
    session.open();
    ASSERT_TRUE(session.loaded());
    EXPECT_EQ(session.fileName(), house);
    EXPECT_FALSE(session.unsaved());
    EXPECT_EQ(fileBytes(session.workingFilePath()), fileBytes(house));
    EXPECT_EQ(fileBytes(session.undoCopyPath()), fileBytes(house));
    EXPECT_TRUE(host.panelLocked);
}

// At start-up no loan was open: a last file that cannot be read says so and leaves no working file.
TEST_F(FailedOpenTest, AStartWithAFileShorterThanARecordLeavesNoWorkingFile) {
    const std::string tiny = folder.file("tiny.vdh");
    ASSERT_TRUE(test::writeText(tiny, std::string(50, 'x')));
    session.start(tiny);
    EXPECT_FALSE(session.loaded());
    ASSERT_EQ(host.told.size(), 1u);
    EXPECT_EQ(host.told[0], tiny + "\n" + kInvalidLoanFileMessage);
    EXPECT_EQ(session.fileName(), tiny);
    EXPECT_FALSE(fileExists(workingFilePath(folder.path())));
    EXPECT_FALSE(host.panelLocked);
}

}  // namespace
}  // namespace vh
