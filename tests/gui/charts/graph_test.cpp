// The chart component by its operations: values that advance the point, the limits, the
// spacings, and what it draws.

#include <QChart>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QValueAxis>
#include <QtTest>
#include <cmath>

#include "gui/charts/graph.h"
#include "tests/gui/support/qt_test_registry.h"

using vh::ui::Graph;

// Drives Graph directly: how values are stored by set and point, how lines and bars are drawn into
// its QChart, how long series are thinned, and where the value axis ends.
class GraphTest : public QObject {
    Q_OBJECT
private slots:
    void valuesAdvanceThePoint();
    void linesInTheirColoursWithTheFirstOnTop();
    void longSeriesAreThinnedForDrawingOnly();
    void oneBarPerValueInItsColour();
    void barsNameNoPointAndTheValueAxisEndsNearTheTallest_data();
    void barsNameNoPointAndTheValueAxisEndsNearTheTallest();
};

// Each setGraphData stores its value at the current point of the current set and then moves to the
// next point; values past numPoints are dropped.
void GraphTest::valuesAdvanceThePoint() {
    Graph g(Graph::Style::Lines);
    g.setNumPoints(3);
    g.setNumSets(2);
    QCOMPARE(g.numPoints(), 3);
    g.setThisSet(1);
    g.setThisPoint(1);
    for (double v : {10.0, 20.0, 30.0, 40.0}) g.setGraphData(v);  // the fourth has no point
    g.setThisSet(2);
    // Set 2 starts at point 2, so its point 1 stays empty rather than zero.
    g.setThisPoint(2);
    g.setGraphData(5);
    QCOMPARE(g.value(1, 1), std::optional<double>(10));
    QCOMPARE(g.value(1, 3), std::optional<double>(30));
    QVERIFY(!g.value(1, 4).has_value());
    QVERIFY(!g.value(2, 1).has_value());
    QCOMPARE(g.value(2, 2), std::optional<double>(5));
    QVERIFY(!g.value(3, 1).has_value());
    g.setThisSet(3);  // no such series: ignored
    g.setGraphData(1);
    g.setNumPoints(2);  // a new number of points starts afresh
    QVERIFY(!g.value(1, 1).has_value());
}

void GraphTest::linesInTheirColoursWithTheFirstOnTop() {
    Graph g(Graph::Style::Lines);
    g.setNumPoints(25);
    g.setNumSets(2);
    for (int set = 1; set <= 2; ++set) {
        g.setThisSet(set);
        g.setThisPoint(1);
        // Set 1 gets 24 values (1000, 960, …) and set 2 gets 23, so the two lines differ in
        // length.
        for (int k = 0; k < 25 - set; ++k) g.setGraphData(1000.0 - 40 * k);
    }
    g.setYAxisMax(1000);
    g.setYAxisMin(0);
    g.setColours({QColor(0, 128, 0), QColor(255, 0, 0)});
    g.drawGraph();
    const auto series = g.chart()->series();
    QCOMPARE(series.size(), 2);
    // Added last, drawn last: series 1.
    auto* first = qobject_cast<QLineSeries*>(series.last());
    auto* second = qobject_cast<QLineSeries*>(series.first());
    QCOMPARE(first->pen().color(), QColor(0, 128, 0));
    QCOMPARE(second->pen().color(), QColor(255, 0, 0));
    QCOMPARE(first->count(), 24);
    QCOMPARE(second->count(), 23);
}

void GraphTest::longSeriesAreThinnedForDrawingOnly() {
    Graph g(Graph::Style::Lines);
    g.setNumPoints(32768);
    g.setNumSets(1);
    g.setThisSet(1);
    g.setThisPoint(1);
    // Cosine values with 500 added at every seventh index. At k = 0 this gives cos 0 · 100000 +
    // 500 = 100500, the highest value, and thinning must keep it.
    for (int k = 0; k < 32768; ++k) g.setGraphData(100000.0 * std::cos(k / 3000.0) + (k % 7 == 0 ? 500 : 0));
    g.setTickEvery(1092);
    g.setLabelEvery(2184);
    g.drawGraph();
    // The drawn line holds more than 1,000 and at most 4,001 points, while value() still returns
    // all 32,768.
    QVERIFY(g.drawnPoints(1) <= 4001);
    QVERIFY(g.drawnPoints(1) > 1000);
    // Every value is kept, and the drawing keeps the extremes.
    QCOMPARE(g.value(1, 32768), std::optional<double>(100000.0 * std::cos(32767 / 3000.0) + 500));  // 32,767 = 7 x 4,681
    auto* line = qobject_cast<QLineSeries*>(g.chart()->series().first());
    double highest = -1e300;
    for (const QPointF& p : line->points()) highest = std::max(highest, p.y());
    QCOMPARE(highest, 100500.0);
}

void GraphTest::oneBarPerValueInItsColour() {
    Graph g(Graph::Style::Bars);
    g.setNumSets(1);
    g.setNumPoints(3);
    g.setThisSet(1);
    g.setThisPoint(1);
    g.setGraphData(100);
    g.setThisPoint(3);
    g.setGraphData(-20);
    g.setColours({Qt::blue, Qt::red, Qt::cyan});
    g.drawGraph();
    auto* bars = qobject_cast<QStackedBarSeries*>(g.chart()->series().first());
    QVERIFY(bars);
    // Only points with a value get a bar set: points 1 and 3. Each set takes its point's colour,
    // so point 3 gets cyan and point 2's red goes unused.
    QCOMPARE(bars->count(), 2);  // point 2 has no value
    QCOMPARE(bars->barSets().at(0)->color(), QColor(Qt::blue));
    QCOMPARE(bars->barSets().at(0)->at(0), 100.0);
    QCOMPARE(bars->barSets().at(1)->color(), QColor(Qt::cyan));
    // The bar set for point 3 holds its value at index 2 of the categories, which gives one bar
    // per value in its own column.
    QCOMPARE(bars->barSets().at(1)->at(2), -20.0);
}

void GraphTest::barsNameNoPointAndTheValueAxisEndsNearTheTallest_data() {
    QTest::addColumn<double>("tallest");
    QTest::addColumn<bool>("named");
    QTest::newRow("a $100,000 loan's total") << 215838.45 << false;
    QTest::newRow("with the legend's names") << 215838.45 << true;
    QTest::newRow("just over a step") << 200100.0 << false;
    QTest::newRow("a round amount") << 100000.0 << false;
    QTest::newRow("small") << 612.5 << false;
    QTest::newRow("large") << 9876543.21 << false;
}

void GraphTest::barsNameNoPointAndTheValueAxisEndsNearTheTallest() {
    QFETCH(double, tallest);
    QFETCH(bool, named);
    Graph g(Graph::Style::Bars);
    g.setNumSets(1);
    g.setNumPoints(3);
    g.setThisSet(1);
    g.setThisPoint(1);
    // Points 1 to 3 get half the tallest value, the tallest value and zero.
    for (double v : {tallest / 2, tallest, 0.0}) g.setGraphData(v);
    const QStringList names = {"Principal", "Total Payment", "Interest Saved"};
    if (named) g.setNames(names);
    g.drawGraph();
    const QList<QAbstractAxis*> x = g.chart()->axes(Qt::Horizontal);
    QCOMPARE(x.size(), 1);
    auto* categories = qobject_cast<QBarCategoryAxis*>(x.first());
    QVERIFY(categories);
    // Labels under the bars would be Qt's own point numbers unless they are the names shown.
    if (categories->labelsVisible()) QCOMPARE(categories->categories(), names);
    auto* y = qobject_cast<QValueAxis*>(g.chart()->axes(Qt::Vertical).first());
    QVERIFY(y);
    const double top = y->max();
    // The axis top must reach the tallest bar and exceed it by at most a quarter: for 612.5 it
    // lies between 612.5 and 765.625.
    QVERIFY2(top >= tallest && top <= 1.25 * tallest, qPrintable(QString::number(top)));
}

VH_QT_TEST(GraphTest)
#include "graph_test.moc"
