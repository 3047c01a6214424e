/*
 * Defines the byte layout of the closing-cost record. The two points percentages sit at offsets 0
 * and 4. The eight money fields follow at every 8 bytes from 8 through 64, which puts
 * TotalFixedFees last. encode() and decode() both go through this one layout, so the two
 * directions stay consistent.
 */
#include "core/closing_costs/close_cost_record.h"

namespace vh {

const RecordLayout<CloseCostRecord>& CloseCostRecord::layout() {
    // Built once on first use and shared. A change to an offset here changes both reading and
    // writing of every file that uses this record.
    static const RecordLayout<CloseCostRecord> layout{
        field<&CloseCostRecord::DiscountPoints>("DiscountPoints", 0),
        field<&CloseCostRecord::OriginationPoints>("OriginationPoints", 4),
        field<&CloseCostRecord::AppraisalFee>("AppraisalFee", 8),
        field<&CloseCostRecord::TitleInsurance>("TitleInsurance", 16),
        field<&CloseCostRecord::BuydownFee>("BuydownFee", 24),
        field<&CloseCostRecord::TaxServiceFee>("TaxServiceFee", 32),
        field<&CloseCostRecord::ApplicationFee>("ApplicationFee", 40),
        field<&CloseCostRecord::DocPreparation>("DocPreparation", 48),
        field<&CloseCostRecord::Other>("Other", 56),
        field<&CloseCostRecord::TotalFixedFees>("TotalFixedFees", 64),
    };
    return layout;
}

Record CloseCostRecord::encode() const { return layout().encode(*this); }
CloseCostRecord CloseCostRecord::decode(const Record& r) { return layout().decode(r); }

// Lists the seven fee fields as member pointers. The two percentages and TotalFixedFees are left
// out, so code that loops over the fees never picks up the stored total.
const std::array<Currency CloseCostRecord::*, 7>& CloseCostRecord::fees() {
    static const std::array<Currency CloseCostRecord::*, 7> fields = {
        &CloseCostRecord::AppraisalFee,   &CloseCostRecord::TitleInsurance, &CloseCostRecord::BuydownFee,
        &CloseCostRecord::TaxServiceFee,  &CloseCostRecord::ApplicationFee, &CloseCostRecord::DocPreparation,
        &CloseCostRecord::Other};
    return fields;
}

}  // namespace vh
