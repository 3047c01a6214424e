/*
 * Qt Test cases for starting and ending the program. Each case makes a temporary program folder
 * and often writes loan files and an exit record into its configuration first. It then starts
 * through Started, which holds the window, the scripted platform, the start outcome and the error
 * stream. The checks read the panel, the recent-file menu, the temporary working and original
 * files and the configuration written at exit. They also cover a second start that hands its file
 * over or is refused, and files exchanged with the command-line program.
 */
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <filesystem>
#include <map>
#include <sstream>

#include "core/common/file_ops.h"
#include "core/common/instance_lock.h"
#include "core/formats/config_file.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"
#include "gui/main/program.h"
#include "gui/main/year_buttons.h"
#include "gui/yeartable/month_display.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/scripted_platform.h"
#include "tests/gui/support/started_program.h"
#include "tests/support/cli_runner.h"
#include "tests/support/loan_files.h"
#include "tests/support/temp_folder.h"

using vh::test::Started;
using vh::test::TempFolder;
using vh::ui::Answer;

namespace {

// Path of the configuration file inside the test folder; the exit record written there holds the
// window position and the last loan file.
std::string cfg(const TempFolder& f) { return vh::configFilePath(f.path()); }

// Maps each file name in the folder to its bytes, or to an empty vector when a file cannot be
// read. Two snapshots then show whether anything was created, removed or changed.
std::map<std::string, std::vector<std::uint8_t>> folderContents(const TempFolder& f) {
    std::map<std::string, std::vector<std::uint8_t>> out;
    for (const auto& e : std::filesystem::directory_iterator(f.path()))
        out[e.path().filename().string()] = vh::readWholeFile(e.path().string()).value_or(std::vector<std::uint8_t>{});
    return out;
}

// Top-left point that centres an 800 by 600 window on the primary screen; on a 1920 by 1080 screen
// that is (560, 240).
QPoint centred() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {(screen.width() - 800) / 2, (screen.height() - 600) / 2};
}

}  // namespace

class StartupExitTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartHasNoLoanAndNoMessage();
    void startupReopensTheLastLoanAtTodaysYear();
    void storedPositionIsKeptOrCentred_data();
    void storedPositionIsKeptOrCentred();
    void commandLinePathWithSpacesOpensThatFile_data();
    void commandLinePathWithSpacesOpensThatFile();
    void aLastFileThatIsGoneOrNoLoanFile();
    void exitOnANeverSavedLoanAsksAndNoStoresAnEmptyLastFile();
    void exitCancelKeepsTheProgramAndTheCloseRequestAsksToo();
    void yesThenCancelInTheSaveDialogStillExits();
    void exitAfterSavingRemembersTheFileForTheNextStart();
    void aNonLatinPathIsReopenedAtTheNextStart();
    void aSecondStartHandsItsFileToTheRunningProgram();
    void aSecondStartIsRefusedWithoutTouchingAnyFile();
    void commandLineProgramReadsOurFilesAndWeReadItsFiles();
};

// A folder with no configuration starts with no loan, Fixed Rate chosen, no recent files and no
// working file.
void StartupExitTest::firstStartHasNoLoanAndNoMessage() {
    TempFolder folder;
    Started s(folder);
    QVERIFY(s.ok);
    QVERIFY(s.platform.messages.shown.empty());  // a screen of 800 x 600 or more: no resolution message
    QVERIFY(!s.window()->loanLoaded());
    QCOMPARE(s.window()->panel()->loanTypeText(), QString("Fixed Rate"));
    QVERIFY(!s.window()->action("MRecentFile1")->isVisible());
    QVERIFY(!vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));
}

// The exit record's last file is reopened at start with its description and amount, a year table
// on today's financial year, a first recent-file entry and a copy in the original temporary file.
void StartupExitTest::startupReopensTheLastLoanAtTodaysYear() {
    TempFolder folder;
    const std::string loan = folder.file("house.vdh");
    QVERIFY(vh::test::writeLoanFile(loan, "150000", "7.5", "30", "Our house"));
    QVERIFY(vh::writeExitRecord(cfg(folder), 1500, 1500, loan));
    Started s(folder);
    QCOMPARE(s.label("lblLoanFileName"), QString::fromStdString(loan));
    QCOMPARE(s.field("txtLoanDescription"), QString("Our house"));
    QCOMPARE(s.field("p"), QString("$150,000.00"));
    QVERIFY(s.window()->yearTable());
    QVERIFY(s.window()->yearTable()->bannerText().startsWith("Financial Year 3"));
    QCOMPARE(s.window()->action("MRecentFile1")->text(), QString::fromStdString(loan));
    QVERIFY(vh::fileExists(folder.file("Vardenholt_Original_File.tmp")));
    QVERIFY(s.platform.messages.shown.empty());
}

// Stored positions are in twips, 15 to the pixel: 1500 and 3000 become (100, 200), and a negative
// position is centred. (1280 − 700) × 15 = 8700 twips is x 580, where the 800-wide window reaches
// 1380, past a 1280-pixel edge. So x is centred and the top of 0 is kept.
void StartupExitTest::storedPositionIsKeptOrCentred_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("on the screen") << 1500 << 3000 << QPoint(100, 200);
    QTest::newRow("-200") << -200 << -200 << centred();
    QTest::newRow("partly off the right edge") << (1280 - 700) * 15 << 0 << QPoint(centred().x(), 0);
}

void StartupExitTest::storedPositionIsKeptOrCentred() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QPoint, expected);
    TempFolder folder;
    // The record stores 16-bit values, hence the casts; every row's values fit.
    QVERIFY(vh::writeExitRecord(cfg(folder), static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), ""));
    Started s(folder);
    QCOMPARE(s.window()->pos(), expected);
}

// Three ways a path with spaces can reach the program: wrapped in quotes, as one argument, or
// split into one argument per word.
void StartupExitTest::commandLinePathWithSpacesOpensThatFile_data() {
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<bool>("inPieces");
    QTest::newRow("in double quotes") << true << false;
    QTest::newRow("one argument") << false << false;
    QTest::newRow("split at the spaces") << false << true;
}

void StartupExitTest::commandLinePathWithSpacesOpensThatFile() {
    QFETCH(bool, quoted);
    QFETCH(bool, inPieces);
    TempFolder folder;
    std::filesystem::create_directories(folder.file("my loans"));
    const std::string named = folder.file("my loans/the house.vdh");
    const std::string last = folder.file("last.vdh");
    QVERIFY(vh::test::writeLoanFile(named, "250000", "6", "30", "Named"));
    QVERIFY(vh::test::writeLoanFile(last, "50000", "6", "30", "Last"));
    QVERIFY(vh::writeExitRecord(cfg(folder), 0, 0, last));
    const QString path = QString::fromStdString(named);
    QStringList args;
    if (quoted) args << "\"" + path + "\"";
    else if (inPieces) args = path.split(' ');
    else args << path;
    // The named file wins over the exit record's last file, which moves to second place in the
    // recent list.
    Started s(folder, args);
    QCOMPARE(s.label("lblLoanFileName"), path);
    QCOMPARE(s.field("txtLoanDescription"), QString("Named"));
    QCOMPARE(s.field("p"), QString("$250,000.00"));
    QCOMPARE(s.window()->action("MRecentFile1")->text(), path);
    QCOMPARE(s.window()->action("MRecentFile2")->text(), QString::fromStdString(last));
}

// Two last files that cannot be opened, each tried in its own folder.
void StartupExitTest::aLastFileThatIsGoneOrNoLoanFile() {
    {
        TempFolder folder;
        const std::string gone = folder.file("gone.vdh");
        QVERIFY(vh::writeExitRecord(cfg(folder), 0, 0, gone));
        Started s(folder);
        // A missing file gives one invalid-file message and keeps its path in the file label, with
        // the panel left ready for a new loan.
        QCOMPARE(s.platform.messages.shown.size(), std::size_t(1));
        QCOMPARE(s.platform.messages.shown[0].text, QString::fromStdString(gone) + "\nThis is an invalid loan file.");
        QCOMPARE(s.label("lblLoanFileName"), QString::fromStdString(gone));
        QVERIFY(!s.window()->loanLoaded());
        // Ready for a new loan.
        QVERIFY(!s.window()->findChild<QLineEdit*>("p")->isReadOnly());
        QVERIFY(s.window()->findChild<QPushButton*>("cmdNewLoanCalculation")->isEnabled());
        QVERIFY(!vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));
    }
    {
        TempFolder folder;
        const std::string text = folder.file("notes.vdh");
        // 300 bytes of text, which is not a loan file.
        QVERIFY(vh::test::writeText(text, std::string(300, 'x')));
        QVERIFY(vh::writeExitRecord(cfg(folder), 0, 0, text));
        Started s(folder);
        QVERIFY(s.platform.messages.shown.empty());  // dropped without a word
        QCOMPARE(s.label("lblLoanFileName"), QString());
        QVERIFY(!vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));
    }
}

// A loan calculated after NewLoan was never saved, so the exit prompt names no file, and No
// discards it. The window hides and both temporary files are deleted. The configuration keeps the
// 1500-twip position and an empty last file, with the old loan still first in the recent list.
void StartupExitTest::exitOnANeverSavedLoanAsksAndNoStoresAnEmptyLastFile() {
    TempFolder folder;
    const std::string loan = folder.file("old.vdh");
    QVERIFY(vh::test::writeLoanFile(loan));
    QVERIFY(vh::writeExitRecord(cfg(folder), 1500, 1500, loan));
    Started s(folder);
    s.window()->NewLoan();
    // Focuses and selects a field so the typed text replaces what it held.
    auto type = [&](const char* name, const char* text) {
        auto* f = s.window()->findChild<QLineEdit*>(name);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    };
    type("p", "100000");
    type("r", "6");
    type("ym", "30");
    type("d", "01/15/2004");
    QTest::mouseClick(s.window()->findChild<QPushButton*>("cmdNewLoanCalculation"), Qt::LeftButton);
    QVERIFY(s.window()->loanLoaded());

    s.platform.messages.answers = {Answer::No};
    s.window()->action("MExit")->trigger();
    QCOMPARE(s.platform.messages.shown.back().text, QString("Save Changes?"));
    QVERIFY(!s.window()->isVisible());
    QVERIFY(!vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));
    QVERIFY(!vh::fileExists(folder.file("Vardenholt_Original_File.tmp")));
    const vh::Configuration c = vh::readConfiguration(cfg(folder));
    QCOMPARE(c.lastFile, std::string());
    QCOMPARE(c.left, 1500);
    QCOMPARE(c.recent[0], loan);
}

// Typing into the description of a loaded file makes Exit ask, naming the file. Cancel, whether
// from the menu or from the window's close request, keeps the window and the working file, and
// close() then returns false.
void StartupExitTest::exitCancelKeepsTheProgramAndTheCloseRequestAsksToo() {
    TempFolder folder;
    const std::string loan = folder.file("house.vdh");
    QVERIFY(vh::test::writeLoanFile(loan));
    QVERIFY(vh::writeExitRecord(cfg(folder), 0, 0, loan));
    Started s(folder);
    s.window()->findChild<QLineEdit*>("txtLoanDescription")->setFocus();
    QTest::keyClicks(s.window()->findChild<QLineEdit*>("txtLoanDescription"), "x");
    s.platform.messages.answers = {Answer::Cancel};
    s.window()->action("MExit")->trigger();
    QCOMPARE(s.platform.messages.shown.back().text, "Save Changes to '" + QString::fromStdString(loan) + "'?");
    QVERIFY(s.window()->isVisible());
    QVERIFY(vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));

    s.platform.messages.answers = {Answer::Cancel};
    QVERIFY(!s.window()->close());
    QVERIFY(s.window()->isVisible());

    // Yes at the window's close request saves to the loan's file and remembers it.
    s.platform.messages.answers = {Answer::Yes};
    QVERIFY(s.window()->close());
    QVERIFY(!vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));
    QCOMPARE(vh::readConfiguration(cfg(folder)).lastFile, loan);
    // The description record's first 100 characters, with spaces trimmed, hold the typed x.
    const vh::RecordImage saved(vh::readWholeFile(loan).value());
    QCOMPARE(vh::trimSpaces(vh::getText(*saved.read(vh::kDescriptionRecord), 0, 100)), std::string("x"));
}

// The fields are set directly and the calculation is called without clicks. Yes at the prompt asks
// for a save file once; with no file chosen the program still exits, removes the working file and
// stores no last file.
void StartupExitTest::yesThenCancelInTheSaveDialogStillExits() {
    TempFolder folder;
    Started s(folder);
    s.window()->findChild<QLineEdit*>("p")->setText("100000");
    s.window()->findChild<QLineEdit*>("r")->setText("6");
    s.window()->findChild<QLineEdit*>("ym")->setText("30");
    s.window()->findChild<QLineEdit*>("d")->setText("01/15/2004");
    s.window()->NewLoanCalculation();
    QVERIFY(s.window()->loanLoaded());
    s.platform.messages.answers = {Answer::Yes};
    s.window()->action("MExit")->trigger();
    QCOMPARE(s.platform.files.kindsAsked, QStringList{"save"});
    QVERIFY(!s.window()->isVisible());
    QVERIFY(!vh::fileExists(folder.file("Vardenholt_Working_File.tmp")));
    QCOMPARE(vh::readConfiguration(cfg(folder)).lastFile, std::string());
}

// A loan opened from the command line and left unchanged exits without a prompt. The window moved
// to (300, 200) is stored as 4500 and 3000 twips, and the next start reopens the loan there.
void StartupExitTest::exitAfterSavingRemembersTheFileForTheNextStart() {
    TempFolder folder;
    const std::string loan = folder.file("house.vdh");
    QVERIFY(vh::test::writeLoanFile(loan, "120000"));
    {
        Started s(folder, {QString::fromStdString(loan)});
        s.window()->move(300, 200);
        s.window()->action("MExit")->trigger();
        QVERIFY(s.platform.messages.shown.empty());  // saved and unchanged: no prompt
    }
    const vh::Configuration c = vh::readConfiguration(cfg(folder));
    QCOMPARE(c.lastFile, loan);
    QCOMPARE(c.left, 4500);
    QCOMPARE(c.top, 3000);
    Started next(folder);
    QCOMPARE(next.field("p"), QString("$120,000.00"));
    QCOMPARE(next.window()->pos(), QPoint(300, 200));
}

// A folder and a file with non-Latin names must survive the exit record and come back at the next
// start without any message.
void StartupExitTest::aNonLatinPathIsReopenedAtTheNextStart() {
    TempFolder folder;
    const std::string documents = folder.file("\u0414\u043e\u043a\u0443\u043c\u0435\u043d\u0442\u044b");
    std::filesystem::create_directory(documents);
    const std::string loan = documents + "/\u0434\u043e\u043c.vdh";
    QVERIFY(vh::test::writeLoanFile(loan, "130000"));
    {
        Started s(folder, {QString::fromStdString(loan)});
        QCOMPARE(s.field("p"), QString("$130,000.00"));
        s.window()->action("MExit")->trigger();
    }
    Started next(folder);
    QVERIFY(next.platform.messages.shown.empty());
    QCOMPARE(next.label("lblLoanFileName"), QString::fromStdString(loan));
    QCOMPARE(next.field("p"), QString("$130,000.00"));
    QCOMPARE(next.window()->action("MRecentFile1")->text(), QString::fromStdString(loan));
}

// While the first program runs, a second start with a file ends as HandedOver with no window, no
// error text and no message. QTRY_COMPARE polls while events run because the first program loads
// the file only afterwards.
void StartupExitTest::aSecondStartHandsItsFileToTheRunningProgram() {
    TempFolder folder;
    const std::string loan = folder.file("house.vdh");
    const std::string other = folder.file("other.vdh");
    QVERIFY(vh::test::writeLoanFile(loan));
    QVERIFY(vh::test::writeLoanFile(other, "90000"));
    QVERIFY(vh::writeExitRecord(cfg(folder), 0, 0, loan));
    Started first(folder);
    QVERIFY(first.ok);
    QVERIFY(first.window()->loanLoaded());

    // The second start ends at once; the running program opens the file as File > Open would.
    Started second(folder, {QString::fromStdString(other)});
    QCOMPARE(second.outcome, vh::ui::Program::Start::HandedOver);
    QVERIFY(second.window() == nullptr);
    QVERIFY(second.err.str().empty());
    QVERIFY(second.platform.messages.shown.empty());
    QTRY_COMPARE(first.label("lblLoanFileName"), QString::fromStdString(other));
    QCOMPARE(first.field("p"), QString("$90,000.00"));

    // Without a file the running window only comes forward.
    first.window()->showMinimized();
    // A start with no file only brings the minimized first window back; its loaded file stays the
    // same.
    Started bare(folder);
    QCOMPARE(bare.outcome, vh::ui::Program::Start::HandedOver);
    QTRY_VERIFY(!first.window()->isMinimized());
    QCOMPARE(first.label("lblLoanFileName"), QString::fromStdString(other));
}

// Deleting Vardenholt.socket leaves the second start no way to reach the first, so it is refused.
// The text goes to the error stream and to one message box, and a snapshot shows the folder
// unchanged.
void StartupExitTest::aSecondStartIsRefusedWithoutTouchingAnyFile() {
    TempFolder folder;
    const std::string loan = folder.file("house.vdh");
    QVERIFY(vh::test::writeLoanFile(loan));
    QVERIFY(vh::writeExitRecord(cfg(folder), 0, 0, loan));
    Started first(folder);
    QVERIFY(first.ok);
    QVERIFY(first.window()->loanLoaded());
    // The running program cannot be reached (its socket is gone): the old refusal.
    QVERIFY(vh::removeFile(folder.file("Vardenholt.socket")));
    const auto before = folderContents(folder);

    Started second(folder, {QString::fromStdString(loan)});
    QCOMPARE(second.outcome, vh::ui::Program::Start::Refused);
    QVERIFY(second.window() == nullptr);
    QCOMPARE(second.err.str(), std::string("Vardenholt is already running.\n"));
    QCOMPARE(second.platform.messages.shown.size(), std::size_t(1));
    QCOMPARE(second.platform.messages.shown[0].text, QString("Vardenholt is already running."));
    QCOMPARE(folderContents(folder), before);
    QVERIFY(first.window()->loanLoaded());

    // Once the first has ended, the next start runs.
    first.window()->action("MExit")->trigger();
    // Resetting the program after Exit ends the first instance, after which a third start is not
    // refused.
    first.program.reset();
    Started third(folder);
    QVERIFY(third.ok);
}

// A round trip with the command-line program. A loan it makes, with today given as 06/20/2006,
// opens here. Saveas, with the name queued in the scripted platform, writes a file that the
// command line then shows and edits with an extra amount of 1000.
void StartupExitTest::commandLineProgramReadsOurFilesAndWeReadItsFiles() {
    TempFolder folder;
    // A file written by the command line opens here.
    const std::string fromCli = folder.file("cli.vdh");
    const auto made = vh::test::runCli({"new", "--amount", "175000", "--rate", "6.25", "--term", "20", "--start",
                                        "03/01/2005", "--description", "From the CLI", "--today", "06/20/2006", "-o",
                                        fromCli},
                                       folder);
    QCOMPARE(made.status, 0);
    Started s(folder, {QString::fromStdString(fromCli)});
    QCOMPARE(s.field("p"), QString("$175,000.00"));
    QCOMPARE(s.field("txtLoanDescription"), QString("From the CLI"));
    QVERIFY(s.window()->loanLoaded());

    // What this program saves, the command line reads and edits.
    const std::string ours = folder.file("ours.vdh");
    s.platform.files.names = {QString::fromStdString(ours)};
    s.window()->Saveas();
    const auto shown = vh::test::runCli({"show", ours}, folder);
    QCOMPARE(shown.status, 0);
    QVERIFY2(shown.out.find("175,000.00") != std::string::npos, shown.out.c_str());
    const auto edited = vh::test::runCli({"extra", ours, "--amount", "1000", "--payments", "1-1"}, folder);
    QVERIFY2(edited.status == 0, edited.err.c_str());
    // And the edited file opens here again, with the command line's edit.
    s.window()->OpenRecent(QString::fromStdString(ours));
    QCOMPARE(s.window()->yearTable()->cell(vh::ui::MonthDisplay::MEP, 0)->text(), QString("$0.00"));  // today is in year 2
    // Year button 0 shows year 1, where the first payment carries the extra amount the command
    // line added.
    s.window()->YearButton_Click(0);
    QCOMPARE(s.window()->yearTable()->cell(vh::ui::MonthDisplay::MEP, 0)->text(), QString("$1,000.00"));
}

// Registers the class with the shared test runner.
VH_QT_TEST(StartupExitTest)
#include "startup_exit_test.moc"
