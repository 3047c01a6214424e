// The chart windows as a screen reader finds them: their buttons named (the "X" by its tooltip),
// the summary's figures by their captions, and each chart described in words.

#include <QAccessible>
#include <QMdiSubWindow>
#include <QtTest>

#include "gui/charts/chart.h"
#include "gui/charts/graph.h"
#include "gui/charts/sum_chart.h"
#include "tests/gui/support/accessible_walk.h"
#include "tests/gui/support/qt_test_registry.h"
#include "tests/gui/support/ui_harness.h"

using vh::test::accessibilityFaults;
using vh::test::accessibleControl;
using vh::test::UiHarness;

class ChartNamesTest : public QObject {
    Q_OBJECT
private slots:
    void theLoanChartIsDescribed();
    void theSummaryNamesItsFigures_data();
    void theSummaryNamesItsFigures();
};

// A 30-year loan has 360 payments, so the chart description runs from the full $100,000.00 down to
// $0.00 after payment 360.
void ChartNamesTest::theLoanChartIsDescribed() {
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004");
    // The chart window is opened through the main window's action, as a user would open it.
    h.window->action("Loanchart")->trigger();
    auto* chart = h.find<vh::ui::Chart>("Chart");
    QVERIFY(chart);
    QCOMPARE(accessibilityFaults(chart).join("; "), QString());
    // The close button is found by its accessible name, and it must be the object named Command1.
    QCOMPARE(accessibleControl(chart, "Close the chart")->object->objectName(), QString("Command1"));
    const auto graph = accessibleControl(chart, "Remaining Principal chart");
    QVERIFY(graph);
    QCOMPARE(graph->role, QAccessible::Chart);
    // The description is read from the interface of the graph object itself.
    const QString description = QAccessible::queryAccessibleInterface(graph->object)->text(QAccessible::Description);
    QVERIFY2(description.contains("$100,000.00 at the start, $0.00 after payment 360"), qPrintable(description));
    // The window in the main window's area says what it is for.
    auto* sub = qobject_cast<QMdiSubWindow*>(chart->parentWidget());
    QVERIFY(sub);
    QVERIFY(!QAccessible::queryAccessibleInterface(sub)->text(QAccessible::Description).isEmpty());
}

// The summary's first figure is captioned according to the loan type: Principal for a fixed-rate
// loan and Amount of Equity for a reverse mortgage.
void ChartNamesTest::theSummaryNamesItsFigures_data() {
    QTest::addColumn<QString>("loanType");
    QTest::addColumn<QString>("first");
    QTest::newRow("fixed rate") << "Fixed Rate" << "Principal";
    QTest::newRow("reverse mortgage") << "Reverse Mortgage" << "Amount of Equity";
}

void ChartNamesTest::theSummaryNamesItsFigures() {
    QFETCH(QString, loanType);
    QFETCH(QString, first);
    UiHarness h;
    h.newLoan("100000", "6", "30", "01/15/2004", loanType);
    h.window->action("SumChart1")->trigger();
    auto* chart = h.find<vh::ui::SumChart>("SumChart");
    QVERIFY(chart);
    QCOMPARE(accessibilityFaults(chart).join("; "), QString());
    // Either caption names the $100,000.00 the loan was made with, and the chart's description
    // repeats that figure after its caption.
    QCOMPARE(accessibleControl(chart, first)->text, QString("$100,000.00"));
    const auto graph = accessibleControl(chart, "Loan Summary Chart");
    QVERIFY(graph);
    QVERIFY(QAccessible::queryAccessibleInterface(graph->object)
                ->text(QAccessible::Description)
                .contains(first + " $100,000.00"));
}

VH_QT_TEST(ChartNamesTest)
#include "accessible_names_test.moc"
