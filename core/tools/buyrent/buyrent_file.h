#pragma once
// The buy-vs-rent file held in memory for one operation (at most the 362 records the layout
// defines), written back through a temporary file and a rename; and the window's own writes:
// the opening defaults, Clear and the owning and renting inputs of year 1.

#include <optional>
#include <string>
#include <vector>

#include "core/common/file_ops.h"
#include "core/common/record_file.h"
#include "core/tools/buyrent/buyrent_records.h"

namespace vh::buyrent {

extern const char* const kBuyRentFileName;

std::string buyRentPath(const std::string& folder);

class BuyRentImage {
public:
    // A missing or unreadable file reads as an empty one.
    static BuyRentImage load(const std::string& folder);
    // A file's bytes held in memory, kept as `load` keeps them: the whole records of the layout.
    // Its path is empty, so it is never saved.
    static BuyRentImage fromBytes(std::vector<std::uint8_t> bytes);

    std::optional<BuyRentInfo> info() const;
    void setInfo(const BuyRentInfo& info);
    std::optional<BuyRentCloseCost> closeCost() const;
    void setCloseCost(const BuyRentCloseCost& cost);
    // Month 1 to 360; nullopt outside that or when the record is missing.
    std::optional<BuyRentMonth> month(int k) const;
    void setMonth(int k, const BuyRentMonth& month);

    RecordImage& records() { return image_; }
    // Through a temporary file and a rename; Scratch for the rewrites at every keystroke, which
    // need not wait for the disk.
    bool save(Durability durability = Durability::Flushed) const;

    // A stored rate or percentage that is no finite number: the file was not written by this
    // program and cannot be shown.
    bool damaged() const;

private:
    std::string path_;
    RecordImage image_;
};

// The texts of the owning and renting entry fields (all entered in year 1).
struct OwningRentingTexts {
    std::string txtPropertyTax;
    std::string txtHomeInsurance;
    std::string txtOtherCost;
    std::string txtRent;
    std::string txtRRate;
    std::string txtRentOther;
    std::string txtMonthlyMortgage;
};

struct OpenResult {
    bool ok = false;
    // true: a saved comparison (a loan amount or a year-1 rent) was restored into `fields`;
    // false: records 1 and 2 were written with the new-file defaults and the fields keep
    // their initial texts.
    bool restored = false;
    OwningRentingTexts fields;
};

// A stored rate or percentage as the fields show it: plain decimals, never an exponent
// ("6.5", "0.0001", "30").
std::string rateText(float value);

// The entry fields of a saved comparison (a loan amount or a year-1 rent) in the file; nullopt
// for a damaged file or one that holds none.
std::optional<OwningRentingTexts> savedComparison(const BuyRentImage& file);

// The window's load: restore a saved comparison or write the defaults of a new file (selling
// cost rate 6, federal tax rate 31, everything else 0). A damaged file opens as a new one.
OpenResult OpenBuyRent(const std::string& folder);

// Clear: a new file whose record 1 is zero except a federal tax rate of 15, and record 2 zero.
bool ClearBuyRent(const std::string& folder);

// Key releases in year 1: the entries' values (0 for a text that is no number) go into record 1,
// without waiting for the disk.
bool SaveYearOneInputs(const std::string& folder, const OwningRentingTexts& texts);

}  // namespace vh::buyrent
