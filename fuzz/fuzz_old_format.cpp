// An old text loan file: its items, then the whole conversion (Import0) with the program's folder
// and the file's folder in a private folder. A refused file must be left as it was with nothing
// else behind; a converted one must read back as a loan file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/common/file_ops.h"
#include "core/formats/loan_file.h"
#include "core/session/old_format_conversion.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/old_text_items.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vh::fuzz::checkItems(text);

    const auto& folder = vh::fuzz::folder();
    const std::string program = folder.fresh("program");
    const std::string docs = folder.fresh("docs");
    const std::string path = docs + "/loan.dat";
    vh::fuzz::FuzzFolder::put(path, data, size);
    // The panel's unit stays when the term's label is none of the known ones.
    const auto unit = size % 2 ? vh::TermUnit::Months : vh::TermUnit::Years;
    const vh::ConversionResult result = vh::Import0(program, path, unit);

    const auto after = vh::readWholeFile(path);
    if (!result.loan) {
        if (result.message != vh::kInvalidLoanFileMessage) std::abort();
        if (!after || *after != std::vector<std::uint8_t>(data, data + size)) std::abort();
        folder.expectOnly({"program", "docs", "docs/loan.dat"});
        return 0;
    }
    const vh::LoanFileResult back = vh::parseLoanFile(vh::RecordImage(*after));
    if (!back.contents || back.contents->summary.PaymentCount != result.loan->paymentCount) std::abort();
    const auto kept = vh::readWholeFile(result.loan->keptTextPath);
    if (!kept || *kept != std::vector<std::uint8_t>(data, data + size)) std::abort();
    folder.expectOnly({"program", "docs", "docs/loan.dat", "docs/loan.original.vdh",
                       "program/Vardenholt_Working_File.tmp", "program/Vardenholt_Original_File.tmp"});
    return 0;
}
