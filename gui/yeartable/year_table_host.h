#pragma once
// What the year table asks of the main window that holds it.

#include <QString>

#include "core/formats/loan_records.h"

namespace vh::ui {

class YearTableHost {
public:
    virtual ~YearTableHost() = default;
    // The table opened on a loan: its terms go back into the loan panel, which is locked.
    virtual void showLoadedTerms(const LoanHeader& header) = 0;
    virtual void setPanelLocked(bool locked) = 0;
    // Opens the table at the financial year of today's payment.
    virtual void CurrentYear() = 0;
    // The table's close commands: the loan is put away and the table goes.
    virtual void closeLoan() = 0;
    // The main window's Save: false when the user cancelled the save dialog.
    virtual bool Save1() = 0;
};

}  // namespace vh::ui
