// The charts' values read from the working file, and `chart --csv`'s work (read, compute,
// write the CSV) for a 30-year loan. Goal: under 5 ms for the CSV of a 30-year loan.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/file_ops.h"
#include "engine/chart_csv.h"
#include "engine/chart_series.h"
#include "engine/generation.h"
#include "formats/loan_records.h"
#include "formats/working_files.h"

namespace {

// A generated loan installed as the working file of a fresh folder.
std::string installLoan(const char* term, vh::TermUnit unit) {
    std::string folder = (std::filesystem::temp_directory_path() / "vardenholt-chart-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    vh::LoanInputs in;
    in.amountText = "100000";
    in.rateText = "6";
    in.termText = term;
    in.unit = unit;
    in.startText = "01/15/2004";
    const auto outcome = vh::generateLoan(in, 0);
    if (!outcome.loan || !vh::installWorkingFile(folder, outcome.loan->file.bytes())) std::abort();
    return vh::workingFilePath(folder);
}

const vh::LoanChartInputs kInputs{"Fixed Rate", vh::Currency::fromWhole(100000), 12};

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
