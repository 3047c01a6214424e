// A loan file as the program reads it: check, header, summary, the rows bounded by PaymentCount.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/money_text.h"
#include "files/loan_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::RecordImage image(std::vector<std::uint8_t>(data, data + size));
    const vh::LoanFileResult result = vh::parseLoanFile(image);
    if (!result.contents) return 0;
    // Everything a display shows of it must be printable without failing.
    const auto& c = *result.contents;
    (void)vh::formatMoney(c.header.LoanAmount);
    (void)vh::formatDate(c.header.StartDate);
    (void)vh::formatMoney(c.summary.TotalInterest);
    for (const auto& row : c.rows) {
        (void)vh::formatDate(row.PayDate);
        (void)vh::formatMoney(row.RemainingPrincipal);
        (void)vh::formatMoney(static_cast<double>(row.Rate));
    }
    return 0;
}
