// The largest loan, 32,767 monthly payments, through every command of vardenholt-cli that holds a
// whole loan, run in-process as the program runs them, each also at 4,096, 8,192 and 16,384
// payments: Google Benchmark fits each one's time to the payment count, and every run reports
// its peak memory. (compare holds at most 360 months and buyrent 30 years.)

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/bench_loans.h"
#include "benchmarks/peak_memory.h"
#include "cli/run.h"
#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/formats/loan_file.h"
#include "tests/support/loan_files.h"
#include "tests/support/temp_folder.h"

namespace {

using vh::bench::PeakMemory;

// A loan file of state.range(0) monthly payments in a fresh folder.
class SizedLoanFile {
public:
    explicit SizedLoanFile(const benchmark::State& state) : payments(state.range(0)), path(folder.file("loan.vdh")) {
        vh::writeFileAtomically(path, vh::bench::loanFileBytes(std::to_string(payments).c_str(), vh::TermUnit::Months));
    }
    long payments;
    vh::test::TempFolder folder;
    std::string path;
};

// One command line; false (with the benchmark skipped) when it did not succeed.
bool run(benchmark::State& state, const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    if (vh::cli::runCommandLine(args, out, err) == 0) return true;
    state.SkipWithError(err.str().c_str());
    return false;
}

// The same command line at every iteration; `{}` in it stands for the loan file, `@` for a file
// beside it.
void command(benchmark::State& state, const std::vector<std::string>& pattern) {
    const SizedLoanFile loan(state);
    std::vector<std::string> args;
    for (const std::string& a : pattern)
        args.push_back(a == "{}" ? loan.path : a.rfind('@', 0) == 0 ? loan.folder.file(a.substr(1)) : a);
    const PeakMemory memory;
    for (auto _ : state)
        if (!run(state, args)) return;
    memory.report(state, loan.payments);
}

void BM_LargestLoanCli_New(benchmark::State& state) {
    command(state, {"new", "--amount", "100000", "--rate", "6", "--term", std::to_string(state.range(0)), "--unit",
                    "months", "--start", "01/15/2004", "-o", "@new.vdh"});
}
void BM_LargestLoanCli_Show(benchmark::State& state) { command(state, {"show", "{}"}); }
void BM_LargestLoanCli_ShowCsv(benchmark::State& state) { command(state, {"show", "{}", "--csv"}); }
void BM_LargestLoanCli_Update(benchmark::State& state) { command(state, {"update", "{}"}); }
void BM_LargestLoanCli_ExtraEntireLoan(benchmark::State& state) {
    command(state, {"extra", "{}", "--amount", "0", "--entire"});
}
void BM_LargestLoanCli_Escrow(benchmark::State& state) {
    command(state, {"escrow", "{}", "--payment", "1", "--amount", "150"});
}
void BM_LargestLoanCli_ChartCsv(benchmark::State& state) { command(state, {"chart", "{}", "--csv"}); }
void BM_LargestLoanCli_ChartPng(benchmark::State& state) { command(state, {"chart", "{}", "-o", "@chart.png"}); }
void BM_LargestLoanCli_PrintPdf(benchmark::State& state) {
    command(state, {"print", "{}", "--kind", "financial", "-o", "@report.pdf"});
}

// convert: an old text loan file of as many payments made a loan file (written anew before
// each run, as convert replaces it).
void BM_LargestLoanCli_Convert(benchmark::State& state) {
    const SizedLoanFile loan(state);
    const auto payment = vh::readLoanFile(loan.path).contents->rows.front().Payment;
    const std::string text = vh::test::oldLoanText(static_cast<int>(loan.payments), vh::plainDecimal(payment));
    const std::string old = loan.folder.file("old.dat");
    const PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        vh::test::writeText(old, text);
        state.ResumeTiming();
        if (!run(state, {"convert", old})) return;
    }
    memory.report(state, loan.payments);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)->Complexity()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_LargestLoanCli_New)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_Show)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_ShowCsv)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_Update)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_ExtraEntireLoan)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_Escrow)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_ChartCsv)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_ChartPng)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_PrintPdf)->Apply(sizes);
BENCHMARK(BM_LargestLoanCli_Convert)->Apply(sizes);
