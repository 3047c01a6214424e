#pragma once
// The selector file "Best_Loan_Selector_File.tmp" held in memory for one operation: read whole
// (at most the 723 records the layout defines), changed record by record, and written back with
// a temporary file and a rename.

#include <optional>
#include <string>
#include <vector>

#include "core/common/record_file.h"
#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

extern const char* const kSelectorFileName;

std::string selectorPath(const std::string& folder);

class SelectorImage {
public:
    // The file in `folder`; a missing or unreadable file reads as an empty one.
    static SelectorImage load(const std::string& folder);
    // A file's bytes held in memory, kept as `load` keeps them: the whole records of the layout.
    // Its path is empty, so it is never saved.
    static SelectorImage fromBytes(std::vector<std::uint8_t> bytes);

    // Record 1, or a header with nothing computed when the file is too short to hold it.
    SelectorHeader header() const;
    void setHeader(const SelectorHeader& header);

    // Row n (1 to 360) of a loan; nullopt when n is outside the layout or the record is missing.
    std::optional<SelectorRow> row(Loan loan, int n) const;
    void setRow(Loan loan, int n, const SelectorRow& row);

    std::optional<SelectorCloseCost> closeCost(Loan loan) const;
    void setCloseCost(Loan loan, const SelectorCloseCost& cost);

    const RecordImage& records() const { return image_; }
    RecordImage& records() { return image_; }
    const std::string& path() const { return path_; }

    // Replaces the file on disk with this image; false when it cannot be written.
    bool save() const;

private:
    std::string path_;
    RecordImage image_;
};

}  // namespace vh::bestloan
