// An old text loan file converted in memory: read into the record format, its rows recomputed
// (importLoad), and the result read back as a loan file and updated as the year table would.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/engine/import_load.h"
#include "core/engine/recompute.h"
#include "core/formats/loan_file.h"
#include "core/session/old_format_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const auto unit = size % 2 ? vh::TermUnit::Months : vh::TermUnit::Years;
    auto loan = vh::convertOldText(text, unit, reason);
    if (!loan) return 0;
    if (!vh::importLoad(loan->image, loan->terms, reason)) {
        if (reason.empty()) std::abort();
        return 0;
    }
    const vh::LoanFileResult back = vh::parseLoanFile(loan->image);
    if (!back.contents || back.contents->rows.empty()) std::abort();
    const vh::RecomputeInputs inputs{loan->loan.kind, loan->loan.loanAmount, loan->loan.paymentsPerYear};
    const vh::RecomputeResult update = vh::recomputeSchedule(loan->image, inputs);
    if (update.ok() && update.paymentCount < 1) std::abort();
    return 0;
}
