#include "core/tools/bestloan/selector_file.h"

#include <algorithm>
#include <fstream>

#include "core/common/file_ops.h"

namespace vh::bestloan {

const char* const kSelectorFileName = "Best_Loan_Selector_File.tmp";

std::string selectorPath(const std::string& folder) { return joinPath(folder, kSelectorFileName); }

SelectorImage SelectorImage::load(const std::string& folder) {
    SelectorImage s;
    s.path_ = selectorPath(folder);
    // One read of the records the layout defines; whatever follows them is never looked at.
    std::ifstream in(s.path_, std::ios::binary);
    if (!in) return s;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kLastRecord) * kRecordSize);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)) / kRecordSize * kRecordSize);
    s.image_ = RecordImage(std::move(bytes));
    return s;
}

SelectorHeader SelectorImage::header() const {
    auto record = image_.read(kHeaderRecord);
    return record ? SelectorHeader::decode(*record) : SelectorHeader{};
}

void SelectorImage::setHeader(const SelectorHeader& header) { image_.write(kHeaderRecord, header.encode()); }

std::optional<SelectorRow> SelectorImage::row(Loan loan, int n) const {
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

// Rewritten at every edit like the working file: the rename keeps it whole, without waiting
// for the disk.
bool SelectorImage::save() const { return writeFileAtomically(path_, image_.bytes(), Durability::Scratch); }

}  // namespace vh::bestloan
