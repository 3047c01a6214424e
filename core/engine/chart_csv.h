#pragma once
// The two charts' values as CSV, for spreadsheets: amounts to the cent in plain decimals.

#include <string>

#include "core/engine/chart_series.h"

namespace vh {

// "point,scheduled,without_early": one line per payment number from 0 (the loan amount before
// the first payment) to the last point; a cell is empty where its series has ended.
std::string loanChartCsv(const LoanChartSeries& series);

// "item,amount": the summary chart's values in chart order, each caption on one line.
std::string summaryChartCsv(const SummaryChartValues& values);

}  // namespace vh
