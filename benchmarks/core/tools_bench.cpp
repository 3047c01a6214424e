// The best loan selector's Calculate and an extra-payment edit, and a buy-vs-rent recalculation,
// each over its file in a temporary folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/tools/bestloan/comparison_calculate.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "core/tools/buyrent/purchase_dialog.h"
#include "core/tools/buyrent/rent_buy_compare.h"

namespace {

std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardenholt-tools-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

vh::bestloan::CalculationInputs twoLoans() {
    vh::bestloan::CalculationInputs in;
    in.startDateText = "01/15/2004";
    in.loanText = "$200,000.00";
    in.a = {"6", "30", vh::bestloan::TermUnitChoice::Years, ""};
    in.b = {"5.5", "30", vh::bestloan::TermUnitChoice::Years, "$5,000.00"};
    return in;
}

// As the selector window calculates: one rewrite of the file.
void calculate(const std::string& folder) { vh::bestloan::CalculateComparison(folder, twoLoans()); }

// Calculate with both loans computed: two recomputations, the verdict and the rewrite.
void BM_SelectorCalculate(benchmark::State& state) {
    const std::string folder = freshFolder();
    vh::bestloan::StartFreshComparison(folder);
    calculate(folder);
    for (auto _ : state) calculate(folder);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SelectorCalculate)->Unit(benchmark::kMillisecond);

// One extra-payment cell left: the edit and the Calculate it starts.
void BM_SelectorExtraPaymentEdit(benchmark::State& state) {
    const std::string folder = freshFolder();
    vh::bestloan::StartFreshComparison(folder);
    calculate(folder);
    long amount = 0;
    for (auto _ : state) {
        vh::bestloan::setLoanExtraPayment(folder, vh::bestloan::Loan::A, 13, vh::Currency::fromWhole(++amount % 500));
        calculate(folder);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SelectorExtraPaymentEdit)->Unit(benchmark::kMillisecond);

// A year button of buy vs rent: the year's figures and the thirty-year conclusion.
void BM_RentBuyCompare(benchmark::State& state) {
    const std::string folder = freshFolder();
    vh::buyrent::OpenBuyRent(folder);
    vh::buyrent::CalculateMortgage(folder, "$160,000.00", "6", "30");
    vh::buyrent::PurchaseDialogTexts d = vh::buyrent::LoadPurchaseDialog(folder);
    d.txtP = "$160,000.00";
    d.txtR = "6";
    d.txtY = "30";
    d.lblMonthlyPay = "$959.28";
    vh::buyrent::PurchaseDialogOK(folder, d);
    const vh::buyrent::OwningRentingTexts f{"$3,000.00", "$800.00", "$0.00", "$1,200.00", "3", "$0.00", "$959.28"};
    vh::buyrent::SaveYearOneInputs(folder, f);
    int year = 0;
    for (auto _ : state) benchmark::DoNotOptimize(vh::buyrent::RentBuyCompare(folder, year++ % 30 + 1, f));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RentBuyCompare)->Unit(benchmark::kMicrosecond);

}  // namespace
