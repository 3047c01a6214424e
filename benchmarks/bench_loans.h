#pragma once
// Loans for the core benchmarks: $100,000 at 6 % from 01/15/2004, installed as the working file
// of a fresh temporary folder.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/engine/generation.h"
#include "core/formats/working_files.h"

namespace vh::bench {

inline std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardenholt-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// The working file's path.
inline std::string installLoan(const char* term, TermUnit unit) {
    LoanInputs in;
    in.amountText = "100000";
    in.rateText = "6";
    in.termText = term;
    in.unit = unit;
    in.startText = "01/15/2004";
    const auto outcome = generateLoan(in, 0);
    const std::string folder = freshFolder();
    if (!outcome.loan || !installWorkingFile(folder, outcome.loan->file.bytes())) std::abort();
    return workingFilePath(folder);
}

}  // namespace vh::bench
