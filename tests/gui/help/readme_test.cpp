// frmReadme: opened by the Help menu and the About window's More Info, one instance, below the
// main window's centre; the title line with the program file's date or the design text; the
// read-me document in full; the fixed width and the text that follows the height.

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include "gui/help/readme_window.h"
#include "tests/gui/help/help_windows.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"
#include "tests/support/test_paths.h"

using vh::test::openWindows;
using vh::test::UiHarness;
using vh::ui::frmReadme;

namespace {

// These helpers find the title line and the document view by object name.
QString title(const frmReadme& w) { return w.findChild<QLineEdit*>("ReadmeTitle")->text(); }
QPlainTextEdit* text1(const frmReadme& w) { return w.findChild<QPlainTextEdit*>("Text1"); }

// A file whose last change was on the given day.
QString fileOf(const QTemporaryDir& dir, QDate day) {
    // The name is fixed, so calls made with the same directory reuse one path. The time is set
    // after opening the file for writing. Noon keeps the stored day the same even if the time
    // shifts by a few hours. A failure only warns, and the later QCOMPARE shows the wrong title.
    const QString path = dir.filePath("vardenholt");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.setFileTime(QDateTime(day, QTime(12, 0)), QFileDevice::FileModificationTime))
        qWarning("the program file's date could not be set");
    return path;
}

}  // namespace

// The constructor takes the program file's path, so tests can make up the date, make it missing,
// or use the real program.
class ReadmeTest : public QObject {
    Q_OBJECT
private slots:
    void menuOpensOneWindowBelowTheMainWindowsCentre();
    void titleLineWithTheProgramFilesDate_data();
    void titleLineWithTheProgramFilesDate();
    void titleLineOfTheRunningProgram();
    void designTextWhenTheDateCannotBeRead();
    void theDocumentInFullWithItsSections();
    void widthStaysAndTheTextFollowsTheHeight();
    void everyLineFitsTheWindow();
};

// The second trigger runs after the main window is active again. It must bring the same window
// forward, and the list comparison shows that no second copy was made.
void ReadmeTest::menuOpensOneWindowBelowTheMainWindowsCentre() {
    UiHarness h;
    h.window->action("Readme")->trigger();
    const auto found = openWindows<frmReadme>();
    QCOMPARE(found.size(), 1);
    frmReadme* w = found.front();
    QCOMPARE(w->windowTitle(), QString("Vardenholt 2004"));
    QCOMPARE(vh::test::placementFault(*h.window, *w, 500), QString());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    h.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window.get()));
    h.window->action("Readme")->trigger();
    QCOMPARE(openWindows<frmReadme>(), QList<frmReadme*>({w}));
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// A one-digit day appears as "5", not "05", and the month is spelled out in full.
void ReadmeTest::titleLineWithTheProgramFilesDate_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("line");
    QTest::newRow("one-digit day") << QDate(2004, 6, 5) << "Vardenholt 2004, Version 8.00, (June 5, 2004)";
    QTest::newRow("September") << QDate(2026, 9, 30) << "Vardenholt 2004, Version 8.00, (September 30, 2026)";
}

void ReadmeTest::titleLineWithTheProgramFilesDate() {
    QFETCH(QDate, day);
    QFETCH(QString, line);
    QTemporaryDir dir;
    frmReadme w(fileOf(dir, day));
    QCOMPARE(title(w), line);
    // The alignment also carries vertical flags, so only the horizontal-centre bit is masked out
    // and checked.
    QCOMPARE(w.findChild<QLineEdit*>("ReadmeTitle")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QVERIFY(w.findChild<QLineEdit*>("ReadmeTitle")->isReadOnly());
}

void ReadmeTest::titleLineOfTheRunningProgram() {
    UiHarness h;
    h.window->action("Readme")->trigger();
    // The expected date is built with the C locale and the format "MMMM d, yyyy", so month names
    // stay English whatever the system locale. A file changed on June 5, 2004 gives "June 5,
    // 2004".
    const QDate built = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    QCOMPARE(title(*openWindows<frmReadme>().front()),
             "Vardenholt 2004, Version 8.00, (" + QLocale::c().toString(built, "MMMM d, yyyy") + ")");
}

void ReadmeTest::designTextWhenTheDateCannotBeRead() {
    QTemporaryDir dir;
    // A path that does not exist and an empty path must both fall back to the same design text.
    for (const QString& missing : {dir.filePath("gone"), QString()}) {
        frmReadme w(missing);
        QCOMPARE(title(w), QString("Name, Version, Date"));
    }
}

void ReadmeTest::theDocumentInFullWithItsSections() {
    frmReadme w(QString{});
    QFile source(QString::fromStdString(vh::test::sourceFile("docs/readme.txt")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString text = text1(w)->toPlainText();
    QCOMPARE(text, QString::fromUtf8(source.readAll()));
    // Each heading must stand on a line of its own and come after the one before it. Because the
    // check is found > at, a missing heading (-1) fails, and so does one placed out of order.
    qsizetype at = 0;
    for (const char* heading : {"1. INTRODUCTION", "2. MAJOR FEATURES", "3. REQUIREMENTS",
                                "4. INSTALLING AND UNINSTALLING", "5. CHANGES BETWEEN VERSIONS",
                                "6. FREQUENTLY ASKED QUESTIONS", "7. DISCLAIMER"}) {
        const qsizetype found = text.indexOf(QString("\n") + heading + "\n");
        QVERIFY2(found > at, heading);
        at = found;
    }
    QVERIFY(text.contains("This program is distributed 'as is', without any warranty of any kind."));
    QVERIFY(text1(w)->isReadOnly());
    QVERIFY(text1(w)->font().fixedPitch());
    QCOMPARE(text1(w)->font().pixelSize(), 16);  // 12 points
    QCOMPARE(text1(w)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Two sizes are tried, one larger and one smaller. The width returns to the fixed value, while the
// height is taken as asked and the text view grows or shrinks with it.
void ReadmeTest::widthStaysAndTheTextFollowsTheHeight() {
    frmReadme w(QString{});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int width = vh::ui::twips(11880);
    QCOMPARE(w.width(), width);
    for (const QSize asked : {QSize(1000, 600), QSize(500, 300)}) {
        w.resize(asked);
        QCOMPARE(w.width(), width);
        QCOMPARE(w.height(), asked.height());
        // 1080 twips less with the title bar counted: the title line above, a margin below.
        QCOMPARE(text1(w)->height(), asked.height() - 42);
        QCOMPARE(text1(w)->geometry().bottom(), asked.height() - 1 - 8);
    }
}

void ReadmeTest::everyLineFitsTheWindow() {
    frmReadme w(QString{});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The document is written to the window's width: no line breaks in two.
    QTextDocument* document = text1(w)->document();
    // Blocks are laid out only when they are needed, so blockBoundingRect forces each one to be
    // laid out before its line count is read. A count above 1 means the line wrapped.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        document->documentLayout()->blockBoundingRect(b);  // laid out now, not when scrolled to
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
    }
}

VH_QT_TEST(ReadmeTest)
#include "readme_test.moc"
