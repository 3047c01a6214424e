// The old text format's reader alone, in memory: its items, then the text read into the record
// format as the conversion reads it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/formats/loan_file.h"
#include "core/session/old_format_conversion.h"
#include "fuzz/old_text_items.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vh::fuzz::checkItems(text);

    std::string reason;
    const auto unit = size % 2 ? vh::TermUnit::Months : vh::TermUnit::Years;
    const auto loan = vh::convertOldText(text, unit, reason);
    if (!loan) {
        if (reason.empty()) std::abort();
        return 0;
    }
    // The records read back as a loan file with every row it listed.
    const vh::LoanFileResult back = vh::parseLoanFile(loan->image);
    if (!back.contents || back.contents->rows.empty() || back.contents->rows.size() > 32767) std::abort();
    return 0;
}
