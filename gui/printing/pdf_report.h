#pragma once
// A printed report as a PDF file without a window: the same pages the printer gets, written
// through QPrinter on Letter paper. The command line's print.

#include <string>

#include "core/engine/print_report.h"

namespace vh::ui {

// The report of a loan file (in the working file's format) written to `path` whole, through a
// temporary file and a rename; a chart kind prints the chart window's picture with its head and
// tail. Empty on success, else why nothing was written. Starts the offscreen platform when no
// QApplication runs.
std::string writeReportPdf(const std::string& loanFile, const ReportRequest& request, const std::string& path);

}  // namespace vh::ui
