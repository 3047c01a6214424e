/*
 * Qt Test cases for the main window's frame: its caption and fixed 800 by 600 size, the menu
 * captions and shortcuts, the toolbar's order and tips, and the status bar's date and time. They
 * also cover the disclaimer and printer commands and that no caption is clipped. Each case builds
 * its own UiHarness and finds actions by object name. Messages and printer setups are recorded by
 * the harness's scripted platform, so the checks count them there.
 */
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;

class MainWindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void captionAndFixedSize();
    void menusCarryTheirShortcuts_data();
    void menusCarryTheirShortcuts();
    void toolbarButtonsHaveTheirTips();
    void statusPanelsShowTimeAndDate();
    void datePanelWritesTodayIntoTheStartDate();
    void disclaimerAndPrinterSetup();
    void withoutALoanNoCommandAsksAnything();
    void noCaptionIsCutOff_data();
    void noCaptionIsCutOff();
};

// Neither a resize nor a maximize changes the size; QTRY_VERIFY polls because the window's state
// changes only after the call returns.
void MainWindowFrameTest::captionAndFixedSize() {
    UiHarness h;
    QCOMPARE(h.window->windowTitle(), QString("Vardenholt 2004"));
    QCOMPARE(h.window->size(), QSize(800, 600));
    h.window->resize(1000, 700);
    QCOMPARE(h.window->size(), QSize(800, 600));
    h.window->showMaximized();
    QTRY_VERIFY(!(h.window->windowState() & Qt::WindowMaximized));
    QCOMPARE(h.window->size(), QSize(800, 600));
}

// One row per menu item: the object name, the caption with & before the mnemonic letter, and the
// shortcut in Qt's text form, empty where an item has none.
void MainWindowFrameTest::menusCarryTheirShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("MNew") << "MNew" << "&New" << "";
    QTest::newRow("MOpen") << "MOpen" << "&Open" << "Ctrl+O";
    QTest::newRow("MSave") << "MSave" << "&Save" << "Ctrl+S";
    QTest::newRow("MSaveAS") << "MSaveAS" << "Save &As" << "Ctrl+A";
    QTest::newRow("MPrint") << "MPrint" << "&Print" << "Ctrl+P";
    QTest::newRow("MNewLoan") << "MNewLoan" << "Ne&w Loan Calculation" << "Ctrl+N";
    QTest::newRow("MLoanCal") << "MLoanCal" << "Calculato&rs" << "Ctrl+L";
    QTest::newRow("CML") << "CML" << "Loan Pre&qualifier" << "Ctrl+Q";
    QTest::newRow("MBestLoan") << "MBestLoan" << "&Best Loan Selector or Refinancing" << "Ctrl+B";
    QTest::newRow("MBuyRent") << "MBuyRent" << "Buying vs. &Renting" << "Ctrl+R";
    QTest::newRow("MThisYear") << "MThisYear" << "&This-Year" << "";
    QTest::newRow("MInstruction") << "MInstruction" << "&Instruction" << "F1";
    QTest::newRow("MExit") << "MExit" << "E&xit" << "";
}

void MainWindowFrameTest::menusCarryTheirShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    UiHarness h;
    QAction* a = h.window->action(name);
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut().toString(), shortcut);
}

// The object names of the toolbar's actions, separators skipped, must come in exactly this order;
// they are not the names of the matching menu items.
void MainWindowFrameTest::toolbarButtonsHaveTheirTips() {
    UiHarness h;
    auto* toolbar = h.find<QToolBar>("Toolbar1");
    QStringList keys;
    for (QAction* a : toolbar->actions())
        if (!a->isSeparator()) keys << a->objectName();
    QCOMPARE(keys, QStringList({"New", "Open", "Save", "SaveAs", "Print", "SetUp", "NewLoan", "Calculator", "MaxLoan",
                                "BestLoan", "Rent", "ThisYear", "Chart", "SumChart", "About", "Disclaimer", "Help"}));
    QCOMPARE(h.window->action("MaxLoan")->toolTip(), QString("Loan Prequalifier - Estimate Loan You May Qualify"));
    QCOMPARE(h.window->action("ThisYear")->toolTip(), QString("This Financial Year's Amortization Table"));
}

// The harness clock's date appears as MM/dd/yyyy and its time in 12-hour form without a leading
// zero.
void MainWindowFrameTest::statusPanelsShowTimeAndDate() {
    UiHarness h;
    QCOMPARE(h.find<QLabel>("Date")->text(), QString("06/20/2006"));
    QCOMPARE(h.find<QLabel>("Time")->text(), QString("9:30 AM"));
}

// Clicking the date panel writes today into the start date field even while a calculated loan
// holds the panel.
void MainWindowFrameTest::datePanelWritesTodayIntoTheStartDate() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.find<QLabel>("Date"), Qt::LeftButton);
    QCOMPARE(h.field("d")->text(), QString("06/20/2006"));
    // The loan's own start date is not changed.
    QCOMPARE(h.state.session.startDate(), *vh::serialFromCivil({2004, 1, 15}));
}

// The menu item and the toolbar button each show the disclaimer once, titled with the window
// caption; both printer setup commands reach the scripted printer, which counts 2.
void MainWindowFrameTest::disclaimerAndPrinterSetup() {
    UiHarness h;
    h.window->action("MDisclaimer")->trigger();
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    QCOMPARE(h.platform.messages.shown[0].text,
             QString("This program is distributed 'as is', without any warranty of any kind."));
    QCOMPARE(h.platform.messages.shown[0].title, QString("Vardenholt 2004"));
    h.window->action("Disclaimer")->trigger();
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(2));
    h.window->action("MPrintSetup")->trigger();
    h.window->action("SetUp")->trigger();
    QCOMPARE(h.platform.printer.setupShown, 2);
}

// With no loan calculated, each listed file, calculator and chart command must neither show a
// message nor close the window. Exit is not in the list.
void MainWindowFrameTest::withoutALoanNoCommandAsksAnything() {
    UiHarness h;
    for (const char* name : {"MNew", "MOpen", "MSave", "MSaveAS", "MPrint", "MLoanCal", "CML", "MBestLoan", "MBuyRent",
                             "Loanchart", "SumChart1", "Chart"})
        h.window->action(name)->trigger();
    QVERIFY(h.platform.messages.shown.empty());
    QVERIFY(h.window->isVisible());
    // Recent-file items stay hidden while empty.
    for (int i = 1; i <= 8; ++i) QVERIFY(!h.window->action(QString("MRecentFile%1").arg(i))->isVisible());
}

// Four loan types times two year modes give eight rows, each named after its type and mode.
void MainWindowFrameTest::noCaptionIsCutOff_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("mode");
    for (const char* type : {"Fixed Rate", "Biweekly", "Adjustable Rate", "Reverse Mortgage"})
        for (const char* mode : {"Financial Year", "Calendar Year"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(type, mode))) << QString(type) << QString(mode);
}

// Every caption and figure of the main window and its year table whole, with the fonts this
// machine has, for each loan type and both year modes.
void MainWindowFrameTest::noCaptionIsCutOff() {
    QFETCH(QString, type);
    QFETCH(QString, mode);
    UiHarness h;
    // The window is checked before a loan exists and again with the year table open. Duplicates
    // are removed because a caption clipped in both states would be listed twice.
    QStringList faults = vh::test::clippedCaptions(h.window.get());
    h.newLoan("250000", "6.5", "30", "01/15/2004", type);
    h.table()->selectMode(mode);
    faults << vh::test::clippedCaptions(h.window.get());
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

VH_QT_TEST(MainWindowFrameTest)
#include "main_window_frame_test.moc"
