#pragma once
// The records of the buy-vs-rent file "Buy_Vs_Rent_File.tmp": BuyRentInfo (record 1),
// BuyRentCloseCost (record 2, the selector's closing-cost layout) and BuyRentMonth (month k of
// the mortgage in record k + 2).

#include <cstdint>

#include "core/closing_costs/close_cost_record.h"
#include "core/common/currency.h"
#include "core/common/record.h"
#include "core/common/record_layout.h"

namespace vh::buyrent {

constexpr long kInfoRecord = 1;
constexpr long kCloseCostRecord = 2;
constexpr int kMaxMonths = 360;
constexpr int kMaxYears = 30;
constexpr long kLastRecord = kMaxMonths + 2;
constexpr long monthRecord(int month) { return month + 2; }

struct BuyRentInfo {
    Currency LoanAmount;
    float InterestRate = 0;          // percent a year
    std::int16_t YearsInLoan = 0;
    Currency PurchasingPrice;
    float AppreciationRate = 0;      // percent a year
    float SellingCostRate = 0;       // percent of the selling price
    float FederalTaxRate = 0;        // percent
    float StateTaxRate = 0;
    float LocalTaxRate = 0;
    Currency MonthlyPayment;         // the mortgage's
    Currency PropertyTaxes;          // a year
    Currency HomeInsurance;          // a year
    Currency OtherPayments;          // a year
    Currency MonthlyRent;            // in year 1
    float RentIncreaseRate = 0;      // percent a year
    Currency OtherMonthlyFees;       // while renting

    static const RecordLayout<BuyRentInfo>& layout();
    Record encode() const;
    static BuyRentInfo decode(const Record& r);
};

using BuyRentCloseCost = CloseCostRecord;

struct BuyRentMonth {
    std::int16_t Sequence = 0;  // loan year of the month (the month number in zero rows)
    Currency Payment;
    Currency Interest;
    Currency Principal;
    Currency YearToDateInterest;
    Currency Balance;
    Currency CumulativeInterest;
    Currency CumulativePrincipal;
    Currency CumulativePayments;

    static const RecordLayout<BuyRentMonth>& layout();
    Record encode() const;
    static BuyRentMonth decode(const Record& r);
};

}  // namespace vh::buyrent
