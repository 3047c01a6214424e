#pragma once
// Loans for the core benchmarks: $100,000 at 6 % from 01/15/2004, installed as the working file
// of a fresh temporary folder.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine/generation.h"
#include "core/formats/working_files.h"

namespace vh::bench {

inline std::string freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vardenholt-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// The loan file of a loan of `term` in `unit`.
inline std::vector<std::uint8_t> loanFileBytes(const char* term, TermUnit unit, LoanType type = LoanType::FixedRate) {
    LoanInputs in;
    in.amountText = "100000";
    in.rateText = "6";
    in.termText = term;
    in.unit = unit;
    in.type = type;
    in.startText = "01/15/2004";
    const auto outcome = generateLoan(in, 0);
    if (!outcome.loan) std::abort();
    return outcome.loan->file.bytes();
}

// The working file's path.
inline std::string installLoan(const char* term, TermUnit unit, LoanType type = LoanType::FixedRate) {
    const std::string folder = freshFolder();
    if (!installWorkingFile(folder, loanFileBytes(term, unit, type))) std::abort();
    return workingFilePath(folder);
}

}  // namespace vh::bench
