/*
 * Writes a loan report or chart to a PDF at a given path and returns an empty string on success or
 * a one-line reason on failure. writeReportPdf first prints into a letter-size PDF inside a
 * temporary folder through a PageWriter. It then reads the finished file back and writes it
 * atomically to the target, so a report that fails partway never reaches the target path.
 * printOnto sends chart kinds through chartPicture, which lays out a chart window off screen and
 * takes its printed image, and sends every other kind to printReport.
 */
#include "printing/pdf_report.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "charts/chart.h"
#include "charts/sum_chart.h"
#include "common/file_ops.h"
#include "engine/chart_print_text.h"
#include "formats/loan_records.h"
#include "ui/base/offscreen_application.h"
#include "ui/platform/page_writer.h"

namespace vh::ui {

namespace {

// The chart window's picture as printed; null when the loan file cannot be read.
QImage chartPicture(const std::string& loanFile, const ReportRequest& request, const RecordFile& file) {
    const auto tail = chartPrintTail(file, request.loanType);
    const auto header = file.read(kHeaderRecord);
    // A missing print tail or header record gives a null image, which printOnto treats as a failed
    // report.
    if (!tail || !header) return {};
    const LoanHeader h = LoanHeader::decode(*header);
    std::unique_ptr<ChartWindow> window;
    if (request.kind == ReportKind::SummaryChart)
        window = std::make_unique<SumChart>(loanFile, request.loanType);
    else
        window = std::make_unique<Chart>(
            loanFile, LoanChartInputs{request.loanType, h.LoanAmount, paymentsPerYearFor(h.LoanTypeCode)});
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    // Lets the hidden window handle its pending show and layout events before its image is taken.
    QApplication::processEvents();
    return window->printedImage(QString::fromStdString(chartPrintHead(request.kind)),
                                QString::fromStdString(*tail).replace("\r\n", "\n"));
}

// Prints onto the sheets; false when the report stopped early.
bool printOnto(PageWriter& sheets, const std::string& loanFile, const ReportRequest& request) {
    RecordFile file;
    if (!file.open(loanFile, true)) return false;
    if (!isChartKind(request.kind)) return printReport(sheets, request, file);
    const QImage picture = chartPicture(loanFile, request, file);
    if (picture.isNull()) return false;
    sheets.printImage(picture);
    return !sheets.failed();
}

}  // namespace

std::string writeReportPdf(const std::string& loanFile, const ReportRequest& request, const std::string& path) {
    const OffscreenApplication app;
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return "cannot make a temporary folder";
    const QString pdf = scratch.filePath("report.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setDocName(QString::fromStdString(kProductName));
    PageWriter sheets(&printer);
    const bool whole = printOnto(sheets, loanFile, request);
    // finish runs before whole is tested, so the PDF is closed even when printing stopped early.
    if (!sheets.finish() || !whole) return "the report could not be composed from " + loanFile;
    const auto bytes = readWholeFile(pdf.toStdString());
    if (!bytes) return "the PDF could not be read back";
    if (!writeFileAtomically(path, *bytes)) return "cannot write " + path;
    return {};
}

}  // namespace vh::ui
