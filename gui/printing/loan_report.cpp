/*
 * Opens the working file, then prints a text report in two passes, a measuring pass through
 * fitWidthOf and then the real one, or prints a chart kind as the chart window's picture with its
 * head and tail texts, the tail's CRLF line breaks turned into "\n".
 */
#include "gui/printing/loan_report.h"

#include "core/common/record_file.h"
#include "core/engine/chart_print_text.h"

namespace vh::ui {

bool printLoanReport(PrintSurface& surface, const std::string& workingFile, const ReportRequest& request,
                     const ChartPrintImage& chartImage) {
    RecordFile file;
    if (!file.open(workingFile, true)) return false;
    if (!isChartKind(request.kind)) {
        surface.fitWidthOf([&](PrintSurface& trial) { printReport(trial, request, file); });
        return printReport(surface, request, file);
    }
    const auto tail = chartPrintTail(file, request.loanType);
    if (!tail || !chartImage) return false;
    const QImage image = chartImage(request.kind, QString::fromStdString(chartPrintHead(request.kind)),
                                    QString::fromStdString(*tail).replace("\r\n", "\n"));
    if (image.isNull()) return false;
    surface.printImage(image);
    return !surface.failed();
}

}  // namespace vh::ui
