/*
 * Builds the byte layouts of record 1 and of the month records once each, as function-local
 * statics, and routes the layout, encode and decode members of BuyRentInfo and BuyRentMonth
 * through them. Each field entry pairs a member with its name and its byte offset in the record.
 */
#include "core/tools/buyrent/buyrent_records.h"

#include "core/common/record_layout.h"

namespace vh::buyrent {

namespace {

// The offsets give 8 bytes to each Currency, 4 to each float and 2 to YearsInLoan, with no gaps.
// Moving one entry shifts every later field, and files already written would then read wrong.
const RecordLayout<BuyRentInfo>& infoLayout() {
    // A function-local static is built once on first use, and C++ makes that first build
    // thread-safe.
    static const RecordLayout<BuyRentInfo> layout{
        field<&BuyRentInfo::LoanAmount>("LoanAmount", 0),
        field<&BuyRentInfo::InterestRate>("InterestRate", 8),
        field<&BuyRentInfo::YearsInLoan>("YearsInLoan", 12),
        field<&BuyRentInfo::PurchasingPrice>("PurchasingPrice", 14),
        field<&BuyRentInfo::AppreciationRate>("AppreciationRate", 22),
        field<&BuyRentInfo::SellingCostRate>("SellingCostRate", 26),
        field<&BuyRentInfo::FederalTaxRate>("FederalTaxRate", 30),
        field<&BuyRentInfo::StateTaxRate>("StateTaxRate", 34),
        field<&BuyRentInfo::LocalTaxRate>("LocalTaxRate", 38),
        field<&BuyRentInfo::MonthlyPayment>("MonthlyPayment", 42),
        field<&BuyRentInfo::PropertyTaxes>("PropertyTaxes", 50),
        field<&BuyRentInfo::HomeInsurance>("HomeInsurance", 58),
        field<&BuyRentInfo::OtherPayments>("OtherPayments", 66),
        field<&BuyRentInfo::MonthlyRent>("MonthlyRent", 74),
        field<&BuyRentInfo::RentIncreaseRate>("RentIncreaseRate", 82),
        field<&BuyRentInfo::OtherMonthlyFees>("OtherMonthlyFees", 86),
    };
    return layout;
}

// Sequence sits at offset 0 and Payment at 20, so bytes 2 to 19 hold no field of BuyRentMonth. The
// amounts then follow in 8-byte steps up to 76.
const RecordLayout<BuyRentMonth>& monthLayout() {
    static const RecordLayout<BuyRentMonth> layout{
        field<&BuyRentMonth::Sequence>("Sequence", 0),
        field<&BuyRentMonth::Payment>("Payment", 20),
        field<&BuyRentMonth::Interest>("Interest", 28),
        field<&BuyRentMonth::Principal>("Principal", 36),
        field<&BuyRentMonth::YearToDateInterest>("YearToDateInterest", 44),
        field<&BuyRentMonth::Balance>("Balance", 52),
        field<&BuyRentMonth::CumulativeInterest>("CumulativeInterest", 60),
        field<&BuyRentMonth::CumulativePrincipal>("CumulativePrincipal", 68),
        field<&BuyRentMonth::CumulativePayments>("CumulativePayments", 76),
    };
    return layout;
}

}  // namespace

// Every wrapper goes through the same static layout, so encode and decode always agree on the
// offsets.
const RecordLayout<BuyRentInfo>& BuyRentInfo::layout() { return infoLayout(); }
Record BuyRentInfo::encode() const { return infoLayout().encode(*this); }
BuyRentInfo BuyRentInfo::decode(const Record& r) { return infoLayout().decode(r); }

const RecordLayout<BuyRentMonth>& BuyRentMonth::layout() { return monthLayout(); }
Record BuyRentMonth::encode() const { return monthLayout().encode(*this); }
BuyRentMonth BuyRentMonth::decode(const Record& r) { return monthLayout().decode(r); }

}  // namespace vh::buyrent
