// The selector file's reader alone, in memory: the check the window makes before it restores a
// comparison (every row of a computed loan), the texts it restores, and the records as the
// computations read them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/common/money_text.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/stored_comparison.h"

namespace bl = vh::bestloan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bl::StoredComparison stored = bl::parseStoredComparison(std::vector<std::uint8_t>(data, data + size));
    if (stored.state == bl::StoredState::Kept) {
        const bl::SelectorHeader& h = stored.header;
        if (!(h.LoanAmount > vh::Currency()) || vh::formatDate(h.StartDate).empty()) std::abort();
        (void)vh::formatMoney(h.LoanAmount);
        for (bl::Loan loan : {bl::Loan::A, bl::Loan::B}) {
            const bl::SelectorLoanCounts& c = h.of(loan);
            if (c.Count < 0 || c.Count > c.InitialCount || c.InitialCount > bl::kMaxPayments) std::abort();
            (void)vh::formatMoney(static_cast<double>(c.Fees));
        }
    }

    // What the computations read: the header with its counts brought into the layout, the
    // closing costs and the rows, none past the layout's records.
    const bl::SelectorImage image = bl::SelectorImage::fromBytes(std::vector<std::uint8_t>(data, data + size));
    if (image.records().recordCount() > bl::kLastRecord) std::abort();
    const bl::SelectorHeader header = image.header();
    for (bl::Loan loan : {bl::Loan::A, bl::Loan::B}) {
        const bl::SelectorLoanCounts& c = header.of(loan);
        if (c.InitialCount < 0 || c.InitialCount > bl::kMaxPayments || c.Count < 0 || c.Count > c.InitialCount ||
            c.Years > bl::kMaxYears)
            std::abort();
        (void)image.closeCost(loan);
        // Every row decodes alike; the first and the last the header counts stand for them.
        for (int n : {1, static_cast<int>(c.Count)})
            if (const auto row = image.row(loan, n)) (void)row->RemainingPrincipal;
        if (image.row(loan, 0) || image.row(loan, bl::kMaxPayments + 1)) std::abort();
    }
    return 0;
}
