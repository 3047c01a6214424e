#pragma once
// frmExtraPayment: one extra payment for the shown financial year, a range of months, the rest
// of the loan or the entire loan. It keeps no data; its OK goes through the year table.

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::ui {

class MonthDisplay;

class frmExtraPayment : public QWidget {
    Q_OBJECT
public:
    explicit frmExtraPayment(MonthDisplay& table, QWidget* parent = nullptr);

    void focusAmount();
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    void optFromTo_Click();
    void optFromToEnd_Click();
    void hideHints();
    void focusField(QLineEdit* field);
    void closeDialog();

    QPointer<MonthDisplay> table_;
    QLabel* Label1_ = nullptr;
    QLineEdit* txtExtraPay_ = nullptr;
    QRadioButton* optThisYear_ = nullptr;
    QRadioButton* optFromTo_ = nullptr;
    QLineEdit* txtFromToDate1_ = nullptr;
    QLineEdit* txtFromToDate2_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QRadioButton* optFromToEnd_ = nullptr;
    QLineEdit* txtFromToEndDate_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    QRadioButton* optEntireLoan_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace vh::ui
