#pragma once
// The working file for the year table's edits: read for one edit, its summary read, every row
// index checked against what the file holds, and the changes written back once.

#include <optional>
#include <string>
#include <vector>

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

// The working file held in memory for one edit: read whole when opened, changed row by row,
// and written by save(): a few records in place, more through one rewrite of the whole file
// (a temporary file and a rename), so that an edit of every row costs one write, not one each.
class WorkingRows {
public:
    EditStatus open(const std::string& path);
    const LoanHeader& header() const { return header_; }
    LoanSummary& summary() { return summary_; }
    // Payments present: PaymentCount, bounded by the rows the file holds.
    long paymentCount() const { return count_; }
    bool hasPayment(long payNo) const { return payNo >= 1 && payNo <= count_; }
    std::optional<ScheduleRow> row(long payNo) const;
    // Changes held until save(); false for a payment outside the schedule.
    bool put(long payNo, const ScheduleRow& row);
    void putSummary();
    EditStatus save();

private:
    std::string path_;
    RecordImage image_;
    std::vector<long> changed_;
    LoanHeader header_;
    LoanSummary summary_;
    long count_ = 0;
};

}  // namespace vh
