#pragma once
// frmBRNewLoanC: the purchase, the mortgage with its payment computed while it is typed, the
// owner's tax rates and the closing costs of buy vs rent. Whichever way it closes, it saves its
// fields into the buy-vs-rent file and hands the monthly payment to the buy-vs-rent window.

#include <QWidget>
#include <string>

#include "core/tools/buyrent/purchase_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::ui {

class EntryConventions;

class frmBRNewLoanC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCloseCosts = 9;

    // `owner` is the buy-vs-rent window, which the dialog keeps from input while it is open.
    frmBRNewLoanC(const std::string& folder, QWidget* owner);

    // The payment and the mortgage's month records from the loan terms.
    void Calculate();
    // The points in dollars and the total closing costs, from the loan amount alone.
    void ClosingCostTotals();
    void cmdClearBRNewLoan_Click();
    void cmdOK_Click();

signals:
    // The dialog saved its fields: the buy-vs-rent window's monthly mortgage payment.
    void purchaseSaved(const QString& txtMonthlyMortgage);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (purchase_loan_layout.cpp).
    void buildLoan();
    void buildPurchase();
    void buildClosingCosts();
    void buildButtons();
    void addConventions();

    void load();
    void save();
    void keyReleased(QObject* field);
    void fieldLeft(QLineEdit* field);
    vh::buyrent::PurchaseDialogTexts texts() const;

    std::string folder_;
    bool saved_ = false;

    QLineEdit* txtP_ = nullptr;
    QLineEdit* txtR_ = nullptr;
    QLineEdit* txtY_ = nullptr;
    QLabel* lblMonthlyPay_ = nullptr;
    QLineEdit* txtPurchasingPrice_ = nullptr;
    QLineEdit* txtARate_ = nullptr;
    QLineEdit* txtSellingCostRate_ = nullptr;
    QComboBox* comboFederalTax_ = nullptr;
    QLineEdit* txtStateTax_ = nullptr;
    QLineEdit* txtLocalTax_ = nullptr;
    QLineEdit* txtclosecost_[kCloseCosts] = {};
    QLabel* lblDiscount_ = nullptr;
    QLabel* lblOriFee_ = nullptr;
    QLabel* lblTotalFixFee_ = nullptr;
    QPushButton* cmdClearBRNewLoan_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCalculateB_ = nullptr;
    QPushButton* cmdTabKeys_ = nullptr;
    EntryConventions* conventions_ = nullptr;
};

}  // namespace vh::ui
