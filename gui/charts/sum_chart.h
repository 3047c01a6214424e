#pragma once
// The summary chart (SumChart, "Mortgage Summary"): the loan's totals side by side, one bar per
// value in the colour of its legend box, with the amounts in the boxes; four totals for a
// reverse mortgage. Its content is read once, when it opens.

#include <QList>

#include "core/engine/chart_series.h"
#include "gui/charts/chart_window.h"

class QFrame;
class QLabel;
class QLineEdit;

namespace vh::ui {

class Graph;

class SumChart : public ChartWindow {
    Q_OBJECT
public:
    SumChart(const std::string& workingFile, LoanKind kind, QWidget* parent = nullptr);

    Graph* graph() const { return SumChart1_; }
    const SummaryChartValues& values() const { return values_; }

private:
    struct LegendBox {
        QFrame* box;
        QLabel* caption;
        QLineEdit* value;
    };
    LegendBox addBox(const char* box, const char* caption, const char* value, int topTwips, const QColor& colour,
                     const QColor& text);
    void placeBox(const LegendBox& box, int topTwips, int heightTwips);

    SummaryChartValues values_;
    Graph* SumChart1_ = nullptr;
    QList<LegendBox> boxes_;
};

}  // namespace vh::ui
