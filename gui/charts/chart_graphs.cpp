/*
 * Hands the loan and summary figures to a Graph in the order it needs. The point and set counts
 * come first, since setting them clears all values; the values are then written point by point,
 * followed by the axis settings and colours, with drawGraph last.
 */
#include "gui/charts/chart_graphs.h"

#include "gui/charts/graph.h"

namespace vh::ui {

const QList<QColor>& summaryColours() {
    static const QList<QColor> colours = {
        QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 255, 255),
        QColor(255, 0, 255), QColor(0, 255, 0), QColor(255, 255, 0),
    };
    return colours;
}

void fillLoanGraph(Graph& graph, const LoanChartSeries& series) {
    graph.setNumPoints(series.points);
    graph.setNumSets(series.reverseMortgage ? 1 : 2);
    // Writing starts at set 1, point 1; each setGraphData advances one point, and values past
    // series.points are dropped.
    graph.setThisSet(1);
    graph.setThisPoint(1);
    for (double v : series.scheduled) graph.setGraphData(v);
    if (!series.reverseMortgage) {
        graph.setThisSet(2);
        graph.setThisPoint(1);
        for (double v : series.withoutEarly) graph.setGraphData(v);
    }
    graph.setYAxisMax(series.yMax);
    graph.setYAxisMin(series.yMin);
    graph.setTickEvery(series.tickSpacing);
    graph.setLabelEvery(series.labelSpacing);
    graph.setColours({kChartGreen, kChartRed});
    // Point 1 is drawn at x 0, so the axis counts payments from 0.
    graph.setFirstPointNumber(0);
    graph.drawGraph();
}

void fillSummaryGraph(Graph& graph, const SummaryChartValues& values) {
    graph.setNumSets(1);
    graph.setNumPoints(static_cast<int>(values.items.size()));
    graph.setThisSet(1);
    graph.setThisPoint(1);
    int point = 1;
    for (const SummaryChartItem& item : values.items) {
        // point runs one ahead of the item. For example, when the third item has no amount, point
        // is 4, and the fourth value lands at point 4, leaving point 3 empty.
        ++point;
        if (item.amount)
            graph.setGraphData(item.amount->toDouble());
        else
            graph.setThisPoint(point);  // no value: its bar stays empty
    }
    graph.setColours(summaryColours());
    graph.setLabelEvery(1);
    graph.setTickEvery(1);
    graph.drawGraph();
}

}  // namespace vh::ui
