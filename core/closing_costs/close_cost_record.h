#pragma once
// The closing-cost record, one layout for the selector file (records 2 and 3) and the buy-vs-rent
// file: two points percentages, seven fees and their total.

#include <array>

#include "core/common/currency.h"
#include "core/common/record.h"
#include "core/common/record_layout.h"

namespace vh {

struct CloseCostRecord {
    float DiscountPoints = 0;     // percent of the loan amount
    float OriginationPoints = 0;  // percent of the loan amount
    Currency AppraisalFee;
    Currency TitleInsurance;
    Currency BuydownFee;
    Currency TaxServiceFee;
    Currency ApplicationFee;
    Currency DocPreparation;
    Currency Other;
    Currency TotalFixedFees;

    static const RecordLayout<CloseCostRecord>& layout();
    Record encode() const;
    static CloseCostRecord decode(const Record& r);

    // The seven fees in the order of the dialogs' entries 2 to 8.
    static const std::array<Currency CloseCostRecord::*, 7>& fees();
};

}  // namespace vh
