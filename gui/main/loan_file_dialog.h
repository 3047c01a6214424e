#pragma once
// The loan file dialog's settings (CmnDialogLoanFile).

namespace vh::ui {

// Alternating descriptions and patterns; the first is selected when the dialog opens.
inline constexpr const char* kLoanFileFilter =
    "Loan File (*.vdh;*.VDH)|*.vdh;*.VDH|Old Loan File (*.dat)|*.dat|All files (*.*)|*.*";
inline constexpr const char* kLoanFileExtension = "vdh";
inline constexpr const char* kOpenTitle = "Open";
inline constexpr const char* kSaveTitle = "Save As";

}  // namespace vh::ui
