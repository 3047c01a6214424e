#pragma once
// The loan prequalifier's computation over the texts of the MaxLoan window: the affordable
// payment from income, debts and the two ratios, the largest loan it carries, the minimum down
// payment and the price of the house.

#include <optional>
#include <string>
#include <string_view>

namespace vh {

inline constexpr const char* kDownPayExStart = "Your down payment at least should be 5% of the purchase price.";

struct PrequalifierFields {
    // Entries.
    std::string GrossSalary, OtherSalary, AdditionalIncome;
    std::string AutomobilePayment, CreditCardPayment, OtherLoanPayment;
    std::string cmb1 = "28";  // front ratio, percent
    std::string cmb2 = "36";  // back ratio, percent
    std::string Years, Rate, DownPayment;
    // Results.
    std::string TotalIncome, TotalOtherDebts, MonthlyMortgage, MonthlyPrincipalInterest;
    std::string MaxHomeLoan, MDP, AffordHouseCost;
    // The note under the down payment: caption, visibility and place (twips).
    std::string DownPayEx = kDownPayExStart;
    bool downPayExVisible = false;
    int downPayExWidth = 4650;
    int downPayExLeft = 5160;
};

struct PrequalificationOutcome {
    PrequalifierFields fields;
    bool beep = false;
    bool cleared = false;              // the whole window was cleared as by Clear
    bool focusGrossSalary = false;     // the focus goes to GrossSalary
    std::optional<double> maxLoan;     // the maximum loan, kept by the window for its down-payment handlers
};

// What Clear leaves: every entry and result empty, the ratios 28 and 36, the note back at its start.
PrequalifierFields clearedPrequalifier();

// Reads all fields and writes all results. `typedDownPayment` is the down payment text as it
// stood at the last key release in DownPayment.
PrequalificationOutcome ComputePrequalification(const PrequalifierFields& in, std::string_view typedDownPayment);

}  // namespace vh
