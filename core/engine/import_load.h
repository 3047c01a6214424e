#pragma once
// The recomputation of an old loan file's rows once they are in the record format (importLoad).

#include <cstdint>
#include <string>

#include "core/common/record_file.h"
#include "core/formats/loan_records.h"

namespace vh {

// The loan terms importLoad takes from the loan panel.
struct ImportTerms {
    LoanKind kind = LoanType::FixedRate;
    TermUnit unit = TermUnit::Years;
    std::string amountText;  // p
    std::string rateText;    // r
};

// importLoad on an image of converted records: interest, principal and balances recomputed
// from the loan amount, the schedule ended at its payoff, the summary and the baseline interest
// written, and the image compacted. False (with `reason`) when the records cannot be converted.
bool importLoad(RecordImage& image, const ImportTerms& terms, std::string& reason);

}  // namespace vh
