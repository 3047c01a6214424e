#pragma once
// A loan's report onto a printer's sheets, the same for the print window and the PDF export:
// the schedules and statements composed line by line, a chart kind as the chart window's picture
// with its head and tail texts.

#include <QImage>
#include <QString>
#include <functional>
#include <string>

#include "core/engine/print_report.h"
#include "gui/platform/platform.h"

namespace vh::ui {

// The chart window's picture as printed, with the head and tail texts shown on it.
using ChartPrintImage = std::function<QImage(ReportKind kind, const QString& head, const QString& tail)>;

// False when the report stopped early: the working file or a row unreadable, no picture, or the
// printer failed. What was printed before stays on the sheets.
bool printLoanReport(PrintSurface& surface, const std::string& workingFile, const ReportRequest& request,
                     const ChartPrintImage& chartImage);

}  // namespace vh::ui
