#pragma once
// The purchasing and loan information dialog of buy vs rent: the mortgage's payment and month
// records, its closing costs, its load from and OK into records 1 and 2 of the buy-vs-rent file.

#include <string>

#include "core/closing_costs/closing_costs.h"

namespace vh::buyrent {

struct MortgageResult {
    bool ok = false;             // false: an amount left the money range or the file could not be written
    std::string lblMonthlyPay;   // empty when the inputs give no payment
    bool yearsEmptied = false;   // a term over 30 years: txtY is emptied
    int monthsWritten = 0;       // month records written (12 × whole years)
};

// Calculate: the payment with the two-stage rounding and one month record per month, every
// amount rounded to cents as it is computed; the file is rewritten without waiting for the disk,
// as this runs at every keystroke. A negative term gives no payment.
MortgageResult CalculateMortgage(const std::string& folder, const std::string& txtP, const std::string& txtR,
                                 const std::string& txtY);

// Leaving txtP at an amount of 0: 360 month records with every amount 0.
bool WriteZeroMonths(const std::string& folder);

struct PurchaseClosingCosts {
    std::string lblDiscount;
    std::string lblOriFee;
    std::string lblTotalFixFee;  // empty when the sum left the money range (the label keeps its text)
};

// The closing-cost totals, with the loan amount from txtP. They depend on the amount alone and
// leave every entry as typed: while the amount is no number (a lone "$" as it is begun) the
// points count nothing and show $0.00.
PurchaseClosingCosts PurchaseClosingCostTotals(const std::string& txtP, const CloseCostEntries& entries);

struct PurchaseDialogTexts {
    std::string txtP, txtR, txtY, lblMonthlyPay, txtPurchasingPrice;
    std::string txtARate, txtSellingCostRate, comboFederalTax, txtStateTax, txtLocalTax;
    CloseCostEntries closeCost;  // txtclosecost(0) .. txtclosecost(8)
    std::string lblDiscount, lblOriFee, lblTotalFixFee;
};

// Load: the fields from records 1 and 2 (the schedule is not recomputed).
PurchaseDialogTexts LoadPurchaseDialog(const std::string& folder);

struct PurchaseOkResult {
    bool ok = false;
    std::string txtMonthlyMortgage;  // what the buy-vs-rent window's field receives
    std::string lblMonthlyPay;
    std::string lblTotalFixFee;
};

// OK (and any other way of closing the dialog): records 1 and 2 from the fields; a text that is
// no number is stored as 0; the years are rounded to a whole number, halves to even.
PurchaseOkResult PurchaseDialogOK(const std::string& folder, const PurchaseDialogTexts& texts);

}  // namespace vh::buyrent
