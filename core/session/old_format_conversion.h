#pragma once
// Conversion of an old text loan file (Import0): the text read, its rows recomputed, the loan
// installed as the working file and the old file replaced by its conversion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/common/record_file.h"
#include "core/engine/import_load.h"
#include "core/formats/loan_records.h"

namespace vh {

inline constexpr const char* kInvalidLoanFileMessage = "This is an invalid loan file.";
inline constexpr const char* kOldFileCopyName = "oldfile.dat";
inline constexpr const char* kConversionTempName = "tempFile._dh";

// What the loan panel and the year table show once the converted loan is loaded.
struct ConvertedLoan {
    std::string description;   // txtLoanDescription (trimmed)
    std::string amountText;    // p, money text
    std::string rateText;      // r
    std::string termText;      // ym, the term item as written in the old file
    std::string startText;     // d, "mm/dd/yyyy"
    LoanKind kind = LoanType::FixedRate;  // LoanType
    TermUnit unit = TermUnit::Years;  // OptionYear, or OptionMonth captioned "Months"/"Biweeks"
    Currency loanAmount;       // CurrentLoanAmount
    DateValue startDate = 0;   // CurrentStartDate
    int paymentsPerYear = 12;
    int paymentCount = 0;
    int enabledYearButtons = 0;
    int scrollMax = 0;
    std::string keptTextPath;  // the old text, kept beside the opened file
    LoanSummary summary;
};

// The old text read into the record format, before its rows are recomputed (importLoad).
struct OldTextLoan {
    RecordImage image;
    ConvertedLoan loan;  // its counts, summary and kept text's name are set by convertOldLoanFile
    ImportTerms terms;
};

// The old text held in memory, read as convertOldLoanFile reads it; nullopt (with `reason`) when it is no
// old loan file.
std::optional<OldTextLoan> convertOldText(std::string_view text, TermUnit panelUnit, std::string& reason);

struct ConversionResult {
    std::optional<ConvertedLoan> loan;
    std::string message;  // "This is an invalid loan file." when loan is empty
    std::string reason;   // why, for the command line
    bool writeFailed = false;  // the text was read as an old loan file, but a file could not be written
    std::vector<std::uint8_t> records;  // the converted loan, as `path` now holds it
};

// The conversion up to the working file: the old text file at `path` is converted, its text kept
// beside it under the name ending "original.vdh" and `path` rewritten with the converted loan,
// which the result holds. The program folder's working file and undo copy are not touched, so a
// loan that is open stays as it was whatever happens. On failure no temporary file is left and
// `path` is untouched.
ConversionResult convertOldLoanFile(const std::string& programFolder, const std::string& path, TermUnit panelUnit);


// Import0: converts the old text file at `path` (convertOldLoanFile) and installs the converted
// loan as the working file of `programFolder` with its undo copy. On failure no temporary file is
// left and the working file and undo copy are as they were. `panelUnit` is the loan panel's term
// unit, which stays when the term's label is none of the three known ones.
ConversionResult Import0(const std::string& programFolder, const std::string& path, TermUnit panelUnit);

// The kept text's name: the opened file's name without its last three characters, followed by
// "original.vdh", in the opened file's folder (loan.dat gives loan.original.vdh).
std::string keptTextPath(const std::string& path);

}  // namespace vh
