#pragma once
// The loan chart (Chart, "Mortgage Chart"): the remaining principal after each payment as
// scheduled (green) and as it would be without any early payment (red); for a reverse mortgage
// the loan balance alone. Its content is read once, when it opens.

#include "core/engine/chart_series.h"
#include "gui/charts/chart_window.h"

class QLabel;
class QFrame;

namespace vh::ui {

class Graph;

class Chart : public ChartWindow {
    Q_OBJECT
public:
    Chart(const std::string& workingFile, const LoanChartInputs& loan, QWidget* parent = nullptr);

    Graph* graph() const { return Graph1_; }
    const LoanChartSeries& series() const { return series_; }
    // The hover text at a point (from 1): its payment number and both balances.
    QString pointText(int point) const;
    QLabel* hoverText() const { return lblPointText_; }

private:
    QLabel* addText(const char* name, const QString& text, const QColor& colour, const QRect& at, QWidget* parent);
    void showPointText(int point, const QPoint& globalPos);

    LoanChartSeries series_;
    Graph* Graph1_ = nullptr;
    QFrame* Picture1_ = nullptr;
    QLabel* lblPointText_ = nullptr;
};

}  // namespace vh::ui
