// The largest loan, 32,767 monthly payments, through every computation that holds a whole loan,
// each also at 4,096, 8,192 and 16,384 payments: Google Benchmark fits each one's time to the
// payment count (the BigO lines must read N, not N^2), and every run reports its peak memory, in
// all and per payment (which must stay flat as the loan grows).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "benchmarks/bench_loans.h"
#include "benchmarks/peak_memory.h"
#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/engine/chart_csv.h"
#include "core/engine/chart_series.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/extra_payment_range.h"
#include "core/engine/print_report.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "core/engine/undo.h"
#include "core/engine/year_edits.h"
#include "core/engine/year_totals.h"
#include "core/formats/loan_file.h"
#include "core/formats/loan_file_save.h"
#include "core/formats/working_files.h"
#include "core/session/old_format_conversion.h"
#include "fuzz/counting_printer.h"
#include "tests/support/loan_files.h"

namespace {

using vh::bench::PeakMemory;

const vh::RecomputeInputs kInputs{vh::LoanType::FixedRate, vh::Currency::fromWhole(100000), 12};

// A loan of state.range(0) monthly payments, installed as the working file of a fresh folder
// (with its undo copy), removed with the folder at the end.
class SizedLoan {
public:
    explicit SizedLoan(const benchmark::State& state, vh::LoanType type = vh::LoanType::FixedRate)
        : payments_(state.range(0)),
          working_(vh::bench::installLoan(std::to_string(payments_).c_str(), vh::TermUnit::Months, type)),
          folder_(std::filesystem::path(working_).parent_path().string()) {
        vh::copyFileAtomically(working_, undo());
    }
    ~SizedLoan() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    SizedLoan(const SizedLoan&) = delete;
    SizedLoan& operator=(const SizedLoan&) = delete;

    long payments() const { return payments_; }
    const std::string& working() const { return working_; }
    std::string undo() const { return vh::undoCopyPath(folder_); }
    std::string file(const char* name) const { return vh::joinPath(folder_, name); }

private:
    long payments_;
    std::string working_;
    std::string folder_;
};

// New Loan Calculation: the schedule generated and written as the working file.
void BM_LargestLoan_Generate(benchmark::State& state) {
    const SizedLoan loan(state);
    vh::LoanInputs in;
    in.amountText = "100000";
    in.rateText = "6";
    in.termText = std::to_string(loan.payments());
    in.unit = vh::TermUnit::Months;
    in.startText = "01/15/2004";
    const PeakMemory memory;
    for (auto _ : state) {
        const auto outcome = vh::generateLoan(in, 0);
        if (!outcome.loan || !vh::writeFileAtomically(loan.working(), outcome.loan->file.bytes())) {
            state.SkipWithError("the loan was not generated");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// A loan file read and checked whole, as the command line's show and the file commands read it.
void BM_LargestLoan_Read(benchmark::State& state) {
    const SizedLoan loan(state);
    const PeakMemory memory;
    for (auto _ : state) {
        const auto result = vh::readLoanFile(loan.working());
        if (!result.contents) {
            state.SkipWithError(result.error.c_str());
            return;
        }
    }
    memory.report(state, loan.payments());
}

// One edit of the year table in the middle of the loan, then Update of the working file.
void BM_LargestLoan_ExtraPaymentAndUpdate(benchmark::State& state) {
    const SizedLoan loan(state);
    const int middle = static_cast<int>(loan.payments() / 2);
    bool one = true;
    const PeakMemory memory;
    for (auto _ : state) {
        vh::setExtraPayment(loan.working(), middle, vh::Currency::fromWhole(one ? 1 : 0));
        one = !one;
        if (!vh::recomputeWorkingFile(loan.working(), kInputs).ok()) {
            state.SkipWithError("Update failed");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// The extra-payment dialog's OK over the entire loan, then Update.
void BM_LargestLoan_ExtraPaymentRangeAndUpdate(benchmark::State& state) {
    const SizedLoan loan(state);
    vh::ExtraPaymentRequest request;
    request.range = vh::ExtraPaymentRange::EntireLoan;
    bool one = true;
    const PeakMemory memory;
    for (auto _ : state) {
        request.amountText = one ? "0.01" : "0";
        one = !one;
        vh::writeExtraPaymentRange(loan.working(), request, false, loan.undo());
        if (!vh::recomputeWorkingFile(loan.working(), kInputs).ok()) {
            state.SkipWithError("Update failed");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// An escrow payment typed into the year table's first row: the escrow balance carried on to the
// last payment.
void BM_LargestLoan_EscrowEdit(benchmark::State& state) {
    const SizedLoan loan(state);
    long amount = 0;
    const PeakMemory memory;
    for (auto _ : state) {
        if (vh::setEscrowPayment(loan.working(), 1, vh::Currency::fromWhole(++amount % 300)) != vh::EditStatus::Done) {
            state.SkipWithError("the escrow payment was not written");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// An adjustable loan's rate typed into the year table in year 2: the payment of every later
// row re-amortized, then Update.
void BM_LargestLoan_RateEditAndUpdate(benchmark::State& state) {
    const SizedLoan loan(state, vh::LoanType::AdjustableRate);
    const vh::RecomputeInputs inputs{vh::LoanType::AdjustableRate, kInputs.currentLoanAmount, 12};
    bool one = true;
    const PeakMemory memory;
    for (auto _ : state) {
        const auto rate = vh::setYearRate(loan.working(), 2, one ? 6.5 : 6.25, inputs.currentLoanAmount);
        one = !one;
        if (rate.status != vh::EditStatus::Done || !vh::recomputeWorkingFile(loan.working(), inputs).ok()) {
            state.SkipWithError("the rate was not changed");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// The year table's Undo: the undo copy put back.
void BM_LargestLoan_Undo(benchmark::State& state) {
    const SizedLoan loan(state);
    const PeakMemory memory;
    for (auto _ : state) {
        if (!vh::undoEdits(loan.working(), loan.undo(), vh::LoanType::FixedRate, kInputs.currentLoanAmount, 12).ok) {
            state.SkipWithError("Undo failed");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// Save: the working file copied to the user's loan file.
void BM_LargestLoan_Save(benchmark::State& state) {
    const SizedLoan loan(state);
    const std::string target = loan.file("saved.vdh");
    const PeakMemory memory;
    for (auto _ : state) {
        if (!vh::saveLoanFile(loan.working(), target)) {
            state.SkipWithError("Save failed");
            return;
        }
    }
    memory.report(state, loan.payments());
}

// The loan chart's values from the working file, and their CSV.
void BM_LargestLoan_ChartValuesAndCsv(benchmark::State& state) {
    const SizedLoan loan(state);
    const vh::LoanChartInputs in{kInputs.loanKind, kInputs.currentLoanAmount, 12};
    const PeakMemory memory;
    for (auto _ : state) benchmark::DoNotOptimize(vh::loanChartCsv(vh::loanChartSeries(loan.working(), in)));
    memory.report(state, loan.payments());
}

// The whole schedule by financial year and by calendar year composed line by line from the
// working file, as the print window sends it to the printer.
void BM_LargestLoan_ReportLines(benchmark::State& state) {
    const SizedLoan loan(state);
    const PeakMemory memory;
    for (auto _ : state) {
        vh::RecordFile file;
        file.open(loan.working(), true);
        for (vh::ReportKind kind : {vh::ReportKind::Financial, vh::ReportKind::Calendar}) {
            vh::fuzz::CountingPrinter printer;
            if (!vh::printReport(printer, {kind, {}, false, kInputs.loanKind}, file)) {
                state.SkipWithError("the report stopped");
                return;
            }
        }
    }
    memory.report(state, loan.payments());
}

// The year table's totals of the last financial year and of the last calendar year.
void BM_LargestLoan_LastYearTotals(benchmark::State& state) {
    const SizedLoan loan(state);
    const int n = static_cast<int>(loan.payments());
    vh::RecordFile file;
    file.open(loan.working(), true);
    const auto summary = vh::LoanSummary::decode(*file.read(vh::kSummaryRecord));
    const PeakMemory memory;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vh::financialYearTotals(file, n, 12, summary.PayoffYear, false));
        const auto period = vh::findCalendarPeriod(file, n, 12, summary.LastCalendarYear);
        if (!period) {
            state.SkipWithError("no last calendar year");
            return;
        }
        benchmark::DoNotOptimize(vh::calendarPeriodTotals(file, *period, false));
    }
    memory.report(state, loan.payments());
}

// An old text loan file of as many payments converted (Import0), as Open converts it.
void BM_LargestLoan_ConvertOldText(benchmark::State& state) {
    const SizedLoan loan(state);
    const auto first = vh::readLoanFile(loan.working());
    const std::string text = vh::test::oldLoanText(static_cast<int>(loan.payments()),
                                                   vh::plainDecimal(first.contents->rows.front().Payment));
    const std::string old = loan.file("old.dat");
    const std::string program = loan.file("program");
    std::filesystem::create_directories(program);
    const PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        vh::test::writeText(old, text);
        state.ResumeTiming();
        const auto result = vh::Import0(program, old, vh::TermUnit::Months);
        if (!result.loan || result.loan->paymentCount != loan.payments()) {
            state.SkipWithError(("the old text was not converted whole: " + result.reason).c_str());
            return;
        }
    }
    memory.report(state, loan.payments());
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)->Complexity()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_LargestLoan_Generate)->Apply(sizes);
BENCHMARK(BM_LargestLoan_Read)->Apply(sizes);
BENCHMARK(BM_LargestLoan_ExtraPaymentAndUpdate)->Apply(sizes);
BENCHMARK(BM_LargestLoan_ExtraPaymentRangeAndUpdate)->Apply(sizes);
BENCHMARK(BM_LargestLoan_EscrowEdit)->Apply(sizes);
BENCHMARK(BM_LargestLoan_RateEditAndUpdate)->Apply(sizes);
BENCHMARK(BM_LargestLoan_Undo)->Apply(sizes);
BENCHMARK(BM_LargestLoan_Save)->Apply(sizes);
BENCHMARK(BM_LargestLoan_ChartValuesAndCsv)->Apply(sizes);
BENCHMARK(BM_LargestLoan_ReportLines)->Apply(sizes);
BENCHMARK(BM_LargestLoan_LastYearTotals)->Apply(sizes);
BENCHMARK(BM_LargestLoan_ConvertOldText)->Apply(sizes);
