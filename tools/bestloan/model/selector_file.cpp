/*
 * Keeps the selector file as an in-memory image of numbered records. Load copies the file's
 * records into the image, and the getters and setters decode and encode header, payment row and
 * closing cost records at their record numbers. Save writes the whole image back in one atomic
 * write, so nothing reaches the disk between load and save.
 */
#include "tools/bestloan/model/selector_file.h"

#include <algorithm>

#include "common/file_ops.h"

namespace vh::bestloan {

const char* const kSelectorFileName = "Best_Loan_Selector_File.tmp";

std::string selectorPath(const std::string& folder) { return joinPath(folder, kSelectorFileName); }

SelectorImage SelectorImage::load(const std::string& folder) {
    SelectorImage s;
    s.path_ = selectorPath(folder);
    RecordFile file;
    // A missing or unopenable file yields an empty image that still holds its path, so save can
    // still write to it.
    if (!file.open(s.path_, true)) return s;
    // Records past kLastRecord are ignored, and reading stops at the first record that cannot be
    // read.
    const long count = std::min(file.recordCount(), kLastRecord);
    s.image_.reserve(count);
    for (long n = 1; n <= count; ++n) {
        auto record = file.read(n);
        if (!record) break;
        s.image_.write(n, *record);
    }
    return s;
}

SelectorHeader SelectorImage::header() const {
    auto record = image_.read(kHeaderRecord);
    // Without a header record the default-constructed header is returned.
    return record ? SelectorHeader::decode(*record) : SelectorHeader{};
}

void SelectorImage::setHeader(const SelectorHeader& header) { image_.write(kHeaderRecord, header.encode()); }

std::optional<SelectorRow> SelectorImage::row(Loan loan, int n) const {
    // Row numbers outside 1..kMaxPayments yield nothing here, and setRow ignores them.
    if (n < 1 || n > kMaxPayments) return std::nullopt;
    auto record = image_.read(rowRecord(loan, n));
    if (!record) return std::nullopt;
    return SelectorRow::decode(*record);
}

void SelectorImage::setRow(Loan loan, int n, const SelectorRow& row) {
    if (n < 1 || n > kMaxPayments) return;
    image_.write(rowRecord(loan, n), row.encode());
}

std::optional<SelectorCloseCost> SelectorImage::closeCost(Loan loan) const {
    auto record = image_.read(closeCostRecord(loan));
    if (!record) return std::nullopt;
    return SelectorCloseCost::decode(*record);
}

void SelectorImage::setCloseCost(Loan loan, const SelectorCloseCost& cost) {
    image_.write(closeCostRecord(loan), cost.encode());
}

bool SelectorImage::save() const { return writeFileAtomically(path_, image_.bytes()); }

}  // namespace vh::bestloan
