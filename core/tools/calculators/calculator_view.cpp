/*
 * Maps each calculator mode to the captions and visibility of the window's controls. It also gives
 * the term frame's caption after a click on either option, and builds the cleared field set that
 * every mode switch ends with.
 */
#include "core/tools/calculators/calculator_view.h"

namespace vh {

CalculatorModeView modeView(CalcMode mode) {
    CalculatorModeView view;
    // Only reverse mortgage speaks of equity; the other modes speak of the loan.
    view.Label1 = mode == CalcMode::ReverseMortgage ? "Amount of Equity ($)" : "Amount of Loan ($)";
    view.Label5 = "Calculate One Unknown Number By Giving Any Three Known Numbers";
    switch (mode) {
        case CalcMode::Traditional:
            view.Label4 = "Monthly Payment ($)";
            view.OptionMonth = "Months";
            break;
        case CalcMode::Biweekly:
            view.Label4 = "Biweeky Payment ($)";
            view.OptionMonth = "Biweeks";
            break;
        case CalcMode::ReverseMortgage:
            view.Label4 = "Monthly Advance ($)";
            view.OptionMonth = "Months";
            break;
        // Label4 and OptionMonth stay nullopt here, so they are hidden. The rate row moves up from
        // 2160 to 2040 twips into the space the term controls leave.
        case CalcMode::InterestPerDay:
            view.Label5 =
                "Calculate interest per day based on 365 days. Calculate total interest from settlement date to loan "
                "starting date.";
            view.label5FontSize = 8;
            view.termControlsVisible = false;
            view.interestControlsVisible = true;
            view.calculateVisible = false;
            view.rateTop = 2040;
            break;
    }
    return view;
}

std::string frame1CaptionForOptionYear(bool selected) { return selected ? "Years in Loan" : "Months in Loan"; }

std::string frame1CaptionForOptionMonth(CalcMode mode, bool selected) {
    // Clearing the months option falls back to the years caption, whatever the mode.
    if (!selected) return "Years in Loan";
    return mode == CalcMode::Biweekly ? "Biweeks in Loan" : "Months in Loan";
}

LoanCalcFields clearedFields(CalcMode mode) {
    LoanCalcFields fields;
    fields.mode = mode;
    // The years option is selected, so Frame1 takes the caption for a selected OptionYear.
    fields.termOption = TermOption::Years;
    fields.Frame1 = frame1CaptionForOptionYear(true);
    return fields;
}

}  // namespace vh
