#pragma once
// RentBuyCompare: the owning and renting figures of one displayed year, the net cost (or gain)
// of selling the house after that year, and the conclusion sentence.

#include <optional>
#include <string>

#include "core/tools/buyrent/buyrent_file.h"

namespace vh::buyrent {

struct RentBuyView {
    // A money text is empty, or nullopt, when its figure lies outside the money range: the
    // control keeps its text. Owning: the labels that need a month record of the mortgage are
    // nullopt when that record is missing from the file (the labels keep their texts).
    std::string txtMonthlyMortgage;
    std::string lblMPayBuy;
    std::string lblBuyYearly;
    std::optional<std::string> lblYearlyTaxSaving;
    std::optional<std::string> lblBuyTotal;
    std::optional<std::string> lblBuyNetCost;
    std::optional<std::string> Label15;
    std::optional<std::string> Text5;
    bool netGain = false;  // Label15 and lblBuyNetCost in blue, Text5 shown
    // Renting.
    std::string txtRent2;
    std::string lblMPayRent;
    std::string lblRentYearly;
    std::string lblRentTotal;
    std::string lblRentNetCost;
    // Both; nullopt when a month record it needs is missing.
    std::optional<std::string> lblFinal;
    std::string lblBuyYear;     // "Year  " + y
    std::string lblSellHOuse;   // "If you sell the house after Year " + y + ":"
};

extern const char* const kNetCostNote;

// Year y (1 to 30) from the entry fields and the buy-vs-rent file in `folder`. Entry texts that
// are no number count as 0.
RentBuyView RentBuyCompare(const std::string& folder, int y, const OwningRentingTexts& fields);

}  // namespace vh::buyrent
