/*
 * Renders a loan report into a PDF without a visible window. writeReportPdf starts an offscreen
 * application, points a high-resolution QPrinter at a PDF in a temporary folder, and hands a
 * PageWriter over it to printLoanReport. Chart reports get their picture from chartPicture, which
 * builds the chart window hidden, lets it lay out and takes its printed image. The temporary PDF
 * is copied to the target path only when the page writer finishes and the report is whole; the
 * temporary folder is removed when the function returns.
 */
#include "gui/printing/pdf_report.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "core/common/file_ops.h"
#include "core/common/record_file.h"
#include "core/formats/loan_records.h"
#include "gui/base/offscreen_application.h"
#include "gui/charts/chart.h"
#include "gui/charts/sum_chart.h"
#include "gui/platform/page_writer.h"
#include "gui/printing/loan_report.h"

namespace vh::ui {

namespace {

// The chart window's picture as printed; null when the loan file cannot be read.
QImage chartPicture(const std::string& loanFile, const ReportRequest& request, const QString& head,
                    const QString& tail) {
    RecordFile file;
    // The header is read only when the file opens; a failed open or a missing header record
    // returns a null image.
    const auto header = file.open(loanFile, true) ? file.read(kHeaderRecord) : std::nullopt;
    if (!header) return {};
    const LoanHeader h = LoanHeader::decode(*header);
    std::unique_ptr<ChartWindow> window;
    if (request.kind == ReportKind::SummaryChart)
        window = std::make_unique<SumChart>(loanFile, request.loanKind);
    else
        window = std::make_unique<Chart>(
            loanFile, LoanChartInputs{request.loanKind, h.LoanAmount, h.kind().paymentsPerYear()});
    // The window is shown, though never on screen, so it lays itself out; processEvents lets the
    // pending layout and paint events run before the picture is taken.
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    QApplication::processEvents();
    return window->printedImage(head, tail);
}

}  // namespace

std::string writeReportPdf(const std::string& loanFile, const ReportRequest& request, const std::string& path) {
    // Declared first, so it is destroyed after the temporary folder, the printer and the page
    // writer declared below.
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
    const bool whole = printLoanReport(sheets, loanFile, request, [&](ReportKind, const QString& head, const QString& tail) {
        return chartPicture(loanFile, request, head, tail);
    });
    // finish runs first and always, even for a report that stopped early, so the PDF is closed
    // before either failure is reported; on either failure nothing reaches path.
    if (!sheets.finish() || !whole) return "the report could not be composed from " + loanFile;
    // The copy comes from the finished temporary file, so a failed report never leaves a partial
    // file at path.
    if (!copyFileAtomically(pdf.toStdString(), path)) return "cannot write " + path;
    return {};
}

}  // namespace vh::ui
