// Generation of a loan into a working file, against one plain sequential write of the same size.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/common/date.h"
#include "core/common/file_ops.h"
#include "core/engine/generation.h"
#include "core/formats/working_files.h"

namespace {

// The folder is made on the first call only, since the static is initialized once per process, and
// every benchmark here writes into it; it is never removed, and a failed mkdtemp aborts the whole
// run.
std::string benchFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vardenholt-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern;
    }();
    return folder;
}

vh::LoanInputs inputs(const char* term, vh::TermUnit unit) {
    vh::LoanInputs in;
    in.amountText = "100000";
    in.rateText = "6";
    in.termText = term;
    in.unit = unit;
    in.startText = "01/15/2004";
    return in;
}

// Each iteration generates the loan again and replaces the working file through
// writeFileAtomically, so the time holds both generation and the write; outcome.loan is used
// unchecked, so the inputs must always generate a loan.
void generateToFile(benchmark::State& state, const vh::LoanInputs& in) {
    const std::string path = vh::workingFilePath(benchFolder());
    for (auto _ : state) {
        auto outcome = vh::generateLoan(in, 0);
        benchmark::DoNotOptimize(vh::writeFileAtomically(path, outcome.loan->file.bytes()));
    }
}

void BM_Generate30YearLoan(benchmark::State& state) { generateToFile(state, inputs("30", vh::TermUnit::Years)); }
BENCHMARK(BM_Generate30YearLoan)->Unit(benchmark::kMicrosecond);

// The same generation with no file write, so the gap between this and BM_Generate30YearLoan is the
// cost of the write.
void BM_Generate30YearLoanInMemory(benchmark::State& state) {
    const auto in = inputs("30", vh::TermUnit::Years);
    for (auto _ : state) benchmark::DoNotOptimize(vh::generateLoan(in, 0));
}
BENCHMARK(BM_Generate30YearLoanInMemory)->Unit(benchmark::kMicrosecond);

void BM_Generate32767PaymentLoan(benchmark::State& state) {
    generateToFile(state, inputs("32767", vh::TermUnit::Months));
}
BENCHMARK(BM_Generate32767PaymentLoan)->Unit(benchmark::kMillisecond);

// The yardstick: the same 3.3 MB written with one sequential write through the same atomic path.
void BM_SequentialWriteOfSameSize(benchmark::State& state) {
    // (32767 + 10) * 100 = 3,277,700 bytes of 0x5A, the 3.3 MB written through the same atomic
    // path as the generated loan.
    const std::vector<std::uint8_t> bytes(static_cast<std::size_t>(32767 + 10) * 100, 0x5A);
    const std::string path = vh::joinPath(benchFolder(), "plain.tmp");
    for (auto _ : state) benchmark::DoNotOptimize(vh::writeFileAtomically(path, bytes));
}
BENCHMARK(BM_SequentialWriteOfSameSize)->Unit(benchmark::kMillisecond);

}  // namespace
