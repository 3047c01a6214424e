// A loan file's reader alone, in memory: the check, the header, the summary and the rows bounded
// by PaymentCount, and the loan panel's texts of what it read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/formats/loan_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::LoanFileResult result = vh::parseLoanFile(vh::RecordImage(std::vector<std::uint8_t>(data, data + size)));
    if (!result.contents) {
        if (result.error.empty()) std::abort();
        return 0;
    }
    const auto& c = *result.contents;
    // Exactly the rows the summary counts, each at its place in the file.
    if (static_cast<long>(c.rows.size()) != c.summary.PaymentCount) std::abort();
    if (size < static_cast<std::size_t>(vh::rowRecord(c.summary.PaymentCount)) * vh::kRecordSize) std::abort();
    // What Open shows in the loan panel; none of it may fail, whatever the bytes.
    (void)vh::formatMoney(c.header.LoanAmount);
    (void)vh::singleText(c.header.InterestRate);
    (void)vh::singleText(c.header.TermCount);
    (void)vh::formatDate(c.header.StartDate);
    (void)c.header.kind().caption();
    return 0;
}
