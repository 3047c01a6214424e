#pragma once
// frmLoanCalculator, the Calculators window: the loan calculator and the keypad calculator side
// by side. It keeps nothing between openings; the main window opens one at a time.

#include <QWidget>

namespace vh::ui {

struct AppState;
struct Platform;
class KeypadFrame;
class LoanCalculatorFrame;

class frmLoanCalculator : public QWidget {
    Q_OBJECT
public:
    // The calculators read none of the program's values: the state is taken as by every tool window.
    frmLoanCalculator(AppState& state, Platform& platform, QWidget* parent = nullptr);

    LoanCalculatorFrame* loanCalculator() const { return Frame2_; }
    KeypadFrame* keypad() const { return Calculator1_; }

private:
    Platform& platform_;
    LoanCalculatorFrame* Frame2_ = nullptr;
    KeypadFrame* Calculator1_ = nullptr;
};

}  // namespace vh::ui
