// Damaged and sound files opened the way a user opens them, through the real windows: a loan file
// or an old text by File > Open, a recent file, a hand-off and the start-up's reopen; the selector's
// and Buy vs. Rent's own files by opening those windows; the configuration at start-up. Nothing
// may crash or hang; a file that does not open is told, stays byte for byte as it was and leaves
// the loan that was open; an old text that opens is converted with its text kept beside it; a
// tool's file that cannot be shown is replaced by a fresh one; no figure shows "nan" or an exponent.
//
// A fixed sample of the fuzzers' seeds runs with the tests. VARDENHOLT_DAMAGED_FILES
// ("KIND=FOLDER;KIND=FOLDER…", set by scripts/damaged_files.sh) runs every file of those folders
// every way instead, each judged by the same checks without an outcome known beforehand.

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include <unistd.h>

#include "core/common/file_ops.h"
#include "core/common/record_file.h"
#include "core/formats/config_file.h"
#include "core/formats/working_files.h"
#include "core/session/old_format_conversion.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/stored_comparison.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "gui/base/qt_text.h"
#include "gui/main/year_buttons.h"
#include "tests/gui/support/hand_off_client.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/recent_files.h"
#include "tests/gui/support/shown_figures.h"
#include "tests/gui/support/started_program.h"
#include "tests/support/file_bytes.h"
#include "tests/support/loan_files.h"
#include "tests/support/test_paths.h"

using vh::test::fileBytes;
using vh::test::recentCaptions;
using vh::test::Started;
using vh::test::TempFolder;
using vh::ui::qs;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// What a file is expected to do; the folders of the script leave it open.
enum Outcome { Opens, Refused, Either };

const QString kOpen = "File > Open";
const QString kRecent = "a recent file";
const QString kHandOff = "a hand-off";
const QString kStartUp = "the start-up";

std::map<std::string, Bytes> contents(const std::string& folder) {
    std::map<std::string, Bytes> out;
    for (const auto& e : fs::directory_iterator(folder)) out[e.path().filename().string()] = fileBytes(e.path().string());
    return out;
}

std::set<std::string> names(const std::string& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

struct Sample {
    QString kind;
    QString file;
    Outcome expected;
};

// The files of the kinds asked for: those named in VARDENHOLT_DAMAGED_FILES, else the fixed sample.
std::vector<Sample> samples(const std::vector<Sample>& fixed) {
    const QString given = qEnvironmentVariable("VARDENHOLT_DAMAGED_FILES");
    if (given.isEmpty()) return fixed;
    std::set<QString> kinds;
    for (const Sample& s : fixed) kinds.insert(s.kind);
    std::vector<Sample> all;
    for (const QString& entry : given.split(';', Qt::SkipEmptyParts)) {
        const QString kind = entry.section('=', 0, 0);
        if (!kinds.count(kind)) continue;
        for (const QFileInfo& f : QDir(entry.section('=', 1)).entryInfoList(QDir::Files, QDir::Name))
            all.push_back({kind, f.absoluteFilePath(), Either});
    }
    return all;
}

bool everyWay() { return !qEnvironmentVariableIsEmpty("VARDENHOLT_DAMAGED_FILES"); }

// Over the script's folders a file that takes more than a minute has hung the program: the run
// ends there and names it (Qt Test's own watchdog times whole functions, not rows).
constexpr unsigned kHungSeconds = 60;
char hungRow[512];
std::size_t hungRowSize = 0;

void endHungRun(int) {
    static const char say[] = "\nHUNG: ";
    (void)!::write(2, say, sizeof say - 1);
    (void)!::write(2, hungRow, hungRowSize);
    (void)!::write(2, "\n", 1);
    ::_exit(124);
}

Sample seed(const char* kind, const char* name, Outcome expected) {
    return {kind, QString::fromStdString(vh::test::sourceFile(std::string("fuzz/corpus/") + kind + "/" + name)),
            expected};
}

void addColumns() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("expected");
}

void addRow(const Sample& s, const QString& way) {
    // The start-up converts no old text: it drops what is no loan file.
    const Outcome expected = way == kStartUp && s.kind == "old_format" && s.expected == Opens ? Refused : s.expected;
    QTest::addRow("%s/%s by %s", qPrintable(s.kind), qPrintable(QFileInfo(s.file).fileName()), qPrintable(way))
        << s.kind << s.file << way << static_cast<int>(expected);
}

// Every year the main window offers, shown in turn: none shows a figure it cannot.
void walkTheYears(Started& s) {
    for (int k = 0; k < 30; ++k) {
        QPushButton* year = s.window()->yearButtons()->button(k);
        if (!year->isEnabled()) continue;
        QTest::mouseClick(year, Qt::LeftButton);
        const QStringList bad = vh::test::figuresNotPlain(s.window(), {"txtLoanDescription", "lblLoanFileName"});
        QVERIFY2(bad.isEmpty(), qPrintable(QString("year %1: ").arg(k + 1) + bad.join(", ")));
    }
}

// Exit as the user ends the program (No to a save prompt): the program folder then holds nothing
// it did not hold before but the configuration, and no working file or conversion leftover.
void exitLeavingNothingBehind(Started& s, const TempFolder& folder, std::set<std::string> allowed) {
    s.platform.messages.answers = {vh::ui::Answer::No};
    s.window()->action("MExit")->trigger();
    QVERIFY(!s.window()->isVisible());
    const std::string cfg = vh::configFilePath(folder.path());
    allowed.insert(fs::path(cfg).filename().string());
    allowed.insert(fs::path(vh::fullNamesPath(cfg)).filename().string());
    allowed.erase(vh::kWorkingFileName);
    allowed.erase(vh::kUndoCopyName);
    for (const std::string& n : names(folder.path())) QVERIFY2(allowed.count(n), ("left behind: " + n).c_str());
}

}  // namespace

class DamagedFilesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loanFilesOpenEveryWay_data();
    void loanFilesOpenEveryWay();
    void toolFilesAreKeptOrStartFresh_data();
    void toolFilesAreKeptOrStartFresh();
    void configurationsStartTheProgram_data();
    void configurationsStartTheProgram();
};

void DamagedFilesTest::init() {
    if (!everyWay() || !QTest::currentDataTag()) return;
    const QByteArray row = QByteArray(QTest::currentTestFunction()) + "(" + QTest::currentDataTag() + ")";
    hungRowSize = std::min(sizeof hungRow, static_cast<std::size_t>(row.size()));
    std::memcpy(hungRow, row.constData(), hungRowSize);
    std::signal(SIGALRM, endHungRun);
    ::alarm(kHungSeconds);
}

void DamagedFilesTest::cleanup() { ::alarm(0); }

void DamagedFilesTest::loanFilesOpenEveryWay_data() {
    addColumns();
    const std::vector<Sample> fixed = {
        seed("loan_file", "golden.vdh", Opens),
        seed("loan_file", "biweekly.vdh", Opens),
        seed("loan_file", "huge_count.vdh", Opens),
        seed("loan_file", "cut_in_the_summary.vdh", Refused),
        seed("loan_file", "no_year.vdh", Refused),
        seed("loan_file", "no_numbers.vdh", Opens),
        seed("loan_file", "wrong_signature.vdh", Refused),
        seed("loan_file", "empty.vdh", Refused),
        seed("loan_file", "notes.vdh", Refused),
        seed("old_format", "fixed.dat", Opens),
        seed("old_format", "cut_in_the_rows.dat", Refused),
        seed("old_format", "wrong_first_label.dat", Refused),
        seed("old_format", "huge_term.dat", Refused),
        seed("old_format", "notes.dat", Refused),
    };
    // The fixed sample goes by File > Open and by one other way in turn; the script's files every way.
    const QString others[] = {kRecent, kHandOff, kStartUp};
    int turn = 0;
    for (const Sample& s : samples(fixed)) {
        if (everyWay()) {
            for (const QString& way : {kOpen, kRecent, kHandOff, kStartUp}) addRow(s, way);
            continue;
        }
        addRow(s, kOpen);
        addRow(s, others[turn++ % 3]);
    }
}

void DamagedFilesTest::loanFilesOpenEveryWay() {
    if (!QTest::currentDataTag()) QSKIP("no files of these kinds");
    QFETCH(QString, file);
    QFETCH(QString, way);
    QFETCH(int, expected);
    TempFolder folder;
    const std::string loans = folder.file("loans");
    fs::create_directory(loans);
    const std::string keep = loans + "/keep.vdh";
    QVERIFY(vh::test::writeLoanFile(keep, "90000"));
    const std::string path = loans + "/" + QFileInfo(file).fileName().toStdString();
    const Bytes original = fileBytes(file.toStdString());
    QVERIFY(vh::writeFileAtomically(path, original));
    const auto loansBefore = contents(loans);
    const std::string cfg = vh::configFilePath(folder.path());
    if (way == kRecent) QVERIFY(vh::recordRecentFile(cfg, path));
    QVERIFY(vh::writeExitRecord(cfg, 0, 0, way == kStartUp ? path : keep));

    Started s(folder);
    QVERIFY(s.ok);
    const auto& shown = s.platform.messages.shown;
    const std::set<std::string> programFiles = names(folder.path());
    const std::string working = vh::workingFilePath(folder.path());
    if (way != kStartUp) {
        QVERIFY(s.window()->loanLoaded());
        QCOMPARE(s.label("lblLoanFileName"), qs(keep));
        if (way == kOpen) {
            s.platform.files.names = {qs(path)};
            s.window()->action("MOpen")->trigger();
        } else if (way == kRecent) {
            QCOMPARE(s.window()->action("MRecentFile2")->text(), qs(path).replace('&', "&&"));
            s.window()->action("MRecentFile2")->trigger();
        } else {
            vh::test::sendRaw(folder, vh::test::streamedTexts({qs(path)}));
            QTRY_VERIFY(!shown.empty() || s.label("lblLoanFileName") == qs(path));
            QTRY_COMPARE(s.program->handOffsWaiting(), 0);
        }
    }

    const bool opened = s.window()->loanLoaded() && s.label("lblLoanFileName") == qs(path);
    if (expected != Either) QCOMPARE(opened, expected == Opens);
    const auto loansAfter = contents(loans);
    if (opened) {
        QVERIFY2(shown.empty(), qPrintable(shown.empty() ? QString() : shown[0].text));
        QCOMPARE(fileBytes(working), loansAfter.at(fs::path(path).filename().string()));
        if (loansAfter != loansBefore) {
            // An old text, converted over itself with its text kept beside it.
            QVERIFY(way != kStartUp);
            const std::string kept = fs::path(vh::keptTextPath(path)).filename().string();
            QCOMPARE(loansAfter.size(), loansBefore.size() + 1);
            QVERIFY(loansAfter.count(kept));
            QVERIFY(loansAfter.at(kept) == original);
            QVERIFY(loansAfter.at("keep.vdh") == loansBefore.at("keep.vdh"));
        }
        walkTheYears(s);
        if (QTest::currentTestFailed()) return;
    } else {
        QVERIFY(loansAfter == loansBefore);  // nothing written, nothing kept
        if (way == kStartUp) {
            // A file too short to hold a loan is told; a longer one that is none is dropped silently.
            if (original.size() < vh::kRecordSize) {
                QCOMPARE(shown.size(), std::size_t(1));
                QCOMPARE(shown[0].text, qs(path) + "\n" + vh::kInvalidLoanFileMessage);
            } else {
                QVERIFY2(shown.empty(), qPrintable(shown.empty() ? QString() : shown[0].text));
            }
            QVERIFY(!s.window()->loanLoaded());
            QVERIFY(!vh::fileExists(working));
        } else {
            QCOMPARE(shown.size(), std::size_t(1));
            QCOMPARE(shown[0].text, QString(vh::kInvalidLoanFileMessage));
            QVERIFY(s.window()->loanLoaded());
            QCOMPARE(s.label("lblLoanFileName"), qs(keep));
            QVERIFY(fileBytes(working) == loansBefore.at("keep.vdh"));
        }
    }
    exitLeavingNothingBehind(s, folder, programFiles);
}

void DamagedFilesTest::toolFilesAreKeptOrStartFresh_data() {
    addColumns();
    const std::vector<Sample> fixed = {
        seed("selector", "s0.tmp", Opens),       seed("selector", "cut_short.tmp", Refused),
        seed("selector", "huge_counts.tmp", Refused), seed("selector", "notes.tmp", Refused),
        seed("selector", "extreme_rows.tmp", Opens),
        seed("buyrent", "b0.tmp", Opens),        seed("buyrent", "cut_short.tmp", Refused),
        seed("buyrent", "huge_term.tmp", Opens), seed("buyrent", "notes.tmp", Refused),
    };
    for (const Sample& s : samples(fixed))
        addRow(s, s.kind == "selector" ? "Best Loan Selector" : "Buying vs. Renting");
}

// Opens is a comparison kept and shown; Refused a fresh one in place of a file that cannot be shown.
void DamagedFilesTest::toolFilesAreKeptOrStartFresh() {
    if (!QTest::currentDataTag()) QSKIP("no files of these kinds");
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(int, expected);
    const bool selector = kind == "selector";
    TempFolder folder;
    const std::string path =
        selector ? vh::bestloan::selectorPath(folder.path()) : vh::buyrent::buyRentPath(folder.path());
    const Bytes original = fileBytes(file.toStdString());
    QVERIFY(vh::writeFileAtomically(path, original));
    // A sound file: one the window can show again; a kept one: a comparison to restore.
    using vh::bestloan::StoredState;
    auto sound = [&](const Bytes& bytes) {
        return selector ? vh::bestloan::parseStoredComparison(bytes).state != StoredState::Damaged
                        : !vh::buyrent::BuyRentImage::fromBytes(bytes).damaged();
    };
    auto holdsAComparison = [&](const Bytes& bytes) {
        return selector ? vh::bestloan::parseStoredComparison(bytes).state == StoredState::Kept
                        : vh::buyrent::savedComparison(vh::buyrent::BuyRentImage::fromBytes(bytes)).has_value();
    };
    const bool toKeep = holdsAComparison(original);

    Started s(folder);
    QVERIFY(s.ok);
    const std::set<std::string> programFiles = names(folder.path());
    s.window()->action(selector ? "MBestLoan" : "MBuyRent")->trigger();
    QWidget* tool = s.window()->findChild<QWidget*>(selector ? "frmCompare" : "frmRentVsBuy");
    QVERIFY(tool && tool->isVisible());
    QVERIFY(s.platform.messages.shown.empty());

    // A comparison that can be shown is kept (the selector writes its verdict's year into it);
    // anything else gives way to a fresh one from the defaults of a new file.
    const Bytes opened = fileBytes(path);
    QVERIFY(sound(opened));
    const bool kept = holdsAComparison(opened);
    QCOMPARE(kept, toKeep);
    if (expected != Either) QCOMPARE(kept, expected == Opens);
    if (!kept && selector) QVERIFY(vh::bestloan::parseStoredComparison(opened).state == StoredState::None);
    if (!kept && !selector) {
        const auto info = vh::buyrent::BuyRentImage::fromBytes(opened).info();
        QVERIFY(info && info->FederalTaxRate == 31.0f && info->SellingCostRate == 6.0f);
    }
    if (kept && !selector) QVERIFY(opened == original);
    const QString yearButton = selector ? "cmdYear(%1)" : "BRYearButton(%1)";
    for (int k = 0; k < 30; ++k) {
        auto* year = tool->findChild<QPushButton*>(yearButton.arg(k));
        if (!year || !year->isEnabled()) continue;
        QTest::mouseClick(year, Qt::LeftButton);
        const QStringList bad = vh::test::figuresNotPlain(tool);
        QVERIFY2(bad.isEmpty(), qPrintable(QString("year %1: ").arg(k + 1) + bad.join(", ")));
    }
    tool->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s.platform.messages.shown.empty());
    // Closed: what stays on disk opens again.
    if (vh::fileExists(path)) QVERIFY(sound(fileBytes(path)));
    std::set<std::string> allowed = programFiles;
    allowed.insert(fs::path(path).filename().string());
    exitLeavingNothingBehind(s, folder, allowed);
}

void DamagedFilesTest::configurationsStartTheProgram_data() {
    addColumns();
    const std::vector<Sample> fixed = {
        seed("config_file", "two_recent.cfg", Opens),   seed("config_file", "cut_short.cfg", Opens),
        seed("config_file", "far_off_screen.cfg", Opens), seed("config_file", "notes.cfg", Opens),
        seed("config_names", "three_recent.names", Opens), seed("config_names", "binary.names", Opens),
        seed("config_names", "long_line.names", Opens),  seed("config_names", "many_lines.names", Opens),
    };
    for (const Sample& s : samples(fixed)) addRow(s, kStartUp);
}

// Any configuration starts the program on the screen, with the recent list it holds; the only
// message is the one for a last file that cannot be read.
void DamagedFilesTest::configurationsStartTheProgram() {
    if (!QTest::currentDataTag()) QSKIP("no files of these kinds");
    QFETCH(QString, kind);
    QFETCH(QString, file);
    TempFolder folder;
    const std::string cfg = vh::configFilePath(folder.path());
    const Bytes original = fileBytes(file.toStdString());
    if (kind == "config_file") {
        QVERIFY(vh::writeFileAtomically(cfg, original));
    } else {
        // The companion's names, with records that hold what they would store for each.
        const auto full = vh::parseFullNames(std::string(original.begin(), original.end()));
        vh::RecordImage records;
        for (std::size_t k = 0; k < full.size(); ++k)
            records.write(static_cast<long>(k) + 1, vh::ConfigRecord{0, 0, vh::recordPath(full[k])}.encode());
        QVERIFY(vh::writeFileAtomically(cfg, records.bytes()));
        QVERIFY(vh::writeFileAtomically(vh::fullNamesPath(cfg), original));
    }
    const vh::Configuration stored = vh::readConfiguration(cfg);

    Started s(folder);
    QVERIFY(s.ok);
    const auto& shown = s.platform.messages.shown;
    if (!shown.empty()) {
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].text, qs(stored.lastFile) + "\n" + vh::kInvalidLoanFileMessage);
    }
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(s.window()->frameGeometry().topLeft()));
    const vh::Configuration now = vh::readConfiguration(cfg);
    QStringList expected;
    for (const std::string& entry : now.recent)
        if (!entry.empty()) expected << qs(entry).replace('&', "&&");
    QCOMPARE(recentCaptions(*s.window()), expected);

    const std::set<std::string> programFiles = names(folder.path());
    exitLeavingNothingBehind(s, folder, programFiles);
    QVERIFY(vh::readConfiguration(cfg).recent == now.recent);
}

VH_QT_TEST(DamagedFilesTest)
#include "damaged_files_test.moc"
