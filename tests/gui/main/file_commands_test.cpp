/*
 * Exercises the main window's file commands: New, Open, Save, Save As, the recent-files menu,
 * conversion of old files and failed opens or writes. Each slot builds its own UiHarness and works
 * in that harness's folder. Before triggering an action, it queues prompt answers in
 * platform.messages.answers and dialog results in platform.files.names. It then checks the panel
 * widgets, the working file and undo copy, the bytes of saved files and the configuration. The
 * fake platform records every message and dialog, so tests can count prompts and read their text,
 * kind and title. DiskFull guards make writes fail part-way so the failure paths can be checked.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "core/common/file_ops.h"
#include "core/formats/config_file.h"
#include "core/formats/loan_records.h"
#include "gui/main/loan_file_dialog.h"
#include "gui/main/loan_panel.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/recent_files.h"
#include "tests/gui/support/ui_harness.h"
#include "tests/support/disk_full.h"
#include "tests/support/file_bytes.h"
#include "tests/support/loan_files.h"

using vh::test::recentCaptions;
using vh::test::UiHarness;
using vh::ui::Answer;

namespace {

// Joins a file name onto the harness folder and returns it as a QString, the form the window's
// labels and the fakes' records use.
QString qpath(const vh::test::TempFolder& f, const char* name) { return QString::fromStdString(f.file(name)); }
std::vector<std::uint8_t> bytesOf(const QString& path) { return vh::test::fileBytes(path.toStdString()); }
bool exists(const QString& path) { return vh::fileExists(path.toStdString()); }
// The working file and the undo copy live in the harness folder. Tests compare their bytes with
// saved files and check when they appear and disappear.
QString working(UiHarness& h) { return qpath(h.folder, "Vardenholt_Working_File.tmp"); }
QString undoCopy(UiHarness& h) { return qpath(h.folder, "Vardenholt_Original_File.tmp"); }
// Triggers a main-window action by object name, the same path a menu click takes but without any
// focus or key events.
void run(UiHarness& h, const char* name) { h.window->action(name)->trigger(); }
// Gives null when no month table is shown, so it is only used after a loan is loaded.
QPushButton* tableButton(UiHarness& h, const char* name) { return h.table() ? h.table()->findChild<QPushButton*>(name) : nullptr; }
QString description(const QString& path) {
    // An unreadable file yields an empty image, and a missing description record yields an empty
    // QString.
    const vh::RecordImage image(vh::readWholeFile(path.toStdString()).value_or(std::vector<std::uint8_t>{}));
    const auto r = image.read(vh::kDescriptionRecord);
    return r ? QString::fromStdString(vh::trimSpaces(vh::getText(*r, 0, vh::kRecordSize))) : QString();
}

void openThroughDialog(UiHarness& h, const QString& path) {
    // The path is queued as the next answer of the fake file dialog, so MOpen receives it. Any
    // unsaved-changes prompt needs its answer queued separately in messages.answers.
    h.platform.files.names.push_back(path);
    run(h, "MOpen");
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void newWithoutALoanClearsThePanelOnly();
    void newWithUnsavedChangesAndCancelKeepsEverything();
    void saveAsksForANameOnceThenWritesWithoutADialog();
    void saveAsProposesTheCurrentName();
    void aFailedSaveIsReportedAndTheOldFileStaysWhole();
    void aFailedUpdateIsToldAndNothingIsSaved();
    void lookingAtALoanLeavesItSaved();
    void openLoadsTheLoanAtTodaysYear();
    void recentListKeepsEachFileOnceAndRollsAfterEight();
    void aLongPathIsListedWholeAndOpensThatFile();
    void recentOpenThenSaveWritesTheRecentFile();
    void noAtARecentOpenOpensItWithoutSavingTheOther();
    void oldTextFileIsConvertedOnOpenAndOpensDirectlyNextTime();
    void invalidFileIsRejectedAndTheWindowIsReadyForANewLoan();
    void aFileThatDoesNotOpenKeepsTheLoanThatWasOpen();
    void anEditLeftInACellStaysWithItsLoan();
};

void FileCommandsTest::newWithoutALoanClearsThePanelOnly() {
    UiHarness h;
    // A file that no loaded loan owns sits at the working path; New must neither prompt nor delete
    // it.
    QVERIFY(vh::writeFileAtomically(working(h).toStdString(), {1, 2, 3}));  // not ours: no loan is loaded
    h.type("txtLoanDescription", "Cottage");
    h.type("p", "150000");
    h.type("r", "7");
    h.type("ym", "15");
    h.chooseLoanType("Biweekly");
    run(h, "MNew");
    QVERIFY(h.platform.messages.shown.empty());
    QCOMPARE(h.text("p"), QString());
    QCOMPARE(h.text("r"), QString());
    QCOMPARE(h.text("ym"), QString());
    QCOMPARE(h.text("txtLoanDescription"), QString());
    // The date field returns to its placeholder text rather than to an empty string.
    QCOMPARE(h.text("d"), QString("mm/dd/yyyy"));
    QCOMPARE(h.window->panel()->loanTypeText(), QString("Fixed Rate"));
    QVERIFY(h.find<QRadioButton>("OptionYear")->isChecked());
    // The earlier file is still there: New without a loaded loan touches no working file.
    QVERIFY(exists(working(h)));
}

// Three rounds of New on an unsaved loan: Cancel at the prompt, then Yes with a cancelled save
// dialog, then Yes with a name.
void FileCommandsTest::newWithUnsavedChangesAndCancelKeepsEverything() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(h.window->loanLoaded());
    // A snapshot of the working file, used both to prove Cancel wrote nothing and to show that the
    // later save copies this very file.
    const auto before = bytesOf(working(h));

    h.platform.messages.answers = {Answer::Cancel};
    run(h, "MNew");
    QCOMPARE(h.platform.messages.shown.back().text, QString("Save Changes?"));
    QCOMPARE(h.platform.messages.shown.back().kind, QString("question"));
    QCOMPARE(h.platform.messages.shown.back().title, QString("Vardenholt 2004"));
    QVERIFY(h.table());
    QVERIFY(h.window->loanLoaded());
    QCOMPARE(h.text("p"), QString("$100,000.00"));
    QCOMPARE(bytesOf(working(h)), before);

    // Yes, then Cancel in the save dialog: still everything kept.
    h.platform.messages.answers = {Answer::Yes};
    run(h, "MNew");
    // No name is queued, so the save dialog returns without one and counts as cancelled; exactly
    // one save dialog was asked for.
    QCOMPARE(h.platform.files.kindsAsked, QStringList{"save"});
    QVERIFY(h.table());
    QCOMPARE(h.text("p"), QString("$100,000.00"));
    QVERIFY(exists(working(h)) && exists(undoCopy(h)));

    // Yes and a name: saved, then the panel is new and the working files are gone.
    const QString target = qpath(h.folder, "first.vdh");
    h.platform.messages.answers = {Answer::Yes};
    h.platform.files.names = {target};
    run(h, "MNew");
    // The new file equals the snapshot, so the save copied the working file as it stood when the
    // prompt came.
    QCOMPARE(bytesOf(target), before);
    QVERIFY(!h.window->loanLoaded());
    QCOMPARE(h.text("p"), QString());
    QCOMPARE(h.text("lblLoanFileName"), QString());
    // Only after a successful save does New remove both working files and make the panel editable
    // again.
    QVERIFY(!exists(working(h)) && !exists(undoCopy(h)));
    QVERIFY(!h.find<QWidget>("p")->property("readOnly").toBool());
    QVERIFY(h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
}

void FileCommandsTest::saveAsksForANameOnceThenWritesWithoutADialog() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(tableButton(h, "cmdSave")->isEnabled());  // a loan without a file counts as unsaved
    const QString target = qpath(h.folder, "ours.vdh");
    h.platform.files.names = {target};
    // Ctrl+S goes through the window's key binding rather than run, so the shortcut itself is
    // covered.
    QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(h.platform.files.kindsAsked, QStringList{"save"});
    // The filter is pipe-separated pairs of caption and patterns: vdh in both cases, the old dat
    // format, then all files.
    QCOMPARE(h.platform.files.filtersAsked.value(0),
             QString("Loan File (*.vdh;*.VDH)|*.vdh;*.VDH|Old Loan File (*.dat)|*.dat|All files (*.*)|*.*"));
    QCOMPARE(h.platform.files.extensionsAsked.value(0), QString("vdh"));
    // Save writes an exact copy of the working file.
    QCOMPARE(bytesOf(target), bytesOf(working(h)));
    QCOMPARE(h.text("lblLoanFileName"), target);
    QVERIFY(!tableButton(h, "cmdSave")->isEnabled());
    // The saved path becomes the first recent entry in the configuration file at the moment of the
    // save.
    QCOMPARE(vh::readConfiguration(h.window->configurationFile().toStdString()).recent[0], target.toStdString());

    // An edit, then Save again: written at once to the same file.
    h.type("txtLoanDescription", "Renamed");
    QVERIFY(tableButton(h, "cmdSave")->isEnabled());
    run(h, "MSave");
    // Still one dialog in total: the second Save reused the stored name.
    QCOMPARE(h.platform.files.kindsAsked.size(), 1);
    QCOMPARE(description(target), QString("Renamed"));
    QCOMPARE(bytesOf(target), bytesOf(working(h)));
    // The toolbar's Save with nothing new writes again without asking.
    h.window->action("Save")->trigger();
    QCOMPARE(h.platform.files.kindsAsked.size(), 1);
}

void FileCommandsTest::saveAsProposesTheCurrentName() {
    UiHarness h;
    const QString first = qpath(h.folder, "first.vdh");
    QVERIFY(vh::test::writeLoanFile(first.toStdString()));
    openThroughDialog(h, first);
    const QString second = qpath(h.folder, "second.vdh");
    h.platform.files.names = {second};
    run(h, "MSaveAS");
    QCOMPARE(h.platform.files.kindsAsked.last(), QString("save"));
    // Save As starts its dialog at the path of the loan that is open.
    QCOMPARE(h.platform.files.initialPathsAsked.last(), first);
    QCOMPARE(bytesOf(second), bytesOf(first));
    QCOMPARE(h.text("lblLoanFileName"), second);
    // Cancel in the dialog changes nothing.
    run(h, "MSaveAS");
    QCOMPARE(h.text("lblLoanFileName"), second);
    // The program's own working file is no place for a loan: exit would delete it.
    h.platform.files.names = {working(h)};
    run(h, "MSaveAS");
    QCOMPARE(h.text("lblLoanFileName"), second);
    QCOMPARE(h.platform.messages.shown.back().kind, QString("warning"));
    // The warning names the rejected path, and the label keeps the previous name.
    QVERIFY(h.platform.messages.shown.back().text.contains(working(h)));
}

void FileCommandsTest::aFailedSaveIsReportedAndTheOldFileStaysWhole() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    const QString target = qpath(h.folder, "ours.vdh");
    h.platform.files.names = {target};
    run(h, "MSave");
    const auto saved = bytesOf(target);
    // The full size of the saved loan file; the 4000-byte limit below lies far under it, so the
    // new write fails part-way.
    QCOMPARE(saved.size(), std::size_t(37000));
    h.type("txtLoanDescription", "Changed");

    // The disk fills after 4,000 bytes: the write of the new loan file fails half-way.
    {
        // The guard lives in its own block, so the limit ends before the checks and before any
        // later write.
        const vh::test::DiskFull full(4000);
        run(h, "MSave");
    }

    // The target keeps its old bytes: the failed write did not replace it.
    QCOMPARE(bytesOf(target), saved);
    QCOMPARE(h.platform.messages.shown.back().kind, QString("warning"));
    // The message quotes the target in single quotes; QVERIFY2 prints the whole text if the check
    // fails.
    QVERIFY2(h.platform.messages.shown.back().text.contains("'" + target + "'"),
             qPrintable(h.platform.messages.shown.back().text));
    QVERIFY(tableButton(h, "cmdSave")->isEnabled());  // still unsaved
    int files = 0;
    // Every entry in the folder is counted; a sixth entry would be a leftover partial copy.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(h.folder.path())) ++files;
    QCOMPARE(files, 5);  // working file, undo copy, configuration and its names, ours.vdh: no half-written copy

    // New with Yes at the prompt: the failed save keeps the loan.
    h.platform.messages.answers = {Answer::Yes};
    {
        // New with Yes runs the same failing save, and New must then keep the loan instead of
        // discarding it.
        const vh::test::DiskFull full(4000);
        run(h, "MNew");
    }
    QVERIFY(h.window->loanLoaded());
    QVERIFY(exists(working(h)));
}

void FileCommandsTest::aFailedUpdateIsToldAndNothingIsSaved() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    const QString target = qpath(h.folder, "ours.vdh");
    h.platform.files.names = {target};
    run(h, "MSave");
    const auto saved = bytesOf(target);
    h.type("MEP(4)", "5000");  // still in the cell: the Update is pending
    QVERIFY(h.table()->updatePending());
    // Clears earlier messages so that only those raised by this Save are counted.
    h.platform.messages.shown.clear();

    // The disk is full: the recomputed working file cannot be written, so Save must not copy
    // the half-edited one.
    {
        const vh::test::DiskFull full(4000);
        // Save must first apply the pending Update, which rewrites the working file and fails
        // under the limit; the file is then never copied.
        QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);
    }

    QCOMPARE(bytesOf(target), saved);
    // One message only: the failed Update and the abandoned save are reported together.
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    const vh::ui::RecordedMessage told = h.platform.messages.shown[0];
    QCOMPARE(told.kind, QString("warning"));
    QVERIFY2(told.text.startsWith("The loan was not saved to '" + target + "': the changes could not be applied"),
             qPrintable(told.text));
    QVERIFY2(told.text.contains("cannot write the working file"), qPrintable(told.text));
    // The edit stays pending in its cell, so a later Save can still apply it.
    QVERIFY(h.table()->updatePending());
    QVERIFY(tableButton(h, "cmdSave")->isEnabled());

    // With room on the disk again the same Save goes through with the edit.
    QTest::keyClick(h.window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(bytesOf(target), bytesOf(working(h)));
    // The target now differs from the first save, so the edit reached the file.
    QVERIFY(bytesOf(target) != saved);
}

// The loan opens while another window is active, so the date cell gets the focus only with the
// window, as on a real desktop; leaving it unchanged is no change to save.
void FileCommandsTest::lookingAtALoanLeavesItSaved() {
    UiHarness h;
    const QString file = qpath(h.folder, "house.vdh");
    QVERIFY(vh::test::writeLoanFile(file.toStdString()));
    // A second window takes activation first; the main window gets it only after the open.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    openThroughDialog(h, file);
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    // After activation the focus sits in a payment date cell, whose object name starts with
    // PDate(.
    QWidget* dateCell = QApplication::focusWidget();
    QVERIFY(dateCell && dateCell->objectName().startsWith("PDate("));
    // Tab away and Backtab back without typing must not mark the loan changed, and neither must
    // viewing year 2.
    QTest::keyClick(dateCell, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    h.yearButton(2)->click();
    QVERIFY(!tableButton(h, "cmdSave")->isEnabled());
    // Exit shows no save prompt and records the opened file as the last file.
    run(h, "MExit");
    QVERIFY(h.platform.messages.shown.empty());
    QCOMPARE(vh::readConfiguration(h.window->configurationFile().toStdString()).lastFile, file.toStdString());

    // A date typed in the same cell is a change to save; the same date written another way is not.
    UiHarness again;
    openThroughDialog(again, file);
    QWidget* cell = QApplication::focusWidget();
    const QString held = qobject_cast<QLineEdit*>(cell)->text();
    // The held date is rewritten in short form, for example 03/05/2006 becomes 3/5/06. It is the
    // same date, so it is no change.
    const QString sameDate = QDate::fromString(held, "MM/dd/yyyy").toString("M/d/yy");
    qobject_cast<QLineEdit*>(cell)->selectAll();
    QTest::keyClicks(cell, sameDate);
    QTest::keyClick(cell, Qt::Key_Tab);
    QVERIFY(!tableButton(again, "cmdSave")->isEnabled());
    qobject_cast<QLineEdit*>(cell)->setFocus();
    qobject_cast<QLineEdit*>(cell)->selectAll();
    // Two days later, in the full format, is a real change, and Save becomes enabled.
    QTest::keyClicks(cell, QDate::fromString(held, "MM/dd/yyyy").addDays(2).toString("MM/dd/yyyy"));
    QTest::keyClick(cell, Qt::Key_Tab);
    QVERIFY(tableButton(again, "cmdSave")->isEnabled());
}

void FileCommandsTest::openLoadsTheLoanAtTodaysYear() {
    UiHarness h;  // today 06/20/2006
    const QString file = qpath(h.folder, "house.vdh");
    QVERIFY(vh::test::writeLoanFile(file.toStdString(), "150000", "7.5", "15", "Our house"));
    openThroughDialog(h, file);
    QCOMPARE(h.platform.files.kindsAsked, QStringList{"open"});
    // Open uses the shared loan file filter constant.
    QCOMPARE(h.platform.files.filtersAsked.value(0), QString(vh::ui::kLoanFileFilter));
    QCOMPARE(h.text("lblLoanFileName"), file);
    QCOMPARE(h.text("txtLoanDescription"), QString("Our house"));
    QCOMPARE(h.text("p"), QString("$150,000.00"));
    QCOMPARE(h.text("r"), QString("7.5"));
    QCOMPARE(h.text("ym"), QString("15"));
    QCOMPARE(h.text("d"), QString("01/15/2004"));
    QVERIFY(h.table());
    // The loan starts 01/15/2004 and today is 06/20/2006, two full years later, so the table opens
    // at year 3.
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 3"));
    // A 15-year loan enables year buttons 0 to 14; button 15 stays disabled.
    QVERIFY(h.yearButton(14)->isEnabled() && !h.yearButton(15)->isEnabled());
    // A loaded loan locks the input fields and the New Loan Calculation button.
    QVERIFY(h.field("p")->isReadOnly());
    QVERIFY(!h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
    QVERIFY(!tableButton(h, "cmdSave")->isEnabled());
    // Opening copies the file into both the working file and the undo copy, byte for byte.
    QCOMPARE(bytesOf(working(h)), bytesOf(file));
    QCOMPARE(bytesOf(undoCopy(h)), bytesOf(file));
    QCOMPARE(recentCaptions(*h.window), QStringList{file});

    // A loaded loan without changes opens the next one without a prompt; the dialog starts empty.
    const QString other = qpath(h.folder, "other.vdh");
    QVERIFY(vh::test::writeLoanFile(other.toStdString(), "90000"));
    openThroughDialog(h, other);
    QVERIFY(h.platform.messages.shown.empty());
    // The second open dialog starts with no path, unlike Save As, which proposes the current name.
    QCOMPARE(h.platform.files.initialPathsAsked.value(1), QString());
    QCOMPARE(h.text("p"), QString("$90,000.00"));
    // A cancelled dialog changes nothing.
    run(h, "MOpen");
    QCOMPARE(h.text("lblLoanFileName"), other);
}

void FileCommandsTest::recentListKeepsEachFileOnceAndRollsAfterEight() {
    UiHarness h;
    QStringList paths;
    for (const char* n : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}) {
        paths << qpath(h.folder, n) + ".vdh";
        QVERIFY(vh::test::writeLoanFile(paths.last().toStdString()));
    }
    // Opening A, B, then A again lists each once, with the latest open first.
    for (int i : {0, 1, 0}) openThroughDialog(h, paths[i]);
    QCOMPARE(recentCaptions(*h.window), (QStringList{paths[0], paths[1]}));
    for (int i = 2; i < 10; ++i) openThroughDialog(h, paths[i]);
    QStringList expected;
    // After eight more opens the list holds the eight newest, J down to C, newest first; A and B
    // have rolled off.
    for (int i = 9; i >= 2; --i) expected << paths[i];
    QCOMPARE(recentCaptions(*h.window), expected);
}

void FileCommandsTest::aLongPathIsListedWholeAndOpensThatFile() {
    UiHarness h;
    // A folder named by 60 characters, and inside it a file name chosen so that the whole path is
    // exactly 120 characters long.
    std::string folder = h.folder.path() + "/" + std::string(60, 'd');
    std::filesystem::create_directories(folder);
    // The 5 counts the slash before the file name and the four characters of .vdh.
    const std::string path = folder + "/" + std::string(120 - folder.size() - 5, 'f') + ".vdh";
    QCOMPARE(path.size(), std::size_t(120));
    QVERIFY(vh::test::writeLoanFile(path));
    openThroughDialog(h, QString::fromStdString(path));
    QCOMPARE(h.text("lblLoanFileName"), QString::fromStdString(path));
    // The recent caption is the whole path, not shortened.
    QCOMPARE(recentCaptions(*h.window), QStringList{QString::fromStdString(path)});
    // The recent item opens that very file again.
    QVERIFY(vh::test::writeLoanFile(h.folder.file("other.vdh"), "90000"));
    openThroughDialog(h, qpath(h.folder, "other.vdh"));
    // After other.vdh opens, the long path is the second entry.
    h.window->action("MRecentFile2")->trigger();
    QCOMPARE(h.text("lblLoanFileName"), QString::fromStdString(path));
    // The principal differs from other.vdh's $90,000.00, so the long-path file really was loaded.
    QCOMPARE(h.text("p"), QString("$100,000.00"));
}

void FileCommandsTest::recentOpenThenSaveWritesTheRecentFile() {
    UiHarness h;
    const QString a = qpath(h.folder, "a.vdh");
    const QString b = qpath(h.folder, "b.vdh");
    QVERIFY(vh::test::writeLoanFile(a.toStdString(), "100000", "6", "30", "A"));
    QVERIFY(vh::test::writeLoanFile(b.toStdString(), "200000", "6", "30", "B"));
    openThroughDialog(h, b);
    openThroughDialog(h, a);
    // After b and then a are opened, b is the second recent entry.
    QCOMPARE(h.window->action("MRecentFile2")->text(), b);
    run(h, "MRecentFile2");
    QCOMPARE(h.text("lblLoanFileName"), b);
    QCOMPARE(h.text("p"), QString("$200,000.00"));
    h.type("txtLoanDescription", "B edited");
    run(h, "MSave");
    // Save writes to the file opened from the recent entry and leaves a untouched.
    QCOMPARE(description(b), QString("B edited"));
    QCOMPARE(description(a), QString("A"));
}

void FileCommandsTest::noAtARecentOpenOpensItWithoutSavingTheOther() {
    UiHarness h;
    const QString a = qpath(h.folder, "a.vdh");
    const QString b = qpath(h.folder, "b&c.vdh");
    QVERIFY(vh::test::writeLoanFile(a.toStdString(), "100000", "6", "30", "A"));
    QVERIFY(vh::test::writeLoanFile(b.toStdString(), "200000", "6", "30", "B"));
    openThroughDialog(h, b);
    openThroughDialog(h, a);
    // Captions double each ampersand, so Qt shows a literal & instead of treating it as a mnemonic
    // marker.
    QCOMPARE(h.window->action("MRecentFile2")->text(), QString(b).replace("&", "&&"));
    h.type("txtLoanDescription", "A edited");
    h.platform.messages.answers = {Answer::No};
    run(h, "MRecentFile2");
    // The prompt names the loaded file whose edit would be lost.
    QCOMPARE(h.platform.messages.shown.back().text, "Save Changes to '" + a + "'?");
    QCOMPARE(h.text("lblLoanFileName"), b);
    // No at the prompt discards the edit; a keeps its old description.
    QCOMPARE(description(a), QString("A"));  // not saved
    QCOMPARE(recentCaptions(*h.window).value(0), QString(b).replace("&", "&&"));
}

void FileCommandsTest::oldTextFileIsConvertedOnOpenAndOpensDirectlyNextTime() {
    UiHarness h;
    const QString old = qpath(h.folder, "loan.dat");
    // An old-format text loan with the dat extension.
    QVERIFY(vh::test::writeText(old.toStdString(), vh::test::oldLoanText()));
    openThroughDialog(h, old);
    // On failure, QVERIFY2 prints the first message shown, if there was one.
    QVERIFY2(h.platform.messages.shown.empty(), qPrintable(h.platform.messages.shown.empty() ? "" : h.platform.messages.shown[0].text));
    QCOMPARE(h.text("lblLoanFileName"), old);
    QCOMPARE(h.text("txtLoanDescription"), QString("Old house"));
    QCOMPARE(h.text("p"), QString("$100,000.00"));
    QCOMPARE(h.text("d"), QString("01/15/2004"));
    QVERIFY(h.table());
    QVERIFY(h.table()->bannerText().startsWith("Financial Year 3"));
    QVERIFY(h.window->loanLoaded());
    // Conversion keeps the original text next to the converted file, under the .original.vdh name.
    QVERIFY(exists(qpath(h.folder, "loan.original.vdh")));
    // The converted loan is written in place of loan.dat and matches the working file.
    QCOMPARE(bytesOf(old), bytesOf(working(h)));
    const vh::RecordImage converted(bytesOf(old));
    const auto signature = converted.read(vh::kSignatureRecord);
    // A null pointer is passed when the converted image has no signature record.
    QVERIFY(vh::passesLoanFileCheck(signature ? &*signature : nullptr));

    // The second open reads it as a loan file: nothing is converted again.
    const auto kept = bytesOf(qpath(h.folder, "loan.original.vdh"));
    // The backup is removed so that a second conversion would show up as a recreated file.
    QVERIFY(vh::removeFile(h.folder.file("loan.original.vdh")));
    const auto convertedBytes = bytesOf(old);
    // loan.dat is the only recent entry, so it sits in the first slot.
    run(h, "MRecentFile1");
    QCOMPARE(h.text("lblLoanFileName"), old);
    QCOMPARE(bytesOf(old), convertedBytes);
    QVERIFY(!exists(qpath(h.folder, "loan.original.vdh")));
    QVERIFY(!kept.empty());
}

void FileCommandsTest::invalidFileIsRejectedAndTheWindowIsReadyForANewLoan() {
    UiHarness h;
    const QString bad = qpath(h.folder, "notes.vdh");
    // Plain text that is no loan file.
    QVERIFY(vh::test::writeText(bad.toStdString(), "Shopping list\r\nmilk, bread\r\n"));
    openThroughDialog(h, bad);
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    QCOMPARE(h.platform.messages.shown[0].text, QString("This is an invalid loan file."));
    QCOMPARE(h.platform.messages.shown[0].title, QString("Vardenholt 2004"));
    QVERIFY(!h.window->loanLoaded());
    QVERIFY(!h.table());
    // No loan was open: the panel takes a new loan, New Loan Calculation is there for it.
    QVERIFY(!h.field("p")->isReadOnly());
    QVERIFY(h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
    QVERIFY(h.window->action("MNewLoan")->isEnabled());
    QVERIFY(h.window->action("NewLoan")->isEnabled());
    // A rejected file creates no working file.
    QVERIFY(!exists(working(h)));
    // The file still has its 28 bytes (15 for the first line, 13 for the second), so rejecting it
    // did not change it.
    QCOMPARE(bytesOf(bad).size(), std::size_t(28));
    // A path that does not exist (a recent entry gone stale) says the same.
    openThroughDialog(h, qpath(h.folder, "gone.vdh"));
    QCOMPARE(h.platform.messages.shown.back().text, QString("This is an invalid loan file."));
    QVERIFY(!h.field("p")->isReadOnly());
    h.newLoan("100000", "6", "30", "01/15/2004");
    QVERIFY(h.window->loanLoaded());
    QVERIFY(h.table());
    // New with No on the unsaved loan discards it and makes the panel editable again.
    h.platform.messages.answers = {Answer::No};
    run(h, "MNew");
    QVERIFY(!h.field("p")->isReadOnly());
    QVERIFY(h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
}

// File > Open, a recent file and a hand-off of a file that is no loan: the loan that was open stays
// loaded and shown, at the year shown, with its name, its unsaved mark and its pending edit.
void FileCommandsTest::aFileThatDoesNotOpenKeepsTheLoanThatWasOpen() {
    UiHarness h;
    const QString a = qpath(h.folder, "a.vdh");
    QVERIFY(vh::test::writeLoanFile(a.toStdString(), "100000"));
    const QString bad = qpath(h.folder, "notes.vdh");
    QVERIFY(vh::test::writeText(bad.toStdString(), "Shopping list\r\nmilk, bread\r\n"));
    openThroughDialog(h, bad);  // into the recent list: an open that failed names it there
    openThroughDialog(h, a);
    // Year buttons count from 0, so button 4 shows Financial Year 5.
    QTest::mouseClick(h.yearButton(4), Qt::LeftButton);
    const QString banner = h.table()->bannerText();
    QVERIFY2(banner.startsWith("Financial Year 5"), qPrintable(banner));
    h.type("MEP(2)", "700");
    QVERIFY(h.table()->updatePending());
    const auto workingBefore = bytesOf(working(h));
    // A QPointer becomes null when its widget is destroyed, so comparing it with the current table
    // proves the same table survived.
    const QPointer<vh::ui::MonthDisplay> table = h.table();

    // Three ways in: the open dialog, the recent entry and a path handed over from a second start.
    const std::function<void()> ways[] = {
        [&] { openThroughDialog(h, bad); },
        [&] { h.window->OpenRecent(bad); },
        [&] { h.window->openHandedOverFile(bad); },
    };
    for (const auto& open : ways) {
        h.platform.messages.shown.clear();
        // No is queued for the save prompt that comes first; then the open fails.
        h.platform.messages.answers = {Answer::No};
        open();
        // Two messages in order: the save prompt for a, then the rejection.
        QCOMPARE(h.platform.messages.shown.size(), std::size_t(2));
        QCOMPARE(h.platform.messages.shown[0].text, "Save Changes to '" + a + "'?");
        QCOMPARE(h.platform.messages.shown[1].text, QString("This is an invalid loan file."));
        QVERIFY(h.window->loanLoaded());
        QCOMPARE(h.table(), table.data());
        QCOMPARE(h.table()->bannerText(), banner);
        QCOMPARE(h.cell("MEP", 2), QString("700"));
        QCOMPARE(h.text("lblLoanFileName"), a);
        QVERIFY(h.table()->updatePending());
        QVERIFY(tableButton(h, "cmdSave")->isEnabled());
        QVERIFY(h.yearButton(29)->isEnabled());
        QVERIFY(h.field("p")->isReadOnly());
        QVERIFY(!h.find<QPushButton>("cmdNewLoanCalculation")->isEnabled());
        // The working file is unchanged: the pending edit was neither applied nor thrown away.
        QCOMPARE(bytesOf(working(h)), workingBefore);
    }
    // The edit is still the loan's: Save applies and writes it.
    run(h, "MSave");
    QVERIFY(!h.table()->updatePending());
    QCOMPARE(bytesOf(a), bytesOf(working(h)));
    QVERIFY(bytesOf(a) != workingBefore);
}

void FileCommandsTest::anEditLeftInACellStaysWithItsLoan() {
    UiHarness h;
    const QString a = qpath(h.folder, "a.vdh");
    const QString b = qpath(h.folder, "b.vdh");
    QVERIFY(vh::test::writeLoanFile(a.toStdString(), "100000"));
    QVERIFY(vh::test::writeLoanFile(b.toStdString(), "200000"));
    const auto aBytes = bytesOf(a);
    const auto bBytes = bytesOf(b);
    openThroughDialog(h, a);
    h.type("MEP(2)", "700");
    QVERIFY(h.table()->updatePending());
    // The focus is still in the edited cell when the next open starts.
    QCOMPARE(QApplication::focusWidget(), h.field("MEP(2)"));
    h.platform.messages.answers = {Answer::No};
    // No discards a's edit together with a; it must not be applied to b.
    openThroughDialog(h, b);
    QCOMPARE(h.text("p"), QString("$200,000.00"));
    // The working file holds b exactly, a keeps its bytes, and the new table has no pending
    // Update.
    QCOMPARE(bytesOf(working(h)), bBytes);
    QCOMPARE(bytesOf(a), aBytes);
    QVERIFY(!h.table()->updatePending());
}

VH_QT_TEST(FileCommandsTest)
#include "file_commands_test.moc"
