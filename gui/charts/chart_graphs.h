#pragma once
// The two charts' content given to the chart component, shared by the windows and the export.

#include <QColor>
#include <QList>

#include "core/engine/chart_series.h"

namespace vh::ui {

class Graph;

// The legend colours of the chart windows.
inline const QColor kChartRed(255, 0, 0);
inline const QColor kChartGreen(0, 128, 0);
inline const QColor kChartBlue(0, 0, 255);

// The summary chart's colours, in the order of its values (the reverse mortgage uses the first four).
const QList<QColor>& summaryColours();

// The loan chart: series 1 (green) as scheduled, series 2 (red) without early payments, the
// y axis from 0 to the loan amount, the spacings of the ticks and labels; x counts payments from 0.
void fillLoanGraph(Graph& graph, const LoanChartSeries& series);
// The summary chart: one bar per value in the colour of its legend box.
void fillSummaryGraph(Graph& graph, const SummaryChartValues& values);

}  // namespace vh::ui
