// The best loan selector's file as its window uses it: what it restores, the verdict, a year's view,
// the costs and closing-cost dialog, Calculate and the recomputations, the row edits and the
// rewrites, each on the file as given, in a private folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/close_cost_dialog.h"
#include "core/tools/bestloan/comparison_calculate.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_edits.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/selector_view.h"
#include "core/tools/bestloan/stored_comparison.h"
#include "fuzz/fuzz_folder.h"

namespace bl = vh::bestloan;

namespace {

std::uint32_t hashOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size && i < 256; ++i) h = (h ^ data[i]) * 16777619u;
    return h ^ static_cast<std::uint32_t>(size);
}

// The window's texts as it shows them for the header.
std::string loanTextOf(const bl::SelectorHeader& h) { return vh::formatMoney(h.LoanAmount); }
std::string feesTextOf(const bl::SelectorHeader& h, bl::Loan loan) {
    return vh::formatMoney(static_cast<double>(h.of(loan).Fees));
}

// A rewrite keeps at most the records the layout defines; a file left alone keeps its size.
void checkFile(const std::string& dir, std::size_t inputSize) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(bl::selectorPath(dir), ec);
    const std::uintmax_t limit = static_cast<std::uintmax_t>(bl::kLastRecord) * vh::kRecordSize;
    if (!ec && size > limit && size != inputSize) std::abort();
    vh::fuzz::folder().expectOnly({"selector", "selector/Best_Loan_Selector_File.tmp"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = vh::fuzz::folder();
    const std::uint32_t h = hashOf(data, size);
    const int k = static_cast<int>(h % 30);
    const int r = static_cast<int>((h >> 5) % 12);
    const int n = static_cast<int>((h >> 9) % 362);
    const bl::Loan loan = (h >> 20) & 1 ? bl::Loan::B : bl::Loan::A;
    const vh::Currency amount = vh::Currency::fromTicks(static_cast<std::int64_t>((h >> 21) % 2000) * 10000);
    auto fresh = [&] {
        const std::string dir = folder.fresh("selector");
        vh::fuzz::FuzzFolder::put(bl::selectorPath(dir), data, size);
        return dir;
    };

    // What the window finds when it opens, Conclusion and what the window shows next.
    std::string dir = fresh();
    const bl::StoredComparison stored = bl::ReadStoredComparison(dir);
    if (stored.state == bl::StoredState::Kept && stored.header.LoanAmount <= vh::Currency()) std::abort();
    const bl::SelectorHeader header = bl::SelectorImage::load(dir).header();
    const bl::ConclusionResult verdict = bl::Conclusion(dir);
    if (verdict.breakEvenYearIndex < 0 || verdict.breakEvenYearIndex > bl::kNoBreakEven) std::abort();
    (void)bl::ShowSelectorYear(dir, verdict.showYearIndex.value_or(k) % 30, verdict.breakEvenPayment);
    (void)bl::LoanTotalCost(dir, bl::Loan::A);
    (void)bl::LoanTotalCost(dir, bl::Loan::B);
    (void)bl::LoadCloseCostDialog(dir, loan, loanTextOf(header));
    checkFile(dir, size);

    // Calculate: the loans recomputed from their rows (or computed anew), then the verdict.
    dir = fresh();
    (void)bl::Update1(dir, loanTextOf(header), feesTextOf(header, bl::Loan::A));
    (void)bl::Update2(dir, loanTextOf(header), feesTextOf(header, bl::Loan::B));
    (void)bl::Conclusion(dir);
    (void)bl::BestLoanUpdateClear(dir);
    checkFile(dir, size);
    dir = fresh();
    bl::CalculationInputs inputs;
    inputs.startDateText = vh::formatDate(header.StartDate);
    inputs.loanText = loanTextOf(header);
    inputs.a = {"6", "30", bl::TermUnitChoice::Years, feesTextOf(header, bl::Loan::A)};
    inputs.b = {"5.5", std::to_string(1 + n), bl::TermUnitChoice::Months, feesTextOf(header, bl::Loan::B)};
    (void)bl::NewCalculation(dir, inputs);
    (void)bl::Conclusion(dir);
    checkFile(dir, size);
    dir = fresh();
    (void)bl::CalculateComparison(dir, inputs);
    checkFile(dir, size);

    // The row edits, then the loan's recomputation.
    dir = fresh();
    (void)bl::ReamortizeFromYear(dir, loan, k, "5.25");
    (void)bl::SetYearPayment(dir, loan, k, vh::formatMoney(amount + vh::Currency::fromTicks(10000)));
    (void)bl::SetExtraPayment(dir, loan, n, amount);
    (void)bl::RepeatExtraPayment(dir, loan, k, r, amount, (h >> 1) & 1);
    (void)(loan == bl::Loan::A ? bl::Update1 : bl::Update2)(dir, loanTextOf(header), feesTextOf(header, loan));
    checkFile(dir, size);

    // Clear of one loan and the closing cost dialog's OK.
    dir = fresh();
    vh::CloseCostEntries entries{"1", "0.5", "300", "", "x", "100", "50", "75", "1e300"};
    (void)bl::SaveCloseCostDialog(dir, loan, entries, "$1,025.00");
    (void)bl::BestLoanClear(dir, loan == bl::Loan::A ? bl::Loan::B : bl::Loan::A);
    (void)bl::Conclusion(dir);
    checkFile(dir, size);
    return 0;
}
