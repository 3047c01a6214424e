/*
 * Backs the purchase dialog of buy vs rent. CalculateMortgage computes a level payment and writes
 * one amortization row per month, and WriteZeroMonths resets those rows. PurchaseClosingCostTotals
 * formats the points and fixed-fee labels, and LoadPurchaseDialog and PurchaseDialogOK move
 * records 1 and 2 between the file and the dialog texts. Each writer loads the whole file through
 * BuyRentImage, changes its records and saves it back, so the file is the only state the calls
 * share.
 */
#include "core/tools/buyrent/purchase_dialog.h"

#include <cmath>
#include <limits>

#include "core/common/loan_arithmetic.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/rounding.h"
#include "core/tools/buyrent/buyrent_file.h"

namespace vh::buyrent {

namespace {

// A text that is no number becomes 0, and the double narrows to float, the width of the stored
// rates.
float percentOf(const std::string& text) { return static_cast<float>(numberOrZero(text)); }

}  // namespace

MortgageResult CalculateMortgage(const std::string& folder, const std::string& txtP, const std::string& txtR,
                                 const std::string& txtY) {
    MortgageResult result;
    const auto p = parseNumber(txtP);
    const auto r = parseNumber(txtR);
    const auto y = parseNumber(txtY);
    // An unparsable amount, rate or term, a zero amount or a term of 0 or less leaves every result
    // at its default but still reports ok. An unfinished entry is no error.
    if (!p || !r || !y || *p == 0 || *y <= 0) {
        result.ok = true;
        return result;
    }
    // A term over 30 years would need more than the 360 month records, so nothing is written and
    // the window empties txtY.
    if (*y > kMaxYears) {
        result.ok = true;
        result.yearsEmptied = true;
        return result;
    }
    try {
        // A fractional term rounds up to whole years: 2.5 years gives 3 years, or 36 months.
        const int months = 12 * static_cast<int>(std::ceil(*y));
        const double m = PR(levelPayment(*p, *r, 12, months));
        result.lblMonthlyPay = formatMoney(m);
        // An empty text means the payment could not be formatted. The function returns before
        // touching the file, with ok still false.
        if (result.lblMonthlyPay.empty()) return result;
        const Currency payment = C2(m);

        BuyRentImage file = BuyRentImage::load(folder);
        // The opening balance comes from txtP read as currency when that parses, otherwise from
        // the parsed number *p.
        Currency balance = parseCurrency(txtP).value_or(C2(*p));
        Currency yearToDate, cumInterest, cumPayments, cumPrincipal;
        for (int k = 1; k <= months; ++k) {
            // Months 1, 13, 25 and so on start a loan year, so the year-to-date interest restarts
            // at zero there.
            if ((k - 1) % 12 == 0) yearToDate = Currency();
            BuyRentMonth row;
            row.Sequence = static_cast<std::int16_t>(yearOfPayment(k, 12));
            row.Payment = payment;
            // Interest is charged on the balance before this month's principal comes off. The
            // principal is whatever remains of the fixed payment.
            row.Interest = interestInCents(balance.toDouble(), *r, 12);
            yearToDate += row.Interest;
            cumInterest += row.Interest;
            cumPayments += payment;
            row.Principal = payment - row.Interest;
            balance -= row.Principal;
            cumPrincipal += row.Principal;
            row.YearToDateInterest = yearToDate;
            row.Balance = balance;
            row.CumulativeInterest = cumInterest;
            row.CumulativePrincipal = cumPrincipal;
            row.CumulativePayments = cumPayments;
            // Row k goes into record k + 2. Month records past `months` keep what the file already
            // held.
            file.setMonth(k, row);
        }
        result.monthsWritten = months;
        // ok reflects only the save; monthsWritten is set even when the save fails.
        result.ok = file.save(Durability::Scratch);
    } catch (const CurrencyOverflow&) {
        // Any amount that overflows the money range discards the partial results: ok is false,
        // there is no payment text, and the loaded image is never saved.
        result = MortgageResult{};
    }
    return result;
}

bool WriteZeroMonths(const std::string& folder) {
    BuyRentImage file = BuyRentImage::load(folder);
    for (int k = 1; k <= kMaxMonths; ++k) {
        BuyRentMonth zero;
        zero.Sequence = static_cast<std::int16_t>(k);
        file.setMonth(k, zero);
    }
    return file.save();
}

PurchaseClosingCosts PurchaseClosingCostTotals(const std::string& txtP, const CloseCostEntries& entries) {
    // An amount not yet a number (a lone "$") takes no points.
    if (!isNumeric(txtP)) return PurchaseClosingCostTotals("0", entries);
    PurchaseClosingCosts c;
    // Entries 0 and 1 are the discount and origination points. A points amount that cannot be
    // computed shows $0.00, while a total outside the money range leaves its label text unchanged.
    c.lblDiscount = pointsAmountText(txtP, entries[0]).value_or("$0.00");
    c.lblOriFee = pointsAmountText(txtP, entries[1]).value_or("$0.00");
    c.lblTotalFixFee = closingCostTotalText(txtP, entries).value_or("");
    return c;
}

PurchaseDialogTexts LoadPurchaseDialog(const std::string& folder) {
    // Missing records read as all-zero defaults, so the fields of a new file load as zeros.
    const BuyRentImage file = BuyRentImage::load(folder);
    const BuyRentInfo info = file.info().value_or(BuyRentInfo{});
    const BuyRentCloseCost cost = file.closeCost().value_or(BuyRentCloseCost{});
    PurchaseDialogTexts t;
    t.txtP = formatMoney(info.LoanAmount);
    t.txtR = rateText(info.InterestRate);
    t.txtY = std::to_string(info.YearsInLoan);
    t.lblMonthlyPay = formatMoney(info.MonthlyPayment);
    t.txtPurchasingPrice = formatMoney(info.PurchasingPrice);
    t.txtARate = rateText(info.AppreciationRate);
    t.txtSellingCostRate = rateText(info.SellingCostRate);
    t.comboFederalTax = rateText(info.FederalTaxRate);
    t.txtStateTax = rateText(info.StateTaxRate);
    t.txtLocalTax = rateText(info.LocalTaxRate);
    t.closeCost = closeCostEntryTexts(cost, rateText);
    const double loan = info.LoanAmount.toDouble();
    // Points are a percent of the loan: 1.5 points on a loan of 200000 gives 3000.
    t.lblDiscount = formatMoney(loan * static_cast<double>(cost.DiscountPoints) / 100);
    t.lblOriFee = formatMoney(loan * static_cast<double>(cost.OriginationPoints) / 100);
    t.lblTotalFixFee = formatMoney(cost.TotalFixedFees);
    return t;
}

PurchaseOkResult PurchaseDialogOK(const std::string& folder, const PurchaseDialogTexts& t) {
    PurchaseOkResult result;
    // Label texts that are no number are stored and returned as $0.00.
    result.lblMonthlyPay = isNumeric(t.lblMonthlyPay) ? t.lblMonthlyPay : "$0.00";
    result.lblTotalFixFee = isNumeric(t.lblTotalFixFee) ? t.lblTotalFixFee : "$0.00";
    const Currency loan = currencyOrZero(t.txtP);
    // assign, not = "0": GCC 12 warns of an overlapping copy there (-Wrestrict), wrongly.
    if (loan == Currency()) result.lblMonthlyPay.assign(1, '0');
    result.txtMonthlyMortgage = result.lblMonthlyPay;

    BuyRentImage file = BuyRentImage::load(folder);
    BuyRentInfo info = file.info().value_or(BuyRentInfo{});
    info.LoanAmount = loan;
    info.InterestRate = percentOf(t.txtR);
    // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4. A value outside the int16
    // range, such as 40000, stores 0.
    const double years = std::nearbyint(numberOrZero(t.txtY));  // halves to even
    info.YearsInLoan = years >= std::numeric_limits<std::int16_t>::min() &&
                               years <= std::numeric_limits<std::int16_t>::max()
                           ? static_cast<std::int16_t>(years)
                           : std::int16_t{0};
    info.PurchasingPrice = currencyOrZero(t.txtPurchasingPrice);
    info.AppreciationRate = percentOf(t.txtARate);
    info.SellingCostRate = percentOf(t.txtSellingCostRate);
    info.FederalTaxRate = percentOf(t.comboFederalTax);
    info.StateTaxRate = percentOf(t.txtStateTax);
    info.LocalTaxRate = percentOf(t.txtLocalTax);
    // The stored payment is read back from the label text; it is not recomputed from the loan.
    info.MonthlyPayment = currencyOrZero(result.lblMonthlyPay);
    file.setInfo(info);

    // Record 2 is rebuilt from a default value rather than read from the file, so any field not
    // set here goes back to its default.
    BuyRentCloseCost cost;
    cost.DiscountPoints = percentOf(t.closeCost[0]);
    cost.OriginationPoints = percentOf(t.closeCost[1]);
    const auto& fees = BuyRentCloseCost::fees();
    // fees() lists member pointers in entry order. Fee i takes entry text i + 2, because the first
    // two entries are the points.
    for (std::size_t i = 0; i < fees.size(); ++i) cost.*fees[i] = currencyOrZero(t.closeCost[i + 2]);
    cost.TotalFixedFees = currencyOrZero(result.lblTotalFixFee);
    file.setCloseCost(cost);
    // This save uses the default, flushed durability, unlike the keystroke rewrites of
    // CalculateMortgage.
    result.ok = file.save();
    return result;
}

}  // namespace vh::buyrent
