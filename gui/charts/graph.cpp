/*
 * Draws line and bar charts with Qt Charts from values filled in one at a time. Callers size the
 * data with setNumPoints and setNumSets, which clear it, then move a cursor with setThisSet and
 * setThisPoint and write values with setGraphData. drawGraph rebuilds every series and axis from
 * the stored values through drawLines or drawBars, and both of these end in setUpYAxis. GraphView
 * draws extra tick marks and passes the pointer to hoverAt, which emits pointHovered with a point
 * number from 1, or 0 off the plot.
 */
#include "gui/charts/graph.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/common/money_text.h"

namespace vh::ui {

namespace {

// NaN marks a point without a value; value() reports it as empty and drawing skips it.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// More points than this in one line are thinned for drawing (the values stay as they are).
constexpr int kMostDrawnPoints = 4000;
constexpr int kTickLength = 4;

// A step of 1, 2, 2.5 or 5 times a power of ten that cuts the range into at most eight parts.
double niceStep(double range) {
    // A range that is zero, negative, NaN or infinite gets a step of 1.
    if (!(range > 0) || !std::isfinite(range)) return 1;
    const double rough = range / 8;
    // For example, a range of 100,000 gives rough 12,500 and power 10,000; 1 × 10,000 is too
    // small, so the step is 20,000.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * power >= rough) return f * power;
    return 10 * power;
}

// The step of labels from `low` to the first label at or above `high`: of the steps 1, 2, 2.5, 5
// and 10 times a power of ten that cut the axis into at most ten parts, the one whose axis ends
// lowest (the larger step where two end alike).
double tightStep(double low, double high) {
    // For example, 0 to 102,000 gives a power of 10,000. The steps 100,000, 50,000, 25,000 and
    // 20,000 end the axis at 200,000, 150,000, 125,000 and 120,000, while 10,000 would need 11
    // parts, so 20,000 is chosen.
    const double power = std::pow(10.0, std::floor(std::log10((high - low) / 10)));
    double best = 10 * power;
    double bestSpan = std::numeric_limits<double>::infinity();
    for (double f : {10.0, 5.0, 2.5, 2.0, 1.0}) {
        const double step = f * power;
        // The small tolerances keep a bound that lies on a multiple of the step from counting an
        // extra part through rounding.
        const double parts = std::ceil(high / step - 1e-9) - std::floor(low / step + 1e-9);
        if (parts > 10) continue;
        // Trying the larger factors first, and requiring a strictly smaller span, keeps the larger
        // step when two spans tie.
        if (parts * step < bestSpan - step * 1e-9) {
            best = step;
            bestSpan = parts * step;
        }
    }
    return best;
}

}  // namespace

// The chart's view: short tick marks under the x axis between the labels, and the pointer's
// position for the hover text.
class GraphView : public QChartView {
public:
    // Tracking on both the view and its viewport delivers mouse moves without a button held.
    GraphView(QChart* chart, Graph* graph) : QChartView(chart), graph_(graph) {
        setRenderHint(QPainter::Antialiasing);
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
    }

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawForeground(painter, rect);
        // Bar charts, graphs with no points and graphs not yet drawn get no extra ticks.
        if (graph_->style_ != Graph::Style::Lines || graph_->points_ < 1 || chart()->series().isEmpty()) return;
        const QRectF plot = chart()->plotArea();
        painter->save();
        painter->setPen(QPen(Qt::black, 1));
        for (int k = 1; k <= graph_->points_; k += graph_->tickEvery_) {
            // Ticks fall at points 1, 1 + tickEvery and so on; with a first number of 0 and
            // tickEvery 12, they mark x 0, 12 and 24.
            const double x = graph_->firstNumber_ + k - 1;
            const QPointF at = chart()->mapToPosition(QPointF(x, 0), chart()->series().first());
            painter->drawLine(QPointF(at.x(), plot.bottom()), QPointF(at.x(), plot.bottom() + kTickLength));
        }
        painter->restore();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        QChartView::mouseMoveEvent(event);
        // The view position finds the point, and the global position is passed on for placing the
        // hover text.
        graph_->hoverAt(event->position().toPoint(), event->globalPosition().toPoint());
    }
    void leaveEvent(QEvent* event) override {
        QChartView::leaveEvent(event);
        // The hover text itself showing under the pointer is no leaving.
        if (viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()))) return;
        graph_->hoverAt(QPoint(-1, -1), QPoint());
    }

private:
    Graph* graph_;
};

Graph::Graph(Style style, QWidget* parent) : QWidget(parent), style_(style) {
    chart_ = new QChart;
    // The legend stays hidden until drawGraph shows it for a titled graph.
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 8, 12, 4));
    view_ = new GraphView(chart_, this);
    view_->setObjectName("GraphView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

Graph::~Graph() = default;

QChartView* Graph::view() const { return view_; }

void Graph::setNumSets(int sets) {
    // Every value is reset to NaN at the current point count, so data must be written after both
    // counts are set.
    values_.assign(static_cast<std::size_t>(std::max(sets, 0)),
                   std::vector<double>(static_cast<std::size_t>(points_), kNoValue));
    thisSet_ = 1;
    thisPoint_ = 1;
}

void Graph::setNumPoints(int points) {
    points_ = std::max(points, 0);
    // Changing the point count rebuilds the sets at the new length and discards any values already
    // written.
    setNumSets(numSets());
}

void Graph::setThisSet(int set) { thisSet_ = set; }

void Graph::setThisPoint(int point) { thisPoint_ = point; }

void Graph::setGraphData(double value) {
    // Out-of-range positions are ignored, yet the point still advances, so the values after them
    // keep their places.
    if (thisSet_ >= 1 && thisSet_ <= numSets() && thisPoint_ >= 1 && thisPoint_ <= points_)
        values_[static_cast<std::size_t>(thisSet_ - 1)][static_cast<std::size_t>(thisPoint_ - 1)] = value;
    ++thisPoint_;
}

void Graph::setYAxisMax(double value) { yMax_ = value; }

void Graph::setYAxisMin(double value) { yMin_ = value; }

// Spacings below 1 become 1, which keeps the tick loop in GraphView moving forward.
void Graph::setTickEvery(int points) { tickEvery_ = std::max(points, 1); }

void Graph::setLabelEvery(int points) { labelEvery_ = std::max(points, 1); }

void Graph::setTitle(const QString& title, const QString& xAxisTitle) {
    title_ = title;
    xAxisTitle_ = xAxisTitle;
}

std::optional<double> Graph::value(int set, int point) const {
    if (set < 1 || set > numSets() || point < 1 || point > points_) return std::nullopt;
    const double v = values_[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(point - 1)];
    if (std::isnan(v)) return std::nullopt;
    return v;
}

double Graph::yAxisMax() const { return yMax_.value_or(0); }

double Graph::yAxisMin() const { return yMin_.value_or(0); }

int Graph::drawnPoints(int set) const {
    if (set < 1 || set > static_cast<int>(drawn_.size())) return 0;
    return drawn_[static_cast<std::size_t>(set - 1)];
}

void Graph::drawGraph() {
    // removeAllSeries deletes the series, but axes removed from a chart are returned to the
    // caller, so they are deleted explicitly.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    drawn_.assign(values_.size(), 0);
    chart_->setTitle(title_);
    // A graph without a title shows no legend.
    chart_->legend()->setVisible(!title_.isEmpty());
    chart_->legend()->setAlignment(style_ == Style::Lines ? Qt::AlignBottom : Qt::AlignRight);
    if (style_ == Style::Lines)
        drawLines();
    else
        drawBars();
    // The fonts are set after drawing because each draw creates new axes.
    QFont small = font();
    for (QAbstractAxis* axis : chart_->axes()) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
    }
    chart_->legend()->setFont(small);
    view_->viewport()->update();
}

void Graph::drawLines() {
    auto* x = new QValueAxis;
    // With no points, the axis still spans one unit, from firstNumber_ to firstNumber_ + 1.
    const int last = firstNumber_ + std::max(points_, 1) - 1;
    x->setRange(firstNumber_, std::max(last, firstNumber_ + 1));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(firstNumber_);
    x->setTickInterval(labelEvery_);
    x->setLabelFormat("%d");
    x->setMinorGridLineVisible(false);
    if (!xAxisTitle_.isEmpty()) x->setTitleText(xAxisTitle_);
    chart_->addAxis(x, Qt::AlignBottom);

    double high = yMax_.value_or(0);
    double low = yMin_.value_or(0);
    // The last series first, so that the first is drawn over it where they meet.
    for (std::size_t s = values_.size(); s-- > 0;) {
        QList<QPointF> points;
        for (std::size_t k = 0; k < values_[s].size(); ++k) {
            const double v = values_[s][k];
            if (std::isnan(v)) continue;
            points.append(QPointF(firstNumber_ + static_cast<double>(k), v));
            // A bound that was not set follows the data from a start of 0, so the axis includes 0
            // unless a bound is given.
            if (!yMax_) high = std::max(high, v);
            if (!yMin_) low = std::min(low, v);
        }
        if (points.size() > kMostDrawnPoints) {
            // Two points per bucket, in their order: the lowest and the highest.
            const qsizetype bucket = (points.size() + kMostDrawnPoints / 2 - 1) / (kMostDrawnPoints / 2);
            QList<QPointF> thin;
            for (qsizetype from = 0; from < points.size(); from += bucket) {
                const qsizetype to = std::min(from + bucket, points.size());
                qsizetype lo = from, hi = from;
                for (qsizetype i = from; i < to; ++i) {
                    if (points[i].y() < points[lo].y()) lo = i;
                    if (points[i].y() > points[hi].y()) hi = i;
                }
                // The two extremes are kept in x order so that the line never runs backwards.
                thin.append(points[std::min(lo, hi)]);
                if (lo != hi) thin.append(points[std::max(lo, hi)]);
            }
            if (thin.last() != points.last()) thin.append(points.last());
            points = std::move(thin);
        }
        // drawnPoints reports this count after any thinning.
        drawn_[s] = static_cast<int>(points.size());
        auto* line = new QLineSeries;
        line->setName(s < static_cast<std::size_t>(names_.size()) ? names_[static_cast<qsizetype>(s)] : QString());
        line->replace(points);
        // Series beyond the names or colours given get no name and a black pen.
        QPen pen(s < static_cast<std::size_t>(colours_.size()) ? colours_[static_cast<qsizetype>(s)] : QColor(Qt::black));
        pen.setWidth(2);
        line->setPen(pen);
        chart_->addSeries(line);
        line->attachAxis(x);
    }
    setUpYAxis(low, high, yMax_.has_value() && yMin_.has_value());
    // The y axis is built only now, once the bounds of every series are known, and is then
    // attached to all of them.
    for (QAbstractSeries* series : chart_->series()) series->attachAxis(chart_->axes(Qt::Vertical).first());
}

void Graph::drawBars() {
    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(0.6);
    double high = yMax_.value_or(0);
    double low = yMin_.value_or(0);
    // One set per value, holding it at its own point, so that each bar has its own colour.
    const std::vector<double> empty;
    const std::vector<double>& data = values_.empty() ? empty : values_.front();
    for (std::size_t k = 0; k < data.size(); ++k) {
        const double v = data[k];
        // A value never written creates no set, so its place stays an empty bar.
        if (std::isnan(v)) continue;
        auto* set = new QBarSet(k < static_cast<std::size_t>(names_.size()) ? names_[static_cast<qsizetype>(k)] : QString());
        // Stacking adds the other sets' zeros to nothing, so each point shows only its own set's
        // bar.
        for (std::size_t i = 0; i < data.size(); ++i) set->append(i == k ? v : 0.0);
        const QColor colour = k < static_cast<std::size_t>(colours_.size()) ? colours_[static_cast<qsizetype>(k)] : QColor(Qt::gray);
        set->setColor(colour);
        set->setBorderColor(colour.darker(150));
        bars->append(set);
        if (!yMax_) high = std::max(high, v);
        if (!yMin_) low = std::min(low, v);
    }
    // The first entry of drawnPoints counts the bars drawn.
    if (!drawn_.empty()) drawn_.front() = static_cast<int>(bars->count());
    chart_->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    // The legend names the bars; Qt would number the points under them.
    x->setLabelsVisible(false);
    x->setGridLineVisible(false);
    chart_->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    setUpYAxis(low, high, yMax_.has_value() && yMin_.has_value());
    bars->attachAxis(chart_->axes(Qt::Vertical).first());
}

void Graph::setUpYAxis(double low, double high, bool fixed) {
    if (!std::isfinite(low)) low = 0;
    // A non-finite low falls back to 0, and a missing or reversed range becomes one unit above
    // low.
    if (!std::isfinite(high) || !(high > low)) high = low + 1;
    double step = niceStep(high - low);
    // With both bounds given, the axis keeps them exactly and only the label step comes from
    // niceStep.
    if (!fixed) {
        // A little room above the tallest bar; the axis ends at the first label above it.
        high += (high - low) * 0.02;
        step = tightStep(low, high);
        // For example, low 0 and high 100,000 become 0 and 102,000, giving a step of 20,000 and an
        // axis that ends at 120,000.
        low = std::floor(low / step + 1e-9) * step;
        high = std::ceil(high / step - 1e-9) * step;
    }
    // Labels in whole dollars with thousands separators, one per step from 0.
    auto* y = new QCategoryAxis;
    y->setRange(low, high);
    y->setStartValue(low);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Under a range of 10, labels keep their cents; otherwise values are rounded to whole dollars
    // and the ".00" is dropped.
    const bool cents = high - low < 10;
    // The tolerance keeps a label at the top of the range despite rounding in the repeated sums.
    for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step) {
        QString label = QString::fromStdString(formatMoney(cents ? v : std::round(v)));
        if (!cents) label.remove(".00");
        y->append(label, v);
    }
    chart_->addAxis(y, Qt::AlignLeft);
}

void Graph::hoverAt(const QPoint& viewPos, const QPoint& globalPos) {
    int point = 0;
    if (style_ == Style::Lines && !chart_->series().isEmpty() && points_ > 0) {
        const QPointF scene = view_->mapToScene(viewPos);
        const QPointF inChart = chart_->mapFromScene(scene);
        if (chart_->plotArea().contains(inChart)) {
            const QPointF v = chart_->mapToValue(inChart, chart_->series().first());
            // For example, with a first number of 0, a pointer at x 11.6 rounds to 12 and gives
            // point 13.
            const long k = std::lround(v.x()) - firstNumber_ + 1;
            if (k >= 1 && k <= points_) point = static_cast<int>(k);
        }
    }
    // Repeated positions off the plot emit nothing, while every move over a point emits again,
    // even over the same point.
    if (point == hovered_ && point == 0) return;
    hovered_ = point;
    emit pointHovered(point, globalPos);
}

}  // namespace vh::ui
