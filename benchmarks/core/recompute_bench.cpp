// Update (recomputeWorkingFile) of a 30-year loan with extra payments and of a 32,767-payment loan,
// with the reading and the atomic rewrite of the working file, and in memory for comparison.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "benchmarks/bench_loans.h"
#include "core/common/file_ops.h"
#include "core/engine/extra_payment_range.h"
#include "core/engine/generation.h"
#include "core/engine/recompute.h"
#include "core/formats/working_files.h"

namespace {

// A generated loan installed as the working file of a fresh folder, with $100 extra on every
// payment (which ends it years early) when `extra` is set.
std::string installLoan(const char* term, vh::TermUnit unit, bool extra) {
    const std::string path = vh::bench::installLoan(term, unit);
    if (extra) {
        vh::ExtraPaymentRequest req;
        req.amountText = "100";
        req.range = vh::ExtraPaymentRange::EntireLoan;
        vh::writeExtraPaymentRange(path, req, true,
                                   vh::undoCopyPath(std::filesystem::path(path).parent_path().string()));
    }
    return path;
}

const vh::RecomputeInputs kInputs{vh::LoanType::FixedRate, vh::Currency::fromWhole(100000), 12};

void updateFile(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        const auto r = vh::recomputeWorkingFile(path, kInputs);
        if (!r.ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

void BM_Update30YearLoanWithExtraPayments(benchmark::State& state) {
    updateFile(state, installLoan("30", vh::TermUnit::Years, true));
}
BENCHMARK(BM_Update30YearLoanWithExtraPayments)->Unit(benchmark::kMicrosecond);

void BM_Update30YearLoanWithExtraPaymentsInMemory(benchmark::State& state) {
    const std::string path = installLoan("30", vh::TermUnit::Years, true);
    const vh::RecordImage original(*vh::readWholeFile(path));
    for (auto _ : state) {
        vh::RecordImage image = original;
        benchmark::DoNotOptimize(vh::recomputeSchedule(image, kInputs));
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_Update30YearLoanWithExtraPaymentsInMemory)->Unit(benchmark::kMicrosecond);

void BM_Update32767PaymentLoan(benchmark::State& state) {
    updateFile(state, installLoan("32767", vh::TermUnit::Months, false));
}
BENCHMARK(BM_Update32767PaymentLoan)->Unit(benchmark::kMillisecond);

}  // namespace
