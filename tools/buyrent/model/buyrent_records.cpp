/*
 * Encodes and decodes the buy-or-rent tool's loan information record and its monthly schedule
 * records at fixed byte offsets. Each decode reads exactly the offsets its encode writes.
 */
#include "tools/buyrent/model/buyrent_records.h"

namespace vh::buyrent {

Record BuyRentInfo::encode() const {
    // The fields are packed without gaps from byte 0 to 93: Currency takes 8 bytes, Single 4 and
    // Int16 2.
    Record r{};
    putCurrency(r, 0, LoanAmount);
    putSingle(r, 8, InterestRate);
    putInt16(r, 12, YearsInLoan);
    putCurrency(r, 14, PurchasingPrice);
    putSingle(r, 22, AppreciationRate);
    putSingle(r, 26, SellingCostRate);
    putSingle(r, 30, FederalTaxRate);
    putSingle(r, 34, StateTaxRate);
    putSingle(r, 38, LocalTaxRate);
    putCurrency(r, 42, MonthlyPayment);
    putCurrency(r, 50, PropertyTaxes);
    putCurrency(r, 58, HomeInsurance);
    putCurrency(r, 66, OtherPayments);
    putCurrency(r, 74, MonthlyRent);
    putSingle(r, 82, RentIncreaseRate);
    putCurrency(r, 86, OtherMonthlyFees);
    return r;
}

BuyRentInfo BuyRentInfo::decode(const Record& r) {
    // Rates, years and amounts come back as stored; nothing is checked or clamped.
    BuyRentInfo i;
    i.LoanAmount = getCurrency(r, 0);
    i.InterestRate = getSingle(r, 8);
    i.YearsInLoan = getInt16(r, 12);
    i.PurchasingPrice = getCurrency(r, 14);
    i.AppreciationRate = getSingle(r, 22);
    i.SellingCostRate = getSingle(r, 26);
    i.FederalTaxRate = getSingle(r, 30);
    i.StateTaxRate = getSingle(r, 34);
    i.LocalTaxRate = getSingle(r, 38);
    i.MonthlyPayment = getCurrency(r, 42);
    i.PropertyTaxes = getCurrency(r, 50);
    i.HomeInsurance = getCurrency(r, 58);
    i.OtherPayments = getCurrency(r, 66);
    i.MonthlyRent = getCurrency(r, 74);
    i.RentIncreaseRate = getSingle(r, 82);
    i.OtherMonthlyFees = getCurrency(r, 86);
    return i;
}

Record BuyRentMonth::encode() const {
    // Bytes 2 to 19 are left zero on encode and never read on decode, and the amounts run from
    // byte 20 to 83.
    Record r{};
    putInt16(r, 0, Sequence);
    putCurrency(r, 20, Payment);
    putCurrency(r, 28, Interest);
    putCurrency(r, 36, Principal);
    putCurrency(r, 44, YearToDateInterest);
    putCurrency(r, 52, Balance);
    putCurrency(r, 60, CumulativeInterest);
    putCurrency(r, 68, CumulativePrincipal);
    putCurrency(r, 76, CumulativePayments);
    return r;
}

BuyRentMonth BuyRentMonth::decode(const Record& r) {
    // Decoding reads the same gap-skipping layout, so Payment is taken from byte 20.
    BuyRentMonth m;
    m.Sequence = getInt16(r, 0);
    m.Payment = getCurrency(r, 20);
    m.Interest = getCurrency(r, 28);
    m.Principal = getCurrency(r, 36);
    m.YearToDateInterest = getCurrency(r, 44);
    m.Balance = getCurrency(r, 52);
    m.CumulativeInterest = getCurrency(r, 60);
    m.CumulativePrincipal = getCurrency(r, 68);
    m.CumulativePayments = getCurrency(r, 76);
    return m;
}

}  // namespace vh::buyrent
