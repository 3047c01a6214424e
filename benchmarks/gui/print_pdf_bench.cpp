// A whole schedule by financial year printed to PDF through QPrinter, as the command line and
// "print to file" write it. Goals: under 300 ms for a 30-year loan, under 10 s for a
// 32,767-payment loan.

#include <benchmark/benchmark.h>

#include "benchmarks/bench_loans.h"
#include "gui/printing/pdf_report.h"
#include "tests/support/temp_folder.h"

namespace {

void printToPdf(benchmark::State& state, const char* term, vh::TermUnit unit) {
    const std::string loan = vh::bench::installLoan(term, unit);
    vh::test::TempFolder folder;
    const vh::ReportRequest request{vh::ReportKind::Financial, {}, false, vh::LoanType::FixedRate};
    for (auto _ : state) {
        const std::string error = vh::ui::writeReportPdf(loan, request, folder.file("report.pdf"));
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
}

void BM_PrintPdf30Years(benchmark::State& state) { printToPdf(state, "30", vh::TermUnit::Years); }
void BM_PrintPdf32767Payments(benchmark::State& state) { printToPdf(state, "32767", vh::TermUnit::Months); }

}  // namespace

BENCHMARK(BM_PrintPdf30Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPdf32767Payments)->Unit(benchmark::kMillisecond)->Iterations(1);
