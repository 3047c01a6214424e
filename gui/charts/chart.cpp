/*
 * Builds the loan chart window. It computes the balance series once from the working file and loan
 * inputs, fills a line graph with it, and lays out a title, an axis caption, a colour legend and
 * the print button around the graph. Hovering over the graph emits a point number. pointText turns
 * that number into both lines' values at that point, and the result is shown in a label kept
 * inside the graph. For a reverse mortgage only the balance line is described and the legend is
 * hidden.
 */
#include "gui/charts/chart.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/common/money_text.h"
#include "gui/base/accessible_names.h"
#include "gui/charts/chart_graphs.h"
#include "gui/charts/graph.h"

namespace vh::ui {

namespace {

constexpr int kChartTop = ChartWindow::kVisibleTop;
constexpr int kGraphLeft = 8;
constexpr int kGraphWidth = 590;
// The graph starts 26 pixels below the chart top, leaving room for the 20-pixel title placed at
// kChartTop + 4.
constexpr int kGraphTop = kChartTop + 26;
constexpr int kGraphHeight = 340;
constexpr int kSideLeft = kGraphLeft + kGraphWidth + 8;
// The legend column fills what is left to the right of the graph, less a 4-pixel margin. kSideLeft
// is 8 + 590 + 8 = 606.
constexpr int kSideWidth = ChartWindow::kContentWidth - kSideLeft - 4;

QString money(double value) { return QString::fromStdString(formatMoney(value)); }

// Where a line starts and ends, in words.
QString lineInWords(const std::vector<double>& values, const QString& step) {
    if (values.empty()) return "no values";
    const auto last = static_cast<int>(values.size()) - 1;
    // last counts the steps after the first value, and step fills %3 before last fills %4: four
    // values read "after payment 3".
    return QString("%1 at the start, %2 after %3 %4").arg(money(values.front()), money(values.back()), step).arg(last);
}

// What the chart shows, for a screen reader.
QString describe(const LoanChartSeries& series) {
    if (series.reverseMortgage) return "The loan balance after each cash advance: " + lineInWords(series.scheduled, "advance") + ".";
    return "The remaining principal after each payment: " + lineInWords(series.scheduled, "payment") +
           " (green); without any early payment (red): " + lineInWords(series.withoutEarly, "payment") + ".";
}

}  // namespace

Chart::Chart(const std::string& workingFile, const LoanChartInputs& loan, QWidget* parent)
    : ChartWindow("Chart", "Mortgage Chart", "txtChartPrintHead", "txtChartPrintTail", "cmdPrintLoanChart",
                  "Print Loan Chart", parent),
      series_(loanChartSeries(workingFile, loan)) {
    const bool reverse = series_.reverseMortgage;
    describeWindow(this, "The loan's remaining principal after each payment, with the early payments entered and "
                         "without them.");
    QLabel* Text1 = addText("Text1", reverse ? "Loan Balance" : "Remaining Principal", kChartGreen,
                            QRect(kGraphLeft, kChartTop + 4, kGraphWidth, 20), this);
    QFont title = Text1->font();
    title.setBold(true);
    title.setPixelSize(14);
    Text1->setFont(title);
    addText("Text2", reverse ? "Receive Number" : "Payment Number", kChartBlue,
            QRect(kGraphLeft, kGraphTop + kGraphHeight + 2, kGraphWidth, 18), this);

    // series_ is already computed in the initializer list, so fillLoanGraph and describe here work
    // on the finished series.
    Graph1_ = new Graph(Graph::Style::Lines, this);
    Graph1_->setObjectName("Graph1");
    Graph1_->setGeometry(kGraphLeft, kGraphTop, kGraphWidth, kGraphHeight);
    fillLoanGraph(*Graph1_, series_);
    nameChart(Graph1_, Text1->text() + " chart", describe(series_));
    connect(Graph1_, &Graph::pointHovered, this, &Chart::showPointText);
    // The hover text is drawn in the chart rather than as a tool tip, which the pointer's own
    // movements would take away again.
    lblPointText_ = new QLabel(Graph1_);
    lblPointText_->setObjectName("lblPointText");
    // The label lets mouse events through, so the pointer moving over it still reaches the graph
    // and its hover points keep coming.
    lblPointText_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblPointText_->setFrameShape(QFrame::Box);
    lblPointText_->setAutoFillBackground(true);
    lblPointText_->setMargin(3);
    QPalette tip = lblPointText_->palette();
    tip.setColor(QPalette::Window, QColor(255, 255, 225));
    lblPointText_->setPalette(tip);
    lblPointText_->hide();

    // The legend: a coloured bar and a text in the same colour for each line.
    Picture1_ = new QFrame(this);
    Picture1_->setObjectName("Picture1");
    Picture1_->setFrameShape(QFrame::Box);
    Picture1_->setGeometry(kSideLeft, kGraphTop + 90, kSideWidth, 84);
    auto addBar = [this](const char* name, const QColor& colour, int y) {
        auto* bar = new QLabel(Picture1_);
        bar->setObjectName(name);
        bar->setAutoFillBackground(true);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, colour);
        bar->setPalette(p);
        bar->setGeometry(8, y, 20, 6);
        bar->setAccessibleName(colour == kChartRed ? "Red line" : "Green line");
    };
    addBar("Text5", kChartRed, 20);
    addText("Text3", "Without Any Early Payment", kChartRed, QRect(34, 6, kSideWidth - 40, 34), Picture1_);
    addBar("Text6", kChartGreen, 58);
    addText("Text4", "Actural Remaining Principal", kChartGreen, QRect(34, 44, kSideWidth - 40, 34), Picture1_);
    // A reverse mortgage is described by one line only, so the two-entry legend is hidden.
    if (reverse) Picture1_->hide();

    printButton()->setGeometry(kSideLeft, kGraphTop + kGraphHeight - 26, kSideWidth, 26);
}

QLabel* Chart::addText(const char* name, const QString& text, const QColor& colour, const QRect& at,
                       QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    // Labels placed on the window are centred one-line titles. Those inside the legend frame are
    // left aligned and wrap, since their text may not fit on one line at kSideWidth - 40.
    label->setAlignment(parent == this ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    label->setWordWrap(parent != this);
    label->setGeometry(at);
    return label;
}

QString Chart::pointText(int point) const {
    // Points count from 1 for the first value, which is payment 0: point 3 reads index 2 and shows
    // "Payment 2".
    const std::size_t k = static_cast<std::size_t>(point - 1);
    // Points before the first, or past the end of both series, give empty text, which hides the
    // label. A point past only the shorter series shows "paid off" for that line.
    if (point < 1 || (k >= series_.scheduled.size() && k >= series_.withoutEarly.size())) return {};
    if (series_.reverseMortgage)
        return QString("Receive %1\nLoan balance: %2").arg(point - 1).arg(money(series_.scheduled[k]));
    QString text = QString("Payment %1").arg(point - 1);
    text += "\nRemaining principal: " + (k < series_.scheduled.size() ? money(series_.scheduled[k]) : "paid off");
    text += "\nWithout any early payment: " +
            (k < series_.withoutEarly.size() ? money(series_.withoutEarly[k]) : QString("paid off"));
    return text;
}

void Chart::showPointText(int point, const QPoint& globalPos) {
    const QString text = pointText(point);
    if (text.isEmpty()) {
        lblPointText_->hide();
        return;
    }
    lblPointText_->setText(text);
    lblPointText_->adjustSize();
    // Beside the pointer, inside the chart.
    QPoint at = Graph1_->mapFromGlobal(globalPos) + QPoint(14, 14);
    at.setX(std::min(at.x(), Graph1_->width() - lblPointText_->width() - 2));
    at.setY(std::min(at.y(), Graph1_->height() - lblPointText_->height() - 2));
    lblPointText_->move(at);
    lblPointText_->show();
    // raise keeps the label above anything else drawn inside the graph.
    lblPointText_->raise();
}

}  // namespace vh::ui
