#include "core/engine/chart_csv.h"

#include <algorithm>
#include <charconv>

#include "core/common/money_text.h"

namespace vh {

namespace {

std::string cents(double value) {
    const auto c = roundToCents(value);
    return c ? plainDecimal(*c) : std::string();
}

// A point's cell, empty past the end of its series; appended in place, as a chart has up to
// 32,768 points.
void appendCell(std::string& out, const std::vector<double>& series, std::size_t k) {
    if (k < series.size()) out += cents(series[k]);
}

// A legend caption on one line: its lines joined and runs of spaces made one.
std::string oneLine(const std::string& caption) {
    std::string line;
    for (char c : caption) {
        if (c == '\n') c = ' ';
        if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
        line += c;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::string loanChartCsv(const LoanChartSeries& series) {
    std::string out = "point,scheduled,without_early\n";
    const std::size_t rows = std::max(series.scheduled.size(), series.withoutEarly.size());
    out.reserve(rows * 32 + out.size());
    for (std::size_t k = 0; k < rows; ++k) {
        char index[24];
        out.append(index, std::to_chars(index, index + sizeof index, k).ptr);
        out += ',';
        appendCell(out, series.scheduled, k);
        out += ',';
        appendCell(out, series.withoutEarly, k);
        out += '\n';
    }
    return out;
}

std::string summaryChartCsv(const SummaryChartValues& values) {
    std::string out = "item,amount\n";
    for (const SummaryChartItem& item : values.items) {
        out += oneLine(item.caption);
        out += ',';
        if (item.amount) out += cents(item.amount->toDouble());
        out += '\n';
    }
    return out;
}

}  // namespace vh
