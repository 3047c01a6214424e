// The charts' values read from the working file, and `chart --csv`'s work (read, compute,
// write the CSV) for a 30-year loan. Goal: under 5 ms for the CSV of a 30-year loan.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchmarks/bench_loans.h"
#include "core/common/file_ops.h"
#include "core/engine/chart_csv.h"
#include "core/engine/chart_series.h"
#include "core/formats/loan_records.h"

namespace {

using vh::bench::installLoan;

const vh::LoanChartInputs kInputs{vh::LoanType::FixedRate, vh::Currency::fromWhole(100000), 12};

void seriesOf(benchmark::State& state, const std::string& path) {
    for (auto _ : state) benchmark::DoNotOptimize(vh::loanChartSeries(path, kInputs));
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

void BM_LoanChartSeries30Years(benchmark::State& state) { seriesOf(state, installLoan("30", vh::TermUnit::Years)); }
BENCHMARK(BM_LoanChartSeries30Years)->Unit(benchmark::kMicrosecond);

void BM_LoanChartSeries32767Payments(benchmark::State& state) {
    seriesOf(state, installLoan("32767", vh::TermUnit::Months));
}
BENCHMARK(BM_LoanChartSeries32767Payments)->Unit(benchmark::kMillisecond);

// What `vardenholt-cli chart FILE --csv` does after starting: read the file, check it,
// compute the series and write the CSV.
void BM_ChartCsv30Years(benchmark::State& state) {
    const std::string path = installLoan("30", vh::TermUnit::Years);
    for (auto _ : state) {
        const vh::RecordImage image(vh::readWholeFile(path).value());
        const auto signature = image.read(vh::kSignatureRecord);
        if (!vh::passesLoanFileCheck(signature ? &*signature : nullptr)) state.SkipWithError("not a loan file");
        benchmark::DoNotOptimize(vh::loanChartCsv(vh::loanChartSeries(image, kInputs)));
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_ChartCsv30Years)->Unit(benchmark::kMicrosecond);

}  // namespace
