#pragma once
// The loan calculator `Frame2`: amount, rate, term and payment, any three of which give the
// fourth, in four modes (traditional, biweekly, reverse mortgage, interest per day). The
// computations are the model's; this frame reads the field texts and shows what comes back.

#include <QGroupBox>

#include "core/tools/calculators/loan_calculator.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::ui {

class EntryConventions;
class Messages;
class TermField;

class LoanCalculatorFrame : public QGroupBox {
    Q_OBJECT
public:
    LoanCalculatorFrame(Messages& messages, EntryConventions& conventions, QWidget* parent = nullptr);

    CalcMode mode() const { return mode_; }
    // A mode option's click: the mode's captions and controls, then Clear.
    void setMode(CalcMode mode);
    void cmdCal_Click();
    void cmdCalculatorClear_Click();
    // The controls in the order a tab moves through them.
    QList<QWidget*> tabChain() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildTermControls();
    void buildInterestControls();
    void showModeView(CalcMode mode);
    LoanCalcFields readFields() const;
    void showFields(const LoanCalcFields& fields);
    void showTermOption(TermOption option);
    void applyTermLayout(TermLayout layout);
    void interestFieldEdited();
    // The fields named by their captions, which change with the mode and the term's frame.
    void nameByCaptions();
    void setFrame1Title(const QString& title);

    Messages& messages_;
    EntryConventions& conventions_;
    CalcMode mode_ = CalcMode::Traditional;

    QLabel* Label5_ = nullptr;
    QRadioButton* optTM_ = nullptr;
    QRadioButton* optBiweekly_ = nullptr;
    QRadioButton* optRM_ = nullptr;
    QRadioButton* optInterest_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* P_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLineEdit* R_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QRadioButton* OptionYear_ = nullptr;
    QRadioButton* OptionMonth_ = nullptr;
    TermField* Y_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLineEdit* M_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* lblInterestPerDay_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLineEdit* txtDate1_ = nullptr;
    QLabel* Label7_ = nullptr;
    QLineEdit* txtDate2_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLabel* lblInterestTotal_ = nullptr;
    QPushButton* cmdCal_ = nullptr;
    QPushButton* cmdCalculatorClear_ = nullptr;
};

}  // namespace vh::ui
