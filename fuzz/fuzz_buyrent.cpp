// The buy-vs-rent file as its window uses it: the load (restore or defaults), the displayed
// years' comparison, the purchasing dialog's load, Calculate and OK, and the year-1 inputs, each
// on the file as given, in a private folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/common/record.h"
#include "core/tools/buyrent/buyrent_file.h"
#include "core/tools/buyrent/purchase_dialog.h"
#include "core/tools/buyrent/rent_buy_compare.h"
#include "fuzz/fuzz_folder.h"

namespace br = vh::buyrent;

namespace {

// A rewrite keeps at most the records the layout defines; a file left alone keeps its size.
void checkFile(const std::string& dir, std::size_t inputSize) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(br::buyRentPath(dir), ec);
    const std::uintmax_t limit = static_cast<std::uintmax_t>(br::kLastRecord) * vh::kRecordSize;
    if (!ec && size > limit && size != inputSize) std::abort();
    vh::fuzz::folder().expectOnly({"buyrent", "buyrent/Buy_Vs_Rent_File.tmp"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = vh::fuzz::folder();
    auto fresh = [&] {
        const std::string dir = folder.fresh("buyrent");
        vh::fuzz::FuzzFolder::put(br::buyRentPath(dir), data, size);
        return dir;
    };

    // Opening the window, then paging through the years.
    std::string dir = fresh();
    const br::OpenResult opened = br::OpenBuyRent(dir);
    // The first and last years, and those around the end of the loan, where the figures change.
    const int t = br::BuyRentImage::load(dir).info().value_or(br::BuyRentInfo{}).YearsInLoan;
    for (int y : {1, t - 1, t, t + 1, br::kMaxYears}) (void)br::RentBuyCompare(dir, y, opened.fields);
    checkFile(dir, size);

    // The purchasing dialog on the file as given: load, Calculate with what it shows, OK.
    dir = fresh();
    br::PurchaseDialogTexts dialog = br::LoadPurchaseDialog(dir);
    (void)br::PurchaseClosingCostTotals(dialog.txtP, dialog.closeCost);
    const br::MortgageResult mortgage = br::CalculateMortgage(dir, dialog.txtP, dialog.txtR, dialog.txtY);
    if (mortgage.monthsWritten < 0 || mortgage.monthsWritten > br::kMaxMonths) std::abort();
    (void)br::PurchaseDialogOK(dir, dialog);
    (void)br::RentBuyCompare(dir, 1 + static_cast<int>(size % br::kMaxYears), opened.fields);
    checkFile(dir, size);

    // The year-1 inputs typed over the file as given.
    dir = fresh();
    (void)br::SaveYearOneInputs(dir, opened.fields);
    (void)br::RentBuyCompare(dir, br::kMaxYears, opened.fields);
    checkFile(dir, size);
    return 0;
}
