#pragma once
// frmRentVsBuy: the cost of owning a house against renting, year by year for up to 30 years,
// over the buy-vs-rent file in the program's folder, which keeps the comparison between
// openings and across restarts.

#include <QPointer>
#include <QWidget>

#include "core/tools/buyrent/buyrent_file.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::buyrent {
struct RentBuyView;
}

namespace vh::ui {

struct AppState;
class EntryConventions;
class frmBRNewLoanC;

class frmRentVsBuy : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYears = 30;
    // The halves show the same captions: a screen reader says which half a control is in.
    static constexpr const char* kOwning = "Owning";
    static constexpr const char* kRenting = "Renting";

    // `mainWindow` is the window the purchase dialog opens over; it is also this window's owner.
    frmRentVsBuy(const AppState& state, QWidget* mainWindow);

    // Shows year i + 1: the year labels, the fields open for entry in year 1 only, the figures.
    void BRYearButton_Click(int index);
    // Clicks year 1, then opens the purchase dialog.
    void cmdNewLoanCal_Click();
    void cmdClear_Click();
    void cmdHelp_Click();

    int shownYear() const { return year_; }
    // The purchase dialog while it is open.
    frmBRNewLoanC* purchaseDialog() const;

signals:
    // The calculator picture was clicked: the Calculators window should open.
    void calculatorRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (rent_vs_buy_layout.cpp).
    void buildYearButtons();
    void buildOwning();
    void buildRenting();
    void buildBottom();
    void setTabOrders();

    void load();
    void RentBuyCompare();
    void showView(const vh::buyrent::RentBuyView& view);
    void setYearOneEntry(bool yearOne);
    void showHelp(bool shown);
    void showYearOneHelp();
    void openPurchaseDialog();
    void purchaseSaved(const QString& monthlyPayment);
    void fieldChanged(QLineEdit* field);
    void fieldKeyReleased(QLineEdit* field);
    void fieldLeft(QLineEdit* field);
    vh::buyrent::OwningRentingTexts fieldTexts() const;
    void fillFields(const vh::buyrent::OwningRentingTexts& texts);

    std::string folder_;
    QPointer<QWidget> mainWindow_;
    QPointer<frmBRNewLoanC> dialog_;
    int year_ = 1;
    bool loading_ = false;
    bool recalculating_ = false;
    bool closed_ = false;

    QPushButton* BRYearButton_[kYears] = {};
    QGroupBox* owning_ = nullptr;
    QGroupBox* renting_ = nullptr;
    // Owning.
    QLabel* lblBuyYear_ = nullptr;
    QPushButton* cmdNewLoanCal_ = nullptr;
    QLineEdit* txtMonthlyMortgage_ = nullptr;
    QLineEdit* txtPropertyTax_ = nullptr;
    QLineEdit* txtHomeInsurance_ = nullptr;
    QLineEdit* txtOtherCost_ = nullptr;
    QLabel* lblMPayBuy_ = nullptr;
    QLabel* lblBuyYearly_ = nullptr;
    QLabel* lblYearlyTaxSaving_ = nullptr;
    QLabel* lblBuyTotal_ = nullptr;
    QLabel* lblSellHOuse_ = nullptr;
    QLabel* Label15_ = nullptr;
    QLabel* lblBuyNetCost_ = nullptr;
    // Renting.
    QLabel* lblRentYear_ = nullptr;
    QLineEdit* txtRent_ = nullptr;
    QLineEdit* txtRent2_ = nullptr;
    QLineEdit* txtRRate_ = nullptr;
    QLineEdit* txtRentOther_ = nullptr;
    QLabel* lblMPayRent_ = nullptr;
    QLabel* lblRentYearly_ = nullptr;
    QLabel* lblRentTotal_ = nullptr;
    QLabel* lblRentNetCost_ = nullptr;
    // Both.
    QLabel* text1_ = nullptr;
    QLabel* Text2_ = nullptr;
    QLabel* Text3_ = nullptr;
    QLabel* Text4_ = nullptr;
    QLabel* Text5_ = nullptr;
    QLabel* Text6_ = nullptr;
    QLabel* lblFinal_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdTabKeys_ = nullptr;
    EntryConventions* conventions_ = nullptr;
};

}  // namespace vh::ui
