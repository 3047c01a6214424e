#pragma once
// The printed reports of the current loan (statement, entire loan by financial or calendar year,
// one financial or calendar year), composed line by line onto a ReportPrinter from the working
// file's records.

#include <string>

#include "core/common/record_file.h"
#include "core/engine/print_choices.h"
#include "core/engine/report_printer.h"
#include "core/formats/loan_kind.h"

namespace vh {

struct ReportRequest {
    ReportKind kind = ReportKind::Statement;
    PrintChoices choices;
    bool compact = false;  // leaves out the spacing lines and the first page's number
    LoanKind loanKind = LoanType::FixedRate;  // the loan panel's: chooses the columns
};

// Prints the heading, the loan block, the kind's body and the closing summary. False when a
// record could not be read or the printer failed: the report stops there, what was printed
// stays. Chart kinds print nothing.
bool printReport(ReportPrinter& printer, const ReportRequest& request, const RecordFile& file);
bool printReport(ReportPrinter& printer, const ReportRequest& request, const RecordImage& file);

}  // namespace vh
