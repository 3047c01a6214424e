/*
 * Holds the selector file of a folder as a record image. `load` reads at most the bytes of records
 * 1 to 723 and passes them to `fromBytes`. The accessors map the record numbers from
 * selector_records.h to decoded header, closing-cost and row values. Every change stays in memory
 * until `save` writes the image to the path `load` remembered.
 */
#include "core/tools/bestloan/selector_file.h"

#include <algorithm>

#include "core/common/file_ops.h"

namespace vh::bestloan {

const char* const kSelectorFileName = "Best_Loan_Selector_File.tmp";

std::string selectorPath(const std::string& folder) { return joinPath(folder, kSelectorFileName); }

namespace {

// 723 records times kRecordSize: the most bytes `load` ever asks for.
constexpr std::size_t kLayoutBytes = static_cast<std::size_t>(kLastRecord) * kRecordSize;

}  // namespace

SelectorImage SelectorImage::load(const std::string& folder) {
    const std::string path = selectorPath(folder);
    // One read of the records the layout defines; whatever follows them is never looked at.
    SelectorImage s = fromBytes(readFileStart(path, kLayoutBytes).value_or(std::vector<std::uint8_t>()));
    s.path_ = path;
    return s;
}

SelectorImage SelectorImage::fromBytes(std::vector<std::uint8_t> bytes) {
    SelectorImage s;
    s.image_ = RecordImage::firstRecords(std::move(bytes), kLastRecord);
    return s;
}

SelectorHeader SelectorImage::header() const {
    auto record = image_.read(kHeaderRecord);
    return record ? SelectorHeader::decode(*record) : SelectorHeader{};
}

void SelectorImage::setHeader(const SelectorHeader& header) { image_.write(kHeaderRecord, header.encode()); }

std::optional<SelectorRow> SelectorImage::row(Loan loan, int n) const {
    // The range check comes before rowRecord, so n = 0 cannot reach record 3, which is loan B's
    // closing cost, and n = 361 cannot reach record 364, which is B's row 1.
    if (n < 1 || n > kMaxPayments) return std::nullopt;
    auto record = image_.read(rowRecord(loan, n));
    if (!record) return std::nullopt;
    return SelectorRow::decode(*record);
}

void SelectorImage::setRow(Loan loan, int n, const SelectorRow& row) {
    // A write outside 1 to 360 is dropped without any sign to the caller.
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

// Rewritten at every edit like the working file: the rename keeps it whole, without waiting
// for the disk.
bool SelectorImage::save() const {
    return !path_.empty() && writeFileAtomically(path_, image_.bytes(), Durability::Scratch);
}

}  // namespace vh::bestloan
