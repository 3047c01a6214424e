/*
 * Loads the working file whole into a RecordImage, decodes its header and summary, and bounds the
 * payment count by the rows actually present. Row reads and puts go through that image. put and
 * putSummary record which records changed, and save writes those back in one pass and then clears
 * the list.
 */
#include "core/engine/working_rows.h"

#include <algorithm>

#include "core/common/file_ops.h"
#include "core/formats/loan_file_save.h"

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

namespace {

// Up to this many changed records are written in place; more rewrite the whole file.
constexpr std::size_t kInPlaceRecords = 32;

}  // namespace

EditStatus WorkingRows::open(const std::string& path) {
    if (!fileExists(path)) return EditStatus::NoFile;
    auto bytes = readWholeFile(path, kMaxLoanFileBytes);
    if (!bytes) return EditStatus::NoFile;
    path_ = path;
    image_ = RecordImage(std::move(*bytes));
    changed_.clear();
    const auto header = image_.read(kHeaderRecord);
    const auto summary = image_.read(kSummaryRecord);
    if (!header || !summary) return EditStatus::NotALoanFile;
    header_ = LoanHeader::decode(*header);
    summary_ = LoanSummary::decode(*summary);
    // PaymentCount is clamped to the records after the first ten. A file of 130 records that
    // claims 360 payments gives 120; a negative count gives 0.
    count_ = std::clamp<long>(summary_.PaymentCount, 0, std::max(0L, image_.recordCount() - 10));
    return EditStatus::Done;
}

std::optional<ScheduleRow> WorkingRows::row(long payNo) const {
    if (!hasPayment(payNo)) return std::nullopt;
    auto r = image_.read(rowRecord(payNo));
    if (!r) return std::nullopt;
    return ScheduleRow::decode(*r);
}

bool WorkingRows::put(long payNo, const ScheduleRow& row) {
    if (!hasPayment(payNo)) return false;
    image_.write(rowRecord(payNo), row.encode());
    // A record put twice is listed twice, and in place it is written twice.
    changed_.push_back(rowRecord(payNo));
    return true;
}

void WorkingRows::putSummary() {
    image_.write(kSummaryRecord, summary_.encode());
    changed_.push_back(kSummaryRecord);
}

EditStatus WorkingRows::save() {
    if (changed_.empty()) return EditStatus::Done;
    bool written = false;
    if (changed_.size() <= kInPlaceRecords) {
        RecordFile file;
        // Writing stops at the first failed record; the records before it are already on disk.
        written = fileExists(path_) && file.open(path_);
        for (long record : changed_) written = written && file.write(record, *image_.read(record));
    } else {
        written = writeFileAtomically(path_, image_.bytes(), Durability::Scratch);
    }
    // The list is cleared even after a failure, so a second save writes nothing.
    changed_.clear();
    return written ? EditStatus::Done : EditStatus::WriteFailed;
}

}  // namespace vh
