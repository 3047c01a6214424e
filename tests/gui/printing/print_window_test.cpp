// The print window opened from the main window and driven as a user drives it; what it prints
// is read from the scripted printer's recorded lines.

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "core/common/numeric_text.h"
#include "gui/charts/chart.h"
#include "gui/charts/chart_window.h"
#include "gui/charts/sum_chart.h"
#include "gui/printing/print_window.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/placement_check.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"
#include "tests/support/disk_full.h"

using vh::test::UiHarness;
using vh::ui::frmPrint;

namespace {

// Looks the print window up as a child of the main window. findChild gives null when none is open,
// which the tests use to check its absence and, with QTRY_VERIFY, its closing.
frmPrint* printWindow(UiHarness& h) { return h.window->findChild<frmPrint*>("frmPrint"); }

// Opens the window through the Ctrl+P shortcut, as a user would; null comes back when the shortcut
// opened nothing, as happens with no loan loaded.
frmPrint* openPrintWindow(UiHarness& h) {
    QTest::keyClick(h.window.get(), Qt::Key_P, Qt::ControlModifier);
    return printWindow(h);
}

QComboBox* list(frmPrint* w, const char* name) { return w->findChild<QComboBox*>(name); }

// Selecting all first makes the typed keys replace the list's text instead of adding to it. The
// combo must be editable, since its lineEdit is used.
void typeInto(QComboBox* box, const QString& text) {
    box->lineEdit()->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

void click(frmPrint* w, const char* name) { QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton); }

QStringList items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// Counts the recorded lines that begin with the given prefix; the tests' prefixes keep the
// report's exact double spaces.
std::size_t linesStartingWith(const vh::RecordingReportPrinter& p, const std::string& start) {
    return p.linesStartingWith(start).size();
}

// Reads the currency text at a character column of a printed line. Text that does not parse falls
// back to a default-constructed Currency instead of failing.
double amountAt(const vh::PrintedLine& line, int column) {
    return vh::parseCurrency(line.at(column)).value_or(vh::Currency{}).toDouble();
}

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnlyWithALoanAndOnce();
    void loadFillsTheListsFromTheLoan();
    void biweeklyStatementCaption();
    void januaryStatementOfALoanStartingInJanuaryPrintsNothing_data();
    void januaryStatementOfALoanStartingInJanuaryPrintsNothing();
    void statementsOfTheFirstYearFromTheFirstPaymentOn_data();
    void statementsOfTheFirstYearFromTheFirstPaymentOn();
    void previewOfAStatementWithoutPaymentsSaysWhy();
    void listsTakeBackWhatIsNoNumber();
    void aTypedEditIsAppliedBeforePrinting_data();
    void aTypedEditIsAppliedBeforePrinting();
    void aPendingUpdateThatFailsPrintsNothing();
    void cancelledDialogPrintsNothingAndCloses();
    void compactScheduleIsPrintedAndTheWindowCloses();
    void aFailingPrinterEndsTheCommandQuietly();
    void previewShowsTheReportAndKeepsTheWindow();
    void printerSetupShowsTheDialog();
    void chartPrintButtonPrintsTheChartWithoutTheWindow_data();
    void chartPrintButtonPrintsTheChartWithoutTheWindow();
    void chartOptionOpensTheChartToPrintIt();
    void biweeklyLoansWindowIsLaidOut();
};

// Without a loan, neither Ctrl+P nor the Print menu opens the window. Once a loan exists, a second
// MPrint must not create another window.
void PrintWindowTest::opensOnlyWithALoanAndOnce() {
    UiHarness h;
    QVERIFY(!openPrintWindow(h));
    h.window->action("MPrint")->trigger();
    QVERIFY(!printWindow(h));

    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("Print"));
    QVERIFY(w->isVisible());
    QVERIFY(w->findChild<QRadioButton*>("optPrintMonth")->isChecked());
    h.window->action("MPrint")->trigger();
    QCOMPARE(h.window->findChildren<frmPrint*>().size(), 1);
    QCOMPARE(vh::test::placementFault(*h.window, *w, 500), QString());

    click(w, "cmdPrintCancel");
    // Cancel closes the window without showing the printer dialog. QTRY_VERIFY polls while
    // processing events, so a removal that happens after this click returns still passes.
    QTRY_VERIFY(!printWindow(h));
    QCOMPARE(h.platform.printer.dialogsShown, 0);

    // File > New closes the loan, and the print window with it.
    h.window->action("MPrint")->trigger();
    QVERIFY(printWindow(h));
    h.platform.messages.answers.push_back(vh::ui::Answer::No);  // not saved
    h.window->action("MNew")->trigger();
    QVERIFY(!h.window->loanLoaded());
    QTRY_VERIFY(!printWindow(h));
}

// A 30-year loan from 01/15/2004 has payments from 02/15/2004 to 01/15/2034. Both calendar-year
// lists therefore span 31 years, 2004 to 2034, while the financial-year list has 30 entries.
void PrintWindowTest::loadFillsTheListsFromTheLoan() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    QStringList months;
    for (int m = 1; m <= 12; ++m) months << QString::number(m);
    QCOMPARE(items(list(w, "comboMonth")), months);
    QCOMPARE(list(w, "comboMonth")->currentText(), QString("1"));
    for (const char* name : {"ComboMYear", "comboCYear"}) {
        QCOMPARE(list(w, name)->count(), 31);
        QCOMPARE(list(w, name)->itemText(0), QString("2004"));
        QCOMPARE(list(w, name)->itemText(30), QString("2034"));
        QCOMPARE(list(w, name)->currentText(), QString("2004"));
    }
    QCOMPARE(list(w, "comboAYear")->count(), 30);
    QCOMPARE(list(w, "comboAYear")->currentText(), QString("1"));
    QCOMPARE(items(list(w, "Combo1")), (QStringList{"Default", "Compact"}));
    QCOMPARE(list(w, "Combo1")->currentText(), QString("Default"));
}

void PrintWindowTest::biweeklyStatementCaption() {
    UiHarness h;
    h.newLoan("150000", "5.5", "15", "01/15/2004", "Biweekly");
    frmPrint* w = openPrintWindow(h);
    QCOMPARE(w->findChild<QRadioButton*>("optPrintMonth")->text(), QString("Print Biweekly Statement"));
    // A 15-year loan gives 15 financial years to choose from.
    QCOMPARE(list(w, "comboAYear")->count(), 15);
}

// The month is typed as given, and monthShown is what the list shows afterwards: 13 and 2.5 both
// end up as 1. January 2004 holds no payment because the first falls on 02/15/2004. By contrast,
// 13 typed with 2005 becomes January 2005, which does hold one.
void PrintWindowTest::januaryStatementOfALoanStartingInJanuaryPrintsNothing_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("monthShown");
    QTest::newRow("January 2004") << "1" << "2004" << false << "1";
    QTest::newRow("13 is January") << "13" << "2004" << false << "1";
    QTest::newRow("2.5 is January") << "2.5" << "2004" << false << "1";
    QTest::newRow("February 2004") << "2" << "2004" << true << "2";
    QTest::newRow("13 in 2005 is January 2005") << "13" << "2005" << true << "1";
}

void PrintWindowTest::januaryStatementOfALoanStartingInJanuaryPrintsNothing() {
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(bool, printed);
    QFETCH(QString, monthShown);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    typeInto(list(w, "comboMonth"), month);
    typeInto(list(w, "ComboMYear"), year);
    click(w, "cmdPrint1");
    QCOMPARE(list(w, "comboMonth")->currentText(), monthShown);
    // When nothing is printed, the print dialog is never shown and the window stays open for
    // another choice.
    if (!printed) {
        QCOMPARE(h.platform.printer.dialogsShown, 0);
        QVERIFY(w->isVisible());
        // Nothing printed is told, with the reason.
        QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
        QCOMPARE(h.platform.messages.shown[0].kind, QString("message"));
        QCOMPARE(h.platform.messages.shown[0].title, QString("Vardenholt 2004"));
        QCOMPARE(h.platform.messages.shown[0].text,
                 QString("Nothing was printed: the statement of 1/2004 holds no payment of this loan, whose first "
                         "payment falls on 02/15/2004."));
        return;
    }
    QVERIFY(h.platform.messages.shown.empty());
    QCOMPARE(h.platform.printer.dialogsShown, 1);
    QCOMPARE(h.platform.printer.documentsEnded, 1);
    const auto& p = h.platform.printer.printed;
    // The title writes the month unpadded while the payment row's date pads it: '2/2004' in the
    // title and '02/15/2004' on the row. The double spaces are part of the expected text.
    const std::string title = "Vardenholt 2004,  Monthly Statement:  " + monthShown.toStdString() + "/" + year.toStdString();
    QCOMPARE(linesStartingWith(p, title), std::size_t(1));
    QCOMPARE(linesStartingWith(p, monthShown.rightJustified(2, '0').toStdString() + "/15/" + year.toStdString()),
             std::size_t(1));
    QCOMPARE(linesStartingWith(p, "Calendar Year  " + year.toStdString() + "  Year to Date:"), std::size_t(1));
    // A completed print closes the window.
    QTRY_VERIFY(!printWindow(h));
}

void PrintWindowTest::statementsOfTheFirstYearFromTheFirstPaymentOn_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("firstRow");  // of the statement; empty when nothing is printed
    // The first calendar year is that of the first payment: 2005 for a loan from 12/15/2004.
    QTest::newRow("January of the first payment") << "12/15/2004" << "Fixed Rate" << "1" << "01/15/2005";
    QTest::newRow("June of the first year") << "12/15/2004" << "Fixed Rate" << "6" << "06/15/2005";
    // Biweekly payments come fourteen days apart, so a loan from 01/15/2004 has its first row on
    // 01/29/2004.
    QTest::newRow("biweekly's first month") << "01/15/2004" << "Biweekly" << "1" << "01/29/2004";
    // A monthly loan from 01/31/2004 first pays on 02/29/2004, since 2004 is a leap year. Its
    // January statement is therefore empty, and only February's prints.
    QTest::newRow("before the first payment") << "01/31/2004" << "Fixed Rate" << "1" << "";
    QTest::newRow("month of the first payment") << "01/31/2004" << "Fixed Rate" << "2" << "02/29/2004";
}

void PrintWindowTest::statementsOfTheFirstYearFromTheFirstPaymentOn() {
    QFETCH(QString, start);
    QFETCH(QString, type);
    QFETCH(QString, month);
    QFETCH(QString, firstRow);
    UiHarness h;
    h.newLoan("100000", "6", "30", start, type);
    frmPrint* w = openPrintWindow(h);
    // The year list opens on the first calendar year.
    const QString year = list(w, "ComboMYear")->currentText();
    typeInto(list(w, "comboMonth"), month);
    click(w, "cmdPrint1");
    // An empty expected row means nothing is printed: no dialog, one message, and the window
    // remains open.
    if (firstRow.isEmpty()) {
        QCOMPARE(h.platform.printer.dialogsShown, 0);
        QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
        QVERIFY(w->isVisible());
        return;
    }
    QCOMPARE(h.platform.printer.dialogsShown, 1);
    const auto& p = h.platform.printer.printed;
    QCOMPARE(linesStartingWith(p, firstRow.toStdString()), std::size_t(1));
    QCOMPARE(linesStartingWith(p, "Calendar Year  " + year.toStdString() + "  Year to Date:"), std::size_t(1));
    QTRY_VERIFY(!printWindow(h));
}

void PrintWindowTest::previewOfAStatementWithoutPaymentsSaysWhy() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    // As the window opens: January of the first year, which holds no payment.
    click(w, "cmdPrintPreview");
    // No preview is shown; the single message gives the missing payment as the reason, and the
    // window stays open.
    QCOMPARE(h.platform.printer.previewsShown, 0);
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    QVERIFY(h.platform.messages.shown[0].text.contains("holds no payment of this loan"));
    QVERIFY(w->isVisible());
}

void PrintWindowTest::listsTakeBackWhatIsNoNumber() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    QComboBox* month = list(w, "comboMonth");
    // Text that is no number is cut back: '1a' keeps '1', 'x' leaves the list empty and '12-'
    // keeps '12'.
    typeInto(month, "1a");
    QCOMPARE(month->currentText(), QString("1"));
    typeInto(month, "x");
    QCOMPARE(month->currentText(), QString(""));
    typeInto(list(w, "comboAYear"), "12-");
    QCOMPARE(list(w, "comboAYear")->currentText(), QString("12"));
}

void PrintWindowTest::aTypedEditIsAppliedBeforePrinting_data() {
    QTest::addColumn<bool>("preview");
    QTest::newRow("Print") << false;
    QTest::newRow("Preview") << true;
}

// Runs for both Print and Preview, since each must apply an edit still pending in the year table
// before reading the loan.
void PrintWindowTest::aTypedEditIsAppliedBeforePrinting() {
    QFETCH(bool, preview);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    // Back in the year table an extra payment is typed, no Enter, and the print window used.
    h.type("MEP(4)", "5000");
    // Typed without Enter, the extra payment is only pending, so the report would miss it unless
    // printing applies it first.
    QVERIFY(h.table()->updatePending());
    w->findChild<QRadioButton*>("optPrintFinancial")->click();
    click(w, preview ? "cmdPrintPreview" : "cmdPrint1");
    const auto& p = preview ? h.platform.printer.previewed : h.platform.printer.printed;
    // The row holds the payment and its balance counts it; so do the loan's totals.
    const auto& lines = p.lines;
    // The extra payment's row is found by its amount at character column 100.
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const vh::PrintedLine& l) { return l.at(100) == "$5,000.00"; });
    // The row must not be the first line, since its predecessor's balance is read next.
    QVERIFY(row != lines.end() && row != lines.begin());
    // The row's balance at column 115 must equal the previous balance less the amount at column 83
    // and the 5000 extra. This shows the edit reached the schedule and not just the text box.
    QCOMPARE(amountAt(*row, 115), amountAt(row[-1], 115) - amountAt(*row, 83) - 5000);
    QCOMPARE(linesStartingWith(p, "Early Principal Payment:  $5,000.00"), std::size_t(1));
    QCOMPARE(linesStartingWith(p, "Interest Saved From Early Principal Payment:"), std::size_t(1));
    // Printing applied the edit, so nothing is left pending and no message was shown.
    QVERIFY(!h.table()->updatePending());
    QVERIFY(h.platform.messages.shown.empty());
}

void PrintWindowTest::aPendingUpdateThatFailsPrintsNothing() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    h.type("MEP(4)", "5000");
    w->findChild<QRadioButton*>("optPrintFinancial")->click();
    {
        // The DiskFull guard lasts only for this block. Only the first Print meets the failure,
        // and the second one, after the block, has room.
        const vh::test::DiskFull full(4000);
        click(w, "cmdPrint1");
    }
    QCOMPARE(h.platform.printer.dialogsShown, 0);
    QVERIFY(h.platform.printer.printed.lines.empty());
    QCOMPARE(h.platform.messages.shown.size(), std::size_t(1));
    const vh::ui::RecordedMessage told = h.platform.messages.shown[0];
    QCOMPARE(told.kind, QString("warning"));
    QVERIFY2(told.text.startsWith("The loan cannot be printed: the changes could not be applied"), qPrintable(told.text));
    // A failed apply keeps the edit pending and the window open, so the user can retry with the
    // same choice.
    QVERIFY(h.table()->updatePending());
    QVERIFY(w->isVisible());
    // With room again the same Print goes through with the edit.
    click(w, "cmdPrint1");
    QCOMPARE(linesStartingWith(h.platform.printer.printed, "Early Principal Payment:  $5,000.00"), std::size_t(1));
}

void PrintWindowTest::cancelledDialogPrintsNothingAndCloses() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    auto* option = w->findChild<QRadioButton*>("optPrintFinancial");
    option->click();
    option->setFocus();
    // The scripted printer will refuse its dialog, as a user cancelling it would.
    h.platform.printer.acceptDialog = false;
    // Enter on an option is Print.
    QTest::keyClick(option, Qt::Key_Return);
    // The dialog was shown once but refused: no lines are printed and no document is ended, yet
    // the window still closes.
    QCOMPARE(h.platform.printer.dialogsShown, 1);
    QVERIFY(h.platform.printer.printed.lines.empty());
    QCOMPARE(h.platform.printer.documentsEnded, 0);
    QTRY_VERIFY(!printWindow(h));
}

void PrintWindowTest::compactScheduleIsPrintedAndTheWindowCloses() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    w->findChild<QRadioButton*>("optPrintFinancial")->click();
    list(w, "Combo1")->setCurrentText("Compact");
    click(w, "cmdPrint1");
    QCOMPARE(h.platform.printer.documentsEnded, 1);
    const auto& p = h.platform.printer.printed;
    // The compact schedule of a 30-year loan fills eight pages, with a 'page ' line on each page
    // after the first.
    QCOMPARE(p.pages(), 8);
    QCOMPARE(linesStartingWith(p, "page "), std::size_t(7));  // none on page 1
    QCOMPARE(linesStartingWith(p, "Year 30  Total:"), std::size_t(1));
    // No override cursor may be left once printing ends.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTRY_VERIFY(!printWindow(h));
}

void PrintWindowTest::aFailingPrinterEndsTheCommandQuietly() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    w->findChild<QRadioButton*>("optPrintCalendar")->click();
    // The scripted printer fails after 40 lines, partway through the calendar report.
    h.platform.printer.failAfterLines = 40;
    click(w, "cmdPrint1");
    const auto& p = h.platform.printer.printed;
    // Printing stopped early, leaving fewer than 60 lines and no 'Entire Loan' line. Yet the
    // document was still ended once, no message was shown, and the cursor is restored.
    QVERIFY(p.lines.size() < 60);
    QCOMPARE(linesStartingWith(p, "Entire Loan"), std::size_t(0));
    QCOMPARE(h.platform.printer.documentsEnded, 1);  // what was printed is sent
    QVERIFY(h.platform.messages.shown.empty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QTRY_VERIFY(!printWindow(h));
}

void PrintWindowTest::previewShowsTheReportAndKeepsTheWindow() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    w->findChild<QRadioButton*>("optPrintAFinancial")->click();
    typeInto(list(w, "comboAYear"), "3");
    click(w, "cmdPrintPreview");
    // Preview shows the chosen year 3 without any print dialog. It records its lines apart from
    // the printed ones and keeps the window open.
    QCOMPARE(h.platform.printer.previewsShown, 1);
    QCOMPARE(h.platform.printer.dialogsShown, 0);
    QCOMPARE(linesStartingWith(h.platform.printer.previewed, "Year 3  Total:"), std::size_t(1));
    QVERIFY(h.platform.printer.printed.lines.empty());
    QVERIFY(w->isVisible());
}

void PrintWindowTest::printerSetupShowsTheDialog() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    click(w, "cmdPrintSetUp");
    QCOMPARE(h.platform.printer.setupShown, 1);
    // Setup from the print window sets letter paper. Clearing the flag before the menu's setup
    // makes any change by that setup visible.
    QVERIFY(h.platform.printer.letterPaper);
    QVERIFY(w->isVisible());
    // The main window's Printer Setup leaves the paper alone.
    h.platform.printer.letterPaper = false;
    h.window->action("MPrintSetup")->trigger();
    QCOMPARE(h.platform.printer.setupShown, 2);
    QVERIFY(!h.platform.printer.letterPaper);
}

// Each row names the main-window action that opens a chart, the chart window's object name, and
// the name of its print-head text box.
void PrintWindowTest::chartPrintButtonPrintsTheChartWithoutTheWindow_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("head");
    QTest::newRow("loan chart") << "Loanchart" << "Chart" << "txtChartPrintHead";
    QTest::newRow("summary chart") << "SumChart1" << "SumChart" << "txtSumChartPrintHead";
}

void PrintWindowTest::chartPrintButtonPrintsTheChartWithoutTheWindow() {
    QFETCH(QString, command);
    QFETCH(QString, chart);
    QFETCH(QString, head);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action(command)->trigger();
    auto* window = h.find<vh::ui::ChartWindow>(chart);
    QVERIFY(window);
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    QCOMPARE(h.platform.printer.dialogsShown, 1);
    QCOMPARE(h.platform.printer.documentsEnded, 1);
    QCOMPARE(h.platform.printer.images.size(), std::size_t(1));
    // Exactly one image was printed, the same size as the chart window itself.
    QCOMPARE(h.platform.printer.images[0].size(), window->size());
    // The window is as it was: buttons back, the print texts hidden, the head's text set.
    QVERIFY(window->printButton()->isVisible());
    QVERIFY(window->closeButton()->isVisible());
    QVERIFY(!window->printHead()->isVisible());
    QVERIFY(!window->printTail()->isVisible());
    // left(17) takes exactly the length of 'Vardenholt 2004: ', so only the head's fixed start is
    // compared.
    QCOMPARE(window->findChild<QPlainTextEdit*>(head)->toPlainText().left(17), QString("Vardenholt 2004: "));
    QVERIFY(window->printTail()->toPlainText().startsWith("Loan Description:  \nAmount of Loan:  100000"));
    // Printing from the chart window itself must not leave a print window open.
    QTRY_VERIFY(h.window->findChildren<frmPrint*>().isEmpty());

    // A cancelled dialog prints nothing.
    h.platform.printer.acceptDialog = false;
    QTest::mouseClick(window->printButton(), Qt::LeftButton);
    // After the refused dialog, no image is recorded.
    QVERIFY(h.platform.printer.images.empty());
}

void PrintWindowTest::chartOptionOpensTheChartToPrintIt() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    frmPrint* w = openPrintWindow(h);
    w->findChild<QRadioButton*>("optPrintLoanSummaryChart")->click();
    // The summary chart option opens the SumChart window and prints its picture, and then the
    // print window closes.
    click(w, "cmdPrint1");
    QVERIFY(h.find<vh::ui::SumChart>("SumChart"));
    QCOMPARE(h.platform.printer.images.size(), std::size_t(1));
    QTRY_VERIFY(!printWindow(h));
}

void PrintWindowTest::biweeklyLoansWindowIsLaidOut() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004", "Biweekly");
    frmPrint* w = openPrintWindow(h);
    QVERIFY(w);
    // Biweekly captions are checked for clipping as well as for layout faults.
    QCOMPARE(vh::test::clippedCaptions(w), QStringList());
    QCOMPARE(vh::test::layoutFaults(w), QStringList());
}

VH_QT_TEST(PrintWindowTest)

// Pictures of the print window and of a chart as printed, for scripts/screenshots.sh.
class PrintingPictures : public QObject {
    Q_OBJECT
private slots:
    void printWindow();
};

void PrintingPictures::printWindow() {
    // The pictures go to the directory given by VARDENHOLT_SCREENSHOTS.
    const QString dir = qEnvironmentVariable("VARDENHOLT_SCREENSHOTS");
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004", "Biweekly");
    frmPrint* w = openPrintWindow(h);
    QVERIFY(w);
    w->grab().save(dir + "/print_window.png");
    // The loan chart as printed, taken from a chart window that printing opened.
    w->findChild<QRadioButton*>("optPrintLoanChart")->click();
    click(w, "cmdPrint1");
    QCOMPARE(h.platform.printer.images.size(), std::size_t(1));
    h.platform.printer.images[0].save(dir + "/printed_loan_chart.png");
}

VH_QT_PICTURES(PrintingPictures)
#include "print_window_test.moc"
