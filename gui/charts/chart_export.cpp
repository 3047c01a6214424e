/*
 * Renders the loan and summary charts into PNG or SVG files without a visible window. Each export
 * builds its own Graph, gives it the export fonts and an offscreen size with prepare, and sets the
 * title and legend names. It fills the graph through the same fill functions the chart windows
 * use. Then render paints the view into an in-memory buffer and writes the bytes out. Every step
 * reports failure as a message string, and an empty string means the file was written.
 */
#include "gui/charts/chart_export.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/common/path_ending.h"
#include "gui/base/offscreen_application.h"
#include "gui/charts/chart_graphs.h"
#include "gui/charts/graph.h"

namespace vh::ui {

namespace {

const char* const kBadEnding = "the output file must end in .png or .svg";

// Lays a graph out at `size` without showing it, in the export's larger fonts.
void prepare(Graph& graph, QSize size) {
    // The body text is set to 14 pixels first; the same font, made bold at 18 pixels, then becomes
    // the chart title's font.
    QFont font = graph.font();
    font.setPixelSize(14);
    graph.setFont(font);
    font.setBold(true);
    font.setPixelSize(18);
    graph.chart()->setTitleFont(font);
    // With this attribute, show() makes the widget visible to Qt so the view and chart take on the
    // given size, yet nothing appears on screen.
    graph.setAttribute(Qt::WA_DontShowOnScreen);
    graph.resize(size);
    graph.show();
}

// Writes the picture of a prepared and filled graph.
std::string render(Graph& graph, const std::string& path, QSize size) {
    // Let the chart lay itself out and drop what it replaced.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (hasEnding(path, ".svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // A view box equal to the size keeps one SVG unit per pixel of the graph.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(graph.chart()->title());
        QPainter painter(&svg);
        graph.view()->render(&painter, QRectF(QPointF(0, 0), size), QRect(QPoint(0, 0), size));
    } else {
        // RGB32 has no alpha, so the image is filled white first to give the PNG a white ground.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        graph.view()->render(&painter, QRectF(QPointF(0, 0), size), QRect(QPoint(0, 0), size));
        // The painter must finish before the image is encoded, or the picture may be incomplete.
        painter.end();
        if (!image.save(&buffer, "PNG")) return "the picture could not be encoded";
    }
    buffer.close();
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    if (!writeFileAtomically(path, data)) return "cannot write " + path;
    return {};
}

}  // namespace

bool isChartImagePath(const std::string& path) { return hasEnding(path, ".png") || hasEnding(path, ".svg"); }

std::string exportLoanChart(const LoanChartSeries& series, const std::string& path, QSize size) {
    if (!isChartImagePath(path)) return kBadEnding;
    Graph graph(Graph::Style::Lines);
    prepare(graph, size);
    // The window's title, caption and legend, here inside the picture.
    graph.setTitle(series.reverseMortgage ? "Loan Balance" : "Remaining Principal",
                   series.reverseMortgage ? "Receive Number" : "Payment Number");
    // Each name becomes the legend entry of the series with the same index, so the scheduled line
    // comes first.
    graph.setNames(series.reverseMortgage ? QStringList{"Loan Balance"}
                                          : QStringList{"Actural Remaining Principal", "Without Any Early Payment"});
    fillLoanGraph(graph, series);
    return render(graph, path, size);
}

std::string exportSummaryChart(const SummaryChartValues& values, const std::string& path, QSize size) {
    if (!isChartImagePath(path)) return kBadEnding;
    Graph graph(Graph::Style::Bars);
    prepare(graph, size);
    graph.setTitle("Mortgage Summary");
    // The legend boxes' captions and amounts.
    QStringList names;
    for (const SummaryChartItem& item : values.items) {
        // An item without an amount keeps its caption with nothing after the colon; simplified()
        // folds the caption's runs of white space into single spaces.
        const QString amount = item.amount ? QString::fromStdString(formatMoney(*item.amount)) : QString();
        names << QString::fromStdString(item.caption).simplified() + ": " + amount;
    }
    graph.setNames(names);
    fillSummaryGraph(graph, values);
    return render(graph, path, size);
}

std::string exportChartOffscreen(const LoanChartSeries* loan, const SummaryChartValues* summary,
                                 const std::string& path) {
    // The offscreen application lives until the function returns, which covers the whole
    // rendering.
    const OffscreenApplication app;
    // This message is returned unchanged when neither pointer is given.
    std::string error = "nothing to render";
    if (loan) error = exportLoanChart(*loan, path);
    if (summary) error = exportSummaryChart(*summary, path);
    return error;
}

}  // namespace vh::ui
