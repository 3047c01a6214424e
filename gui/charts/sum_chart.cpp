/*
 * Builds the summary chart window: a bar graph on the left and a column of coloured legend boxes
 * on the right, each with a caption and a read-only amount. values_ is read once in the
 * initialiser list, before the constructor body runs. It then feeds the boxes, the bar graph and
 * the graph's accessible description alike. placeBox sets each box's top and height in twips; for
 * a reverse mortgage it moves and enlarges the first four boxes, and the last two are hidden.
 */
#include "gui/charts/sum_chart.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/common/money_text.h"
#include "gui/base/accessible_names.h"
#include "gui/base/layout_units.h"
#include "gui/charts/chart_graphs.h"
#include "gui/charts/graph.h"

namespace vh::ui {

namespace {

constexpr int kSumChartTop = ChartWindow::kVisibleTop;
constexpr int kBoxLeft = 510;
// The box column runs from kBoxLeft to 4 pixels short of the content width. Its left edge and
// width stay in pixels; only tops and heights are in twips.
constexpr int kBoxWidth = ChartWindow::kContentWidth - kBoxLeft - 4;
constexpr int kBoxHeight = 780;  // twips
constexpr int kSumChartValueWidth = 100;

// Edits a copy of the widget's palette and sets it back. The caller picks the roles: frames use
// Window and WindowText, amount fields use Base and Text.
void setColours(QWidget* w, QPalette::ColorRole background, const QColor& fill, QPalette::ColorRole foreground,
            const QColor& text) {
    QPalette p = w->palette();
    p.setColor(background, fill);
    p.setColor(foreground, text);
    w->setPalette(p);
}

}  // namespace

SumChart::SumChart(const std::string& workingFile, LoanKind kind, QWidget* parent)
    : ChartWindow("SumChart", "Mortgage Summary", "txtSumChartPrintHead", "txtSumChartPrintTail", "cmdPrintSumChart",
                  "Print Summary Chart", parent),
      values_(summaryChartValues(workingFile, kind)) {
    describeWindow(this, "The loan's totals side by side: principal, payments with and without early principal "
                         "payment, interest, early principal payment and interest saved.");
    SumChart1_ = new Graph(Graph::Style::Bars, this);
    SumChart1_->setObjectName("SumChart1");
    SumChart1_->setGeometry(8, kSumChartTop + 10, kBoxLeft - 20, 370);

    const QColor white(255, 255, 255);
    const QList<QColor>& colours = summaryColours();
    // Top to bottom in the order of the chart's values.
    boxes_ = {
        addBox("Picture1", "Text11", "Text6", 2760, colours[0], white),
        addBox("Picture2", "Text12", "Text7", 3600, colours[1], white),
        addBox("Picture3", "Text13", "Text8", 4440, colours[2], kChartBlue),
        addBox("Picture4", "Text14", "Text9", 5280, colours[3], white),
        addBox("Picture6", "Text2", "Text3", 6120, colours[4], kChartBlue),
        addBox("Picture5", "Text15", "Text1", 6960, colours[5], kChartBlue),
    };
    // Four taller boxes fill the span the six used. They are 1200 twips high and their tops step
    // by about 1250 twips, so the last ends at 7700, against 7740 (6960 + 780) for the sixth
    // normal box.
    if (values_.reverseMortgage) {
        placeBox(boxes_[0], 2760, 1200);
        placeBox(boxes_[1], 4000, 1200);
        placeBox(boxes_[2], 5250, 1200);
        placeBox(boxes_[3], 6500, 1200);
        boxes_[4].box->hide();
        boxes_[5].box->hide();
    }
    QStringList inWords;
    // Stops at the shorter of boxes_ and the items, so with fewer items the remaining boxes keep
    // an empty caption and amount.
    for (qsizetype i = 0; i < boxes_.size() && i < static_cast<qsizetype>(values_.items.size()); ++i) {
        const SummaryChartItem& item = values_.items[static_cast<std::size_t>(i)];
        boxes_[i].caption->setText(QString::fromStdString(item.caption));
        if (item.amount) boxes_[i].value->setText(QString::fromStdString(formatMoney(*item.amount)));
        nameByCaption(boxes_[i].value, boxes_[i].caption);
        // One "caption amount" phrase per box goes into the chart's accessible description below;
        // an item without an amount contributes its caption words only.
        inWords << captionWords(boxes_[i].caption->text()) + " " + boxes_[i].value->text();
    }
    fillSummaryGraph(*SumChart1_, values_);
    nameChart(SumChart1_, "Loan Summary Chart", "A bar for each total, in the order of the boxes: " + inWords.join("; ") + ".");

    printButton()->setGeometry(kBoxLeft, kSumChartTop + 14, 150, 26);
}

SumChart::LegendBox SumChart::addBox(const char* box, const char* caption, const char* value, int topTwips,
                                     const QColor& fill, const QColor& text) {
    LegendBox b;
    b.box = new QFrame(this);
    b.box->setObjectName(box);
    b.box->setAutoFillBackground(true);
    setColours(b.box, QPalette::Window, fill, QPalette::WindowText, text);
    b.caption = new QLabel(b.box);
    b.caption->setObjectName(caption);
    b.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    b.value = new QLineEdit(b.box);
    b.value->setObjectName(value);
    b.value->setReadOnly(true);
    b.value->setFrame(false);
    b.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Tab skips the field, but a click can still focus it, so the amount can be selected and
    // copied.
    b.value->setFocusPolicy(Qt::ClickFocus);
    // A line edit paints its background with Base, so this blends the field into the box's fill.
    setColours(b.value, QPalette::Base, fill, QPalette::Text, text);
    QFont bold = b.value->font();
    bold.setBold(true);
    b.value->setFont(bold);
    placeBox(b, topTwips, kBoxHeight);
    return b;
}

// The caption fills the left part with 6-pixel margins. The 22-pixel-high amount field sits at the
// right, ending 6 pixels from the box's edge, with its top at (height − 22) / 2 so it is centred
// vertically.
void SumChart::placeBox(const LegendBox& b, int topTwips, int heightTwips) {
    const int height = twips(heightTwips);
    b.box->setGeometry(kBoxLeft, twips(topTwips), kBoxWidth, height);
    b.caption->setGeometry(6, 2, kBoxWidth - kSumChartValueWidth - 12, height - 4);
    b.value->setGeometry(kBoxWidth - kSumChartValueWidth - 6, (height - 22) / 2, kSumChartValueWidth, 22);
}

}  // namespace vh::ui
