#pragma once
// What the loan-file targets check of a parsed loan file: Update in memory, and the charts.

#include <cmath>
#include <cstdlib>

#include "core/engine/chart_csv.h"
#include "core/engine/chart_series.h"
#include "core/engine/recompute.h"
#include "core/formats/loan_file.h"

namespace vh::fuzz {

// The loan panel's values as an opened file sets them.
inline RecomputeInputs panelInputs(const LoanHeader& header) {
    return {header.kind(), header.LoanAmount, header.kind().paymentsPerYear()};
}

// Update on a copy: a recomputed file reads back as a loan file with the counted rows.
inline void checkUpdate(const RecordImage& image, const RecomputeInputs& inputs) {
    RecordImage work = image;
    const RecomputeResult update = recomputeSchedule(work, inputs);
    if (!update.ok()) return;
    const LoanFileResult back = parseLoanFile(work);
    if (!back.contents || back.contents->summary.PaymentCount != update.paymentCount || update.paymentCount < 1)
        std::abort();
}

// The charts: finite values within their points and an axis with a range, whatever the rows hold;
// and, with `csv`, their CSV texts.
inline void checkCharts(const RecordImage& image, const RecomputeInputs& inputs, bool csv = true) {
    const LoanChartSeries chart =
        loanChartSeries(image, {inputs.loanKind, inputs.currentLoanAmount, inputs.paymentsPerYear});
    for (const auto* series : {&chart.scheduled, &chart.withoutEarly}) {
        if (static_cast<int>(series->size()) > chart.points) std::abort();
        for (double v : *series)
            if (!std::isfinite(v)) std::abort();
    }
    if (!std::isfinite(chart.yMax) || !(chart.yMax > chart.yMin) || chart.tickSpacing < 1 || chart.labelSpacing < 1)
        std::abort();
    const SummaryChartValues summary = summaryChartValues(image, inputs.loanKind);
    if (!csv) return;
    (void)loanChartCsv(chart);
    (void)summaryChartCsv(summary);
}

}  // namespace vh::fuzz
