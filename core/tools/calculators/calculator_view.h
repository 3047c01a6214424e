#pragma once
// What the calculator window shows in each mode, the captions of its term frame, and Clear.

#include <optional>
#include <string>

#include "core/tools/calculators/loan_calculator.h"

namespace vh {

struct CalculatorModeView {
    std::string Label1;                     // over P
    std::optional<std::string> Label4;      // over M; nullopt: hidden
    std::optional<std::string> OptionMonth; // its caption; nullopt: hidden
    std::string Label5;                     // the heading
    int label5FontSize = 10;
    bool termControlsVisible = true;      // Frame1, OptionYear, OptionMonth, Y, Label4, M
    bool interestControlsVisible = false; // Label3, lblInterestPerDay, Label6, Label7, Label8,
                                          // lblInterestTotal, txtDate1, txtDate2
    bool calculateVisible = true;         // cmdCal
    int rateTop = 2160;                   // top of Label2 and R, in twips
};

CalculatorModeView modeView(CalcMode mode);

// Frame1's caption after a click on OptionYear, or on OptionMonth, given whether it is selected.
std::string frame1CaptionForOptionYear(bool selected);
std::string frame1CaptionForOptionMonth(CalcMode mode, bool selected);

// Clear (also the end of every mode switch): empty fields and results, OptionYear selected.
LoanCalcFields clearedFields(CalcMode mode);

}  // namespace vh
