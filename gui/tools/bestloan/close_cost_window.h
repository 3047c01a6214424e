#pragma once
// frmCloseCost: the fixed fees of one loan of the selector, two kinds of points as a percentage
// of the loan amount and seven fees in dollars, with the points in dollars and the total shown
// as they are typed. OK, or closing it by its window frame, stores them in the selector file.

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/tools/bestloan/selector_records.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::ui {

class frmCloseCost : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEntries = 9;

    // `selectorLoan` is the selector's txtLoan: the points are taken of what it holds when they
    // are computed. The caption ("Fixed Fees_LoanA" or "Fixed Fees_LoanB") names the loan.
    frmCloseCost(const QString& programFolder, bestloan::Loan loan, QLineEdit* selectorLoan, QWidget* parent = nullptr);

    bestloan::Loan loan() const { return loan_; }
    void storeAndClose();

signals:
    // The dialog stored its entries and closes: the selector's fees field shows `feesText`.
    void stored(const QString& feesText);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void entryKeyReleased(int i);
    void entryLeft(int i);
    int entryIndex(const QObject* widget) const;
    std::string loanText() const;

    QString folder_;
    bestloan::Loan loan_;
    QPointer<QLineEdit> selectorLoan_;
    std::array<QLineEdit*, kEntries> entries_{};
    QLabel* discountAmount_ = nullptr;
    QLabel* originationAmount_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* okButton_ = nullptr;
    bool done_ = false;
};

}  // namespace vh::ui
