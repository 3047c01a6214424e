#pragma once
// A chart as the chart windows draw it, rendered without a window into a PNG or SVG file:
// the command line's export.

#include <QSize>
#include <string>

#include "core/engine/chart_series.h"

namespace vh::ui {

inline constexpr QSize kExportSize(1200, 800);

// True when `path` ends in ".png" or ".svg" (any case).
bool isChartImagePath(const std::string& path);

// Renders the chart with its title and legend and writes it to `path` (PNG or SVG by its
// ending) through a temporary file and a rename. Empty on success, else why nothing was written.
// Needs a QApplication.
std::string exportLoanChart(const LoanChartSeries& series, const std::string& path, QSize size = kExportSize);
std::string exportSummaryChart(const SummaryChartValues& values, const std::string& path, QSize size = kExportSize);

// As above, for a program without Qt running: starts the offscreen platform (unless another is
// chosen in QT_QPA_PLATFORM) for the time of the rendering.
std::string exportChartOffscreen(const LoanChartSeries* loan, const SummaryChartValues* summary,
                                 const std::string& path);

}  // namespace vh::ui
