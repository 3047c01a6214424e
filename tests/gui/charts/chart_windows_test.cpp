// The loan chart and the summary chart opened from the main window, as a user opens them.

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "core/common/file_ops.h"
#include "core/common/numeric_text.h"
#include "core/formats/loan_records.h"
#include "gui/base/layout_units.h"
#include "gui/charts/chart.h"
#include "gui/charts/chart_window.h"
#include "gui/charts/graph.h"
#include "gui/charts/sum_chart.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::UiHarness;
using vh::ui::Chart;
using vh::ui::ChartWindow;
using vh::ui::SumChart;

namespace {

// A missing label yields "<no name>", so QCOMPARE reports a readable mismatch instead of
// dereferencing null.
QString labelText(QWidget* window, const char* name) {
    auto* l = window->findChild<QLabel*>(name);
    return l ? l->text() : QString("<no %1>").arg(name);
}

// Reads the WindowText palette role, which holds the caption colour. A missing widget gives an
// invalid QColor, and that never equals an expected colour.
QColor textColour(QWidget* window, const char* name) {
    auto* w = window->findChild<QWidget*>(name);
    return w ? w->palette().color(QPalette::WindowText) : QColor();
}

// Reads the Window palette role, which holds the fill colour of boxes and legend swatches.
QColor fillColour(QWidget* window, const char* name) {
    auto* w = window->findChild<QWidget*>(name);
    return w ? w->palette().color(QPalette::Window) : QColor();
}

// Wheel notches (positive: down) over a widget, passed on to its parents as the application
// does with a wheel the widget leaves unused.
void wheel(QWidget* over, int notches) {
    // One event per notch, each with an angle delta of ±120, the size of one standard notch; a
    // negative y delta scrolls down. The position is the widget's centre in local coordinates,
    // with the matching global point.
    const QPoint at = over->rect().center();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }
}

// Counts only MDI sub-windows whose widget is a ChartWindow, so the year table and any other open
// window are not counted.
int chartWindowsIn(UiHarness& h) {
    int n = 0;
    for (QMdiSubWindow* sub : h.window->mdiArea()->subWindowList())
        if (qobject_cast<ChartWindow*>(sub->widget())) ++n;
    return n;
}

}  // namespace

class ChartWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void loanChartOfAThirtyYearLoan();
    void menuAndToolbarOpenOneInstanceEach_data();
    void menuAndToolbarOpenOneInstanceEach();
    void summaryChartOfANewLoan();
    void reverseMortgageVariants();
    void xClosesTheWindow();
    void theAreaDoesNotScrollWhileAChartIsShown_data();
    void theAreaDoesNotScrollWhileAChartIsShown();
    void commandsThatUnloadTheCharts_data();
    void commandsThatUnloadTheCharts();
    void printButtonAsksForPrintingAndTheFullImageHoldsHeadAndTail();
    void hoverShowsThePaymentAndBothBalances();
    void noLoanNoChart();
    void damagedWorkingFileGivesFewerValues();
};

void ChartWindowsTest::loanChartOfAThirtyYearLoan() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    // Opens the table for year 0 so that MEP(0), the first payment's extra principal, can be
    // typed.
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    h.type("MEP(0)", "1000");
    h.window->action("Loanchart")->trigger();
    auto* chart = h.find<Chart>("Chart");
    QVERIFY(chart);
    QCOMPARE(chart->windowTitle(), QString("Mortgage Chart"));
    QCOMPARE(labelText(chart, "Text1"), QString("Remaining Principal"));
    QCOMPARE(labelText(chart, "Text2"), QString("Payment Number"));
    QCOMPARE(labelText(chart, "Text3"), QString("Without Any Early Payment"));
    QCOMPARE(labelText(chart, "Text4"), QString("Actural Remaining Principal"));
    QCOMPARE(textColour(chart, "Text1"), QColor(0, 128, 0));
    QCOMPARE(textColour(chart, "Text2"), QColor(0, 0, 255));
    QCOMPARE(textColour(chart, "Text3"), QColor(255, 0, 0));
    QCOMPARE(fillColour(chart, "Text5"), QColor(255, 0, 0));
    QCOMPARE(fillColour(chart, "Text6"), QColor(0, 128, 0));
    QVERIFY(chart->findChild<QFrame*>("Picture1")->isVisible());
    QCOMPARE(chart->findChild<QPushButton*>("cmdPrintLoanChart")->text(), QString("Print Loan Chart"));
    QCOMPARE(chart->findChild<QPushButton*>("Command1")->text(), QString("X"));
    QVERIFY(!chart->findChild<QPlainTextEdit*>("txtChartPrintHead")->isVisible());
    QVERIFY(!chart->findChild<QPlainTextEdit*>("txtChartPrintTail")->isVisible());

    // The typed extra payment was applied before the chart read the file.
    vh::ui::Graph* g = chart->graph();
    QCOMPARE(g->objectName(), QString("Graph1"));
    // 361 points: point 1 is the starting balance, then one point per monthly payment of the 30
    // years.
    QCOMPARE(g->numPoints(), 361);
    QCOMPARE(g->numSets(), 2);
    // Ticks fall every 12 payments (one year) and labels every 24 (two years).
    QCOMPARE(g->tickEvery(), 12);
    QCOMPARE(g->labelEvery(), 24);
    QCOMPARE(g->yAxisMax(), 100000.0);
    QCOMPARE(g->yAxisMin(), 0.0);
    // Set 1 is the actual balance and set 2 the balance without early payments. The payment is
    // 599.55 and the first month's interest is 500, so 99.55 of principal leaves 99,900.45; the
    // 1,000 extra leaves 98,900.45.
    QCOMPARE(g->value(1, 1), std::optional<double>(100000));
    QCOMPARE(g->value(1, 2), std::optional<double>(98900.45));
    QCOMPARE(g->value(2, 2), std::optional<double>(99900.45));
    // The extra payment ends set 1 before the last point, while set 2 still has values late in the
    // term, such as at point 300.
    QVERIFY(!g->value(1, 361).has_value());  // paid off before the end of the term
    QVERIFY(g->value(2, 300).has_value());

    // Left 0, 2,000 twips above the area, 15,000 twips high.
    auto* sub = qobject_cast<QMdiSubWindow*>(chart->parentWidget());
    QVERIFY(sub);
    // The sub-window sits 2,000 twips above the area's top edge, so its y is negative and the top
    // of the chart is hidden.
    QCOMPARE(sub->geometry(), QRect(0, -vh::ui::twips(2000), ChartWindow::kWidth, vh::ui::twips(15000)));
    QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
}

void ChartWindowsTest::menuAndToolbarOpenOneInstanceEach_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("window");
    // Each row triggers one action and then the other one for the same chart; both must lead to
    // the same single window.
    QTest::newRow("loan chart from the menu, then the toolbar") << "Loanchart" << "Chart" << "Chart";
    QTest::newRow("loan chart from the toolbar, then the menu") << "Chart" << "Loanchart" << "Chart";
    QTest::newRow("summary chart from the menu, then the toolbar") << "SumChart1" << "SumChart" << "SumChart";
    QTest::newRow("summary chart from the toolbar, then the menu") << "SumChart" << "SumChart1" << "SumChart";
}

void ChartWindowsTest::menuAndToolbarOpenOneInstanceEach() {
    QFETCH(QString, command);
    QFETCH(QString, again);
    QFETCH(QString, window);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action(command)->trigger();
    QWidget* first = h.find<ChartWindow>(window);
    QVERIFY(first);
    h.window->action(again)->trigger();
    QCOMPARE(h.window->findChildren<ChartWindow*>(window).size(), 1);
    // The second action brings back the same object instead of making a new window.
    QCOMPARE(h.find<ChartWindow>(window), first);
    QCOMPARE(chartWindowsIn(h), 1);
}

void ChartWindowsTest::summaryChartOfANewLoan() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action("SumChart1")->trigger();
    auto* chart = h.find<SumChart>("SumChart");
    QVERIFY(chart);
    QCOMPARE(chart->windowTitle(), QString("Mortgage Summary"));
    // One summary box: its frame, caption label and value line edit names, top in twips, fill and
    // caption colours, caption text and amount shown.
    struct Box {
        const char* box;
        const char* caption;
        const char* value;
        int top;
        QColor fill;
        QColor text;
        const char* captionText;
        const char* amount;
    };
    const QColor white(255, 255, 255), blue(0, 0, 255);
    // Tops step by 840 twips from 2760. Picture6 comes before Picture5 because the graph's point
    // order follows this table. With no early payment both totals are 100,000 + 115,838.45 of
    // interest, and the last two amounts are zero.
    const Box boxes[] = {
        {"Picture1", "Text11", "Text6", 2760, blue, white, "Principal", "$100,000.00"},
        {"Picture2", "Text12", "Text7", 3600, QColor(255, 0, 0), white,
         "Total Payment without \nEarly Principal  Payment", "$215,838.45"},
        {"Picture3", "Text13", "Text8", 4440, QColor(0, 255, 255), blue, "Total Payment with Early\nPrincipal Payment",
         "$215,838.45"},
        {"Picture4", "Text14", "Text9", 5280, QColor(255, 0, 255), white, "Interest Payment", "$115,838.45"},
        {"Picture6", "Text2", "Text3", 6120, QColor(0, 255, 0), blue, "Early Principal Payment", "$0.00"},
        {"Picture5", "Text15", "Text1", 6960, QColor(255, 255, 0), blue, "Interest Saved", "$0.00"},
    };
    int point = 1;
    for (const Box& b : boxes) {
        auto* box = chart->findChild<QFrame*>(b.box);
        QVERIFY2(box && box->isVisible(), b.box);
        QCOMPARE(box->y(), vh::ui::twips(b.top));
        QCOMPARE(fillColour(chart, b.box), b.fill);
        QCOMPARE(labelText(box, b.caption), QString(b.captionText));
        QCOMPARE(textColour(box, b.caption), b.text);
        QCOMPARE(box->findChild<QLineEdit*>(b.value)->text(), QString(b.amount));
        // The chart draws the same amount at the box's place in the order.
        QCOMPARE(chart->graph()->value(1, point++), std::optional<double>(vh::parseCurrency(b.amount)->toDouble()));
    }
    QCOMPARE(chart->graph()->objectName(), QString("SumChart1"));
    QCOMPARE(chart->graph()->numPoints(), 6);
    QCOMPARE(chart->findChild<QPushButton*>("cmdPrintSumChart")->text(), QString("Print Summary Chart"));
    QVERIFY(!chart->findChild<QPlainTextEdit*>("txtSumChartPrintHead")->isVisible());
    QVERIFY(!chart->findChild<QPlainTextEdit*>("txtSumChartPrintTail")->isVisible());
}

void ChartWindowsTest::reverseMortgageVariants() {
    UiHarness h;
    h.newLoan("200000", "6", "10", "03/01/2004", "Reverse Mortgage");
    h.window->action("Loanchart")->trigger();
    auto* chart = h.find<Chart>("Chart");
    QVERIFY(chart);
    QVERIFY(!chart->findChild<QFrame*>("Picture1")->isVisible());
    QCOMPARE(labelText(chart, "Text1"), QString("Loan Balance"));
    QCOMPARE(labelText(chart, "Text2"), QString("Receive Number"));
    // The reverse mortgage's chart has one line: the balance starts at 0 at point 1 and, after 120
    // monthly advances (10 years), reaches 199,932.8031 at point 121.
    QCOMPARE(chart->graph()->numSets(), 1);
    QCOMPARE(chart->graph()->numPoints(), 121);
    QCOMPARE(chart->graph()->value(1, 1), std::optional<double>(0));
    QCOMPARE(chart->graph()->value(1, 121), std::optional<double>(199932.8031));

    h.window->action("SumChart1")->trigger();
    auto* sum = h.find<SumChart>("SumChart");
    QVERIFY(sum);
    // Four summary points. The balance box is the sum of the two above it: 146,400.00 advanced +
    // 53,532.80 interest = 199,932.80.
    QCOMPARE(sum->graph()->numPoints(), 4);
    const struct {
        const char* box;
        const char* caption;
        const char* value;
        int top;
        const char* text;
        const char* amount;
    } boxes[] = {
        {"Picture1", "Text11", "Text6", 2760, "Amount of Equity", "$200,000.00"},
        {"Picture2", "Text12", "Text7", 4000, "Cash Advance", "$146,400.00"},
        {"Picture3", "Text13", "Text8", 5250, "Interest Accrued", "$53,532.80"},
        {"Picture4", "Text14", "Text9", 6500, "Loan Balance", "$199,932.80"},
    };
    for (const auto& b : boxes) {
        auto* box = sum->findChild<QFrame*>(b.box);
        // Here the boxes are 1,200 twips high, with tops at 2760, 4000, 5250 and 6500.
        QCOMPARE(box->geometry().top(), vh::ui::twips(b.top));
        QCOMPARE(box->height(), vh::ui::twips(1200));
        QCOMPARE(labelText(box, b.caption), QString(b.text));
        QCOMPARE(box->findChild<QLineEdit*>(b.value)->text(), QString(b.amount));
    }
    // The two boxes a reverse mortgage has no figures for are hidden.
    QVERIFY(!sum->findChild<QFrame*>("Picture5")->isVisible());
    QVERIFY(!sum->findChild<QFrame*>("Picture6")->isVisible());
}

void ChartWindowsTest::theAreaDoesNotScrollWhileAChartIsShown_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("chart");
    QTest::newRow("loan chart") << "Loanchart" << "Chart";
    QTest::newRow("summary chart") << "SumChart1" << "SumChart";
}

void ChartWindowsTest::theAreaDoesNotScrollWhileAChartIsShown() {
    QFETCH(QString, command);
    QFETCH(QString, chart);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action(command)->trigger();
    auto* window = h.find<ChartWindow>(chart);
    QVERIFY(window);
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // The chart's sub-window is placed kVisibleTop above the area and must keep exactly this
    // rectangle through every wheel turn.
    const QRect placed(0, -ChartWindow::kVisibleTop, ChartWindow::kWidth, ChartWindow::kHeight);
    QCOMPARE(sub->geometry(), placed);
    QMdiArea* area = h.window->mdiArea();
    // Over the graph, over the window beside it, over the area itself; down and back up.
    for (QWidget* over : {static_cast<QWidget*>(window->findChild<QChartView*>()), static_cast<QWidget*>(window),
                          area->viewport()}) {
        wheel(over, 3);
        QCOMPARE(sub->geometry(), placed);
        wheel(over, -3);
        QCOMPARE(sub->geometry(), placed);
    }
    // Nor is there a scroll bar to drag.
    QVERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    // Without a chart the area scrolls as before.
    QTest::mouseClick(window->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

void ChartWindowsTest::xClosesTheWindow() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action("Loanchart")->trigger();
    h.window->action("SumChart1")->trigger();
    QCOMPARE(chartWindowsIn(h), 2);
    QTest::mouseClick(h.find<SumChart>("SumChart")->closeButton(), Qt::LeftButton);
    // QTRY polls because the sub-window is removed after the click is handled, not during it.
    QTRY_COMPARE(chartWindowsIn(h), 1);
    QTest::mouseClick(h.find<Chart>("Chart")->closeButton(), Qt::LeftButton);
    QTRY_COMPARE(chartWindowsIn(h), 0);
    QTRY_VERIFY(!h.find<Chart>("Chart"));
    // It opens again afresh.
    h.window->action("Chart")->trigger();
    QCOMPARE(chartWindowsIn(h), 1);
}

void ChartWindowsTest::commandsThatUnloadTheCharts_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("opening a year") << "year";
    QTest::newRow("New Loan Calculation") << "MNewLoan";
    QTest::newRow("Save") << "MSave";
}

void ChartWindowsTest::commandsThatUnloadTheCharts() {
    QFETCH(QString, command);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action("Loanchart")->trigger();
    h.window->action("SumChart1")->trigger();
    QCOMPARE(chartWindowsIn(h), 2);
    if (command == "year") {
        // Clicking another year's button (year 4) opens that year, which closes both charts.
        QTest::mouseClick(h.yearButton(4), Qt::LeftButton);
    } else if (command == "MNewLoan") {
        // The panel is locked while the table is open: the table's Close File first.
        h.platform.messages.answers.push_back(vh::ui::Answer::No);
        h.window->CloseLoan();
        h.window->action("MNewLoan")->trigger();
    } else {
        // The file name is queued for the scripted save dialog, so Save writes saved.vdh in the
        // harness folder.
        h.platform.files.names.push_back(QString::fromStdString(h.folder.file("saved.vdh")));
        h.window->action(command)->trigger();
    }
    QTRY_COMPARE(chartWindowsIn(h), 0);
}

void ChartWindowsTest::printButtonAsksForPrintingAndTheFullImageHoldsHeadAndTail() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    h.window->action("SumChart1")->trigger();
    auto* chart = h.find<SumChart>("SumChart");
    // The spy records each printRequested emission; the click must produce exactly one and open or
    // close no window.
    QSignalSpy asked(chart, &ChartWindow::printRequested);
    QTest::mouseClick(chart->printButton(), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(chartWindowsIn(h), 1);  // nothing else happens yet

    // What printing does: head and tail shown, buttons hidden, the whole window taken.
    chart->printHead()->setPlainText("Vardenholt 2004:  Loan Summary Chart");
    chart->printHead()->show();
    chart->printTail()->setPlainText("Loan Description:  \r\nAmount of Loan:  100000");
    chart->printTail()->show();
    const QImage image = chart->fullImage();
    QCOMPARE(image.size(), QSize(ChartWindow::kWidth, vh::ui::twips(15000)));
    // Counts pixels with a grey level under 100 between two rows, sampling every second column to
    // halve the work.
    auto darkPixelsIn = [&image](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); x += 2)
                if (qGray(image.pixel(x, y)) < 100) ++n;
        return n;
    };
    // The head's text must be drawn in the rows above kVisibleTop, which the sub-window's negative
    // offset normally hides.
    QVERIFY(darkPixelsIn(0, ChartWindow::kVisibleTop) > 50);  // the head's text above the visible part
    // The tail's text must be drawn below the visible part, down to the image's bottom.
    QVERIFY(darkPixelsIn(ChartWindow::kVisibleTop + ChartWindow::kVisibleHeight, image.height()) > 50);
    // Ten pixels below Picture1's top at x 520 lies its blue fill, which shows the boxes are drawn
    // at their places in the full image.
    QVERIFY(image.pixelColor(520, vh::ui::twips(2760) + 10) == QColor(0, 0, 255));  // Picture1
}

void ChartWindowsTest::hoverShowsThePaymentAndBothBalances() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    QTest::mouseClick(h.yearButton(0), Qt::LeftButton);
    h.type("MEP(0)", "1000");
    h.window->action("Loanchart")->trigger();
    auto* chart = h.find<Chart>("Chart");
    // pointText(n) describes payment n − 1, since point 1 is the starting balance: point 2 is
    // payment 1, with the 98,900.45 and 99,900.45 balances traced above.
    QCOMPARE(chart->pointText(2),
             QString("Payment 1\nRemaining principal: $98,900.45\nWithout any early payment: $99,900.45"));
    const int last = static_cast<int>(chart->series().scheduled.size());
    // The point after the last scheduled row names payment `last`. The actual balance is already
    // "paid off" there, while the balance without early payments still shows an amount.
    QVERIFY(chart->pointText(last + 1)
                .startsWith(QString("Payment %1\nRemaining principal: paid off\nWithout any early payment: $").arg(last)));
    // There is no point 0, so its text is empty.
    QCOMPARE(chart->pointText(0), QString());

    // The pointer over the middle of the plot names the payment under it.
    vh::ui::Graph* g = chart->graph();
    QSignalSpy hovered(g, &vh::ui::Graph::pointHovered);
    QWidget* viewport = g->view()->viewport();
    const QRectF plot = g->chart()->plotArea();
    // The centre of the plot falls near payment 180 of 360, so the hovered point must lie between
    // 170 and 190.
    QTest::mouseMove(viewport, plot.center().toPoint());
    QTRY_VERIFY(!hovered.isEmpty());
    const int point = hovered.last().at(0).toInt();
    QVERIFY2(point > 170 && point < 190, qPrintable(QString::number(point)));
    QVERIFY(chart->hoverText()->isVisible());
    QCOMPARE(chart->hoverText()->text(), chart->pointText(point));
    // The hover label must fit wholly inside the graph widget and read the same as pointText for
    // the hovered point.
    QVERIFY(g->rect().contains(chart->hoverText()->geometry()));
    // Away from the plot it goes.
    QTest::mouseMove(viewport, QPoint(2, 2));
    QTRY_VERIFY(!chart->hoverText()->isVisible());
}

void ChartWindowsTest::noLoanNoChart() {
    UiHarness h;
    // Both the menu item and the toolbar button are triggered with no loan loaded, and neither
    // opens a window.
    h.window->action("Loanchart")->trigger();
    h.window->action("SumChart")->trigger();
    QCOMPARE(chartWindowsIn(h), 0);
}

void ChartWindowsTest::damagedWorkingFileGivesFewerValues() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    // The working file loses its last 160 rows behind the program's back.
    const std::string path = h.state.session.workingFilePath();
    auto bytes = *vh::readWholeFile(path);
    bytes.resize(static_cast<std::size_t>(vh::rowRecord(200)) * vh::kRecordSize);
    QVERIFY(vh::writeFileAtomically(path, bytes));
    h.window->action("Chart")->trigger();
    auto* chart = h.find<Chart>("Chart");
    QVERIFY(chart);
    // The chart reads what is left: the start plus 200 rows gives 201 scheduled values, and point
    // 202 has none. The y axis still tops out at the 100,000 loan amount.
    QCOMPARE(chart->series().scheduled.size(), std::size_t(201));
    QVERIFY(!chart->graph()->value(1, 202).has_value());
    QCOMPARE(chart->graph()->yAxisMax(), 100000.0);
    h.window->action("SumChart")->trigger();
    // The summary chart still opens on the cut file.
    QVERIFY(h.find<SumChart>("SumChart"));
}

VH_QT_TEST(ChartWindowsTest)
#include "chart_windows_test.moc"
