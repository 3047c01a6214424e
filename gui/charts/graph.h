#pragma once
// The chart component of the chart windows: series of values over numbered points, filled value
// by value, with y-axis limits and x-axis tick and label spacing, drawn with Qt Charts as one
// line per series or as one coloured bar per value.

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QChart;
class QChartView;

namespace vh::ui {

class GraphView;

class Graph : public QWidget {
    Q_OBJECT
public:
    enum class Style { Lines, Bars };

    explicit Graph(Style style, QWidget* parent = nullptr);
    ~Graph() override;

    // Series and points. Setting either clears the values.
    void setNumSets(int sets);
    void setNumPoints(int points);
    int numPoints() const { return points_; }
    int numSets() const { return static_cast<int>(values_.size()); }
    // The current series and point, both counted from 1.
    void setThisSet(int set);
    void setThisPoint(int point);
    // The value of the current point of the current series; the current point moves on by one,
    // so a series is filled by giving its values in order. A value past the last point is dropped.
    void setGraphData(double value);
    void setYAxisMax(double value);
    void setYAxisMin(double value);
    // A tick mark and a label on the x axis every k-th point, from the first.
    void setTickEvery(int points);
    void setLabelEvery(int points);

    // Drawing: a colour per series (lines) or per point (bars), the number shown under the
    // first point, and names for the chart's own legend (hidden unless a title is set).
    void setColours(const QList<QColor>& colours) { colours_ = colours; }
    void setFirstPointNumber(int number) { firstNumber_ = number; }
    void setNames(const QStringList& names) { names_ = names; }
    void setTitle(const QString& title, const QString& xAxisTitle = {});
    // Builds the picture from the values set so far.
    void drawGraph();

    // The value at a point of a series (both from 1); empty when none was set.
    std::optional<double> value(int set, int point) const;
    int tickEvery() const { return tickEvery_; }
    int labelEvery() const { return labelEvery_; }
    double yAxisMax() const;
    double yAxisMin() const;
    // Points drawn for a series of a line chart: all of them, or two per bucket (the lowest and
    // the highest) where a long series has more than the picture can show.
    int drawnPoints(int set) const;
    QChart* chart() const { return chart_; }
    QChartView* view() const;

signals:
    // The pointer rests over the x position of a point of a line chart (0 when it left the plot).
    void pointHovered(int point, const QPoint& globalPos);

private:
    friend class GraphView;
    void drawLines();
    void drawBars();
    void setUpYAxis(double low, double high, bool fixed);
    void hoverAt(const QPoint& viewPos, const QPoint& globalPos);

    Style style_;
    int points_ = 0;
    int thisSet_ = 0;
    int thisPoint_ = 0;
    std::vector<std::vector<double>> values_;  // NaN where no value was set
    std::optional<double> yMax_;
    std::optional<double> yMin_;
    int tickEvery_ = 1;
    int labelEvery_ = 1;
    int firstNumber_ = 1;
    QList<QColor> colours_;
    QStringList names_;
    QString title_;
    QString xAxisTitle_;
    std::vector<int> drawn_;
    QChart* chart_ = nullptr;
    GraphView* view_ = nullptr;
    int hovered_ = 0;
};

}  // namespace vh::ui
