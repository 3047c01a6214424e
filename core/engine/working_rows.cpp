#include "core/engine/working_rows.h"

#include <algorithm>

#include "core/common/file_ops.h"

namespace vh {

std::string describeEdit(EditStatus status) {
    switch (status) {
        case EditStatus::Done: return {};
        case EditStatus::NoFile: return "the working file cannot be opened";
        case EditStatus::NotALoanFile: return "the file has no loan header or summary";
        case EditStatus::NoSuchPayment: return "no such payment in the schedule";
        case EditStatus::NotAdjustable: return "rates can be changed only for an adjustable-rate loan";
        case EditStatus::InvalidValue: return "the value is out of range";
        case EditStatus::WriteFailed: return "the working file could not be written";
    }
    return {};
}

EditStatus WorkingRows::open(const std::string& path) {
    if (!fileExists(path) || !file_.open(path)) return EditStatus::NoFile;
    const auto header = file_.read(kHeaderRecord);
    const auto summary = file_.read(kSummaryRecord);
    if (!header || !summary) return EditStatus::NotALoanFile;
    header_ = LoanHeader::decode(*header);
    summary_ = LoanSummary::decode(*summary);
    count_ = std::clamp<long>(summary_.PaymentCount, 0, std::max(0L, file_.recordCount() - 10));
    return EditStatus::Done;
}

std::optional<ScheduleRow> WorkingRows::row(long payNo) const {
    if (!hasPayment(payNo)) return std::nullopt;
    auto r = file_.read(rowRecord(payNo));
    if (!r) return std::nullopt;
    return ScheduleRow::decode(*r);
}

bool WorkingRows::put(long payNo, const ScheduleRow& row) {
    return hasPayment(payNo) && file_.write(rowRecord(payNo), row.encode());
}

bool WorkingRows::putSummary() { return file_.write(kSummaryRecord, summary_.encode()); }

}  // namespace vh
