#pragma once
// Reading a whole loan file for display and export, with every record the readers need checked.

#include <optional>
#include <string>
#include <vector>

#include "core/common/record_file.h"
#include "core/formats/loan_records.h"

namespace vh {

struct LoanFileContents {
    std::string description;  // record 2, trimmed
    LoanHeader header;
    LoanSummary summary;
    std::vector<ScheduleRow> rows;  // payments 1 to PaymentCount
};

struct LoanFileResult {
    std::optional<LoanFileContents> contents;
    std::string error;  // why the file was refused, when contents is empty
};

// Parses a loan file held in memory: it must pass the loan-file check and hold the header,
// the summary and PaymentCount rows (PaymentCount from 0 to 32,767).
LoanFileResult parseLoanFile(const RecordImage& image);
LoanFileResult readLoanFile(const std::string& path);

}  // namespace vh
