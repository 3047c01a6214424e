#pragma once
// Record-by-record access to the working file for the year table's edits: the file is opened
// for one edit, its summary read, and every row index checked against what the file holds.

#include <optional>
#include <string>

#include "core/common/record_file.h"
#include "core/formats/loan_records.h"

namespace vh {

enum class EditStatus {
    Done,
    NoFile,          // the working file does not exist or cannot be opened
    NotALoanFile,    // header or summary record missing
    NoSuchPayment,   // the payment or year lies outside the schedule
    NotAdjustable,   // a rate edit on a loan that is not adjustable
    InvalidValue,    // a rate not strictly between 0 and 100, an amount out of range
    WriteFailed,
};

std::string describeEdit(EditStatus status);

class WorkingRows {
public:
    EditStatus open(const std::string& path);

    const LoanHeader& header() const { return header_; }
    LoanSummary& summary() { return summary_; }
    // Payments present: PaymentCount, bounded by the rows the file holds.
    long paymentCount() const { return count_; }
    bool hasPayment(long payNo) const { return payNo >= 1 && payNo <= count_; }

    std::optional<ScheduleRow> row(long payNo) const;
    bool put(long payNo, const ScheduleRow& row);
    bool putSummary();

private:
    RecordFile file_;
    LoanHeader header_;
    LoanSummary summary_;
    long count_ = 0;
};

}  // namespace vh
