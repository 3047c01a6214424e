#pragma once
// The texts a printed chart carries above and below its picture: the heading and the loan's
// summary.

#include <optional>
#include <string>

#include "core/common/record_file.h"
#include "core/engine/print_choices.h"
#include "core/formats/loan_kind.h"

namespace vh {

// "Vardenholt 2004:  Loan Chart" or "Vardenholt 2004:  Loan Summary Chart".
std::string chartPrintHead(ReportKind kind);

// The loan's description, terms and totals, lines joined by CR LF and ending with one; numbers
// in their shortest decimal text. Empty when a record cannot be read. `kind` is the loan
// panel's, which chooses the reverse mortgage's lines.
std::optional<std::string> chartPrintTail(const RecordFile& file, LoanKind kind);
std::optional<std::string> chartPrintTail(const RecordImage& file, LoanKind kind);

}  // namespace vh
