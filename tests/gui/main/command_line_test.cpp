/*
 * Checks how readCommandLine sorts a program's argument list into a run with files, a version
 * line, help text or an error. Each data row gives the arguments after the program path, the
 * expected kind, the text the output must begin with, and, for a run, the files expected.
 */
#include "gui/main/command_line.h"

#include <QtTest>

#include "tests/gui/support/qt_test_registry.h"

using vh::ui::CommandLine;
using vh::ui::readCommandLine;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void readsLikeALinuxProgram_data();
    void readsLikeALinuxProgram();
};

void CommandLineTest::readsLikeALinuxProgram_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    // The kinds go into the data table as int, so the column uses a plain built-in type rather
    // than the enum.
    const int run = int(CommandLine::Kind::Run);
    const int error = int(CommandLine::Kind::Error);
    QTest::newRow("nothing") << QStringList{} << run << QString() << QStringList{};
    QTest::newRow("a file") << QStringList{"/home/me/loan.vdh"} << run << QString() << QStringList{"/home/me/loan.vdh"};
    // Unquoted, a path with spaces arrives in words; start-up joins them again.
    QTest::newRow("words") << QStringList{"/home/me/my", "loan.vdh"} << run << QString()
                           << QStringList{"/home/me/my", "loan.vdh"};
    // The quotes remain part of the argument, unchanged.
    QTest::newRow("quoted") << QStringList{"\"/home/me/my loan.vdh\""} << run << QString()
                            << QStringList{"\"/home/me/my loan.vdh\""};
    // "--" ends the options, so "-odd.vdh" is taken as a file and not as an option.
    QTest::newRow("after --") << QStringList{"--", "-odd.vdh"} << run << QString() << QStringList{"-odd.vdh"};
    // Qt's own "-platform offscreen" is set aside, not reported as unknown, and only "loan.vdh"
    // remains.
    QTest::newRow("Qt's own") << QStringList{"-platform", "offscreen", "loan.vdh"} << run << QString()
                              << QStringList{"loan.vdh"};
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Kind::Version)
                             << QString("Vardenholt 2004 Version 8.00\n") << QStringList{};
    QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::Kind::Help) << QString("Usage: vardenholt [options] [file]")
                          << QStringList{};
    // An unknown option makes the whole line an error with no files, and the option is named
    // without its dashes.
    QTest::newRow("unknown") << QStringList{"--bogus", "loan.vdh"} << error << QString("Unknown option 'bogus'.")
                             << QStringList{};
}

void CommandLineTest::readsLikeALinuxProgram() {
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    // The program path comes first, as it does in a real argument list.
    const CommandLine line = readCommandLine(QStringList{"/usr/bin/vardenholt"} + arguments);
    QCOMPARE(int(line.kind), kind);
    if (kind == int(CommandLine::Kind::Run)) QCOMPARE(line.files, files);
    // Only the start is compared, so help text may continue past its usage line, and an empty
    // expected text matches any output.
    QVERIFY2(line.text.startsWith(text), qPrintable(line.text));
    if (kind == int(CommandLine::Kind::Help) || kind == int(CommandLine::Kind::Error)) {
        QVERIFY(line.text.contains("VARDENHOLT_HOME"));
        QVERIFY(line.text.contains("Usage: vardenholt [options] [file]"));
    }
}

VH_QT_TEST(CommandLineTest)
#include "command_line_test.moc"
