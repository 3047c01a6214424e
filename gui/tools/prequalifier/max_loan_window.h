#pragma once
// MaxLoan, the Loan Prequalifier: income, debts and the two lender ratios give the affordable
// payment, the largest loan for a term and rate, the minimum down payment and the price of the
// house, recomputed while the user types. It keeps nothing between openings.

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <string_view>

#include "core/tools/prequalifier/prequalification.h"
#include "core/tools/prequalifier/prequalifier_entries.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::ui {

struct Platform;

class MaxLoan : public QWidget {
    Q_OBJECT
public:
    explicit MaxLoan(Platform& platform, QWidget* parent = nullptr);

    // Reads every field, writes every result (run by the fields' changes).
    void ComputePrequalification();
    void Clear_Click();
    void Command1_Click();  // Show Help / Hide Help

signals:
    // The calculator picture was clicked: the Calculators window should open.
    void calculatorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (max_loan_window.cpp).
    QLabel* addCaption(const QString& text, int y, int height = 20);
    QLineEdit* addEntry(const char* name, const QString& caption, int y);
    QLabel* addResult(const char* name, const QString& caption, int y, int captionHeight = 20);
    QComboBox* addRatio(const char* name, const QString& caption, const QStringList& list, const QString& start,
                        int y);
    QLabel* addHelp(const char* name, const QString& text, int x, int y, int width, int height);
    void connectEntries();

    // Typing and leaving (max_loan_entries.cpp).
    void incomeChanged(QLineEdit* field);
    void debtChanged(QLineEdit* field);
    void termChanged(QLineEdit* field, bool (*accepts)(std::string_view));
    void cmb1_Change();
    void cmb2_Change();
    void cmb1_LostFocus();
    void cmb2_LostFocus();
    // The ratio boxes' texts after a leave rule; a box whose text changed reacts as to typing.
    void showRatios(const RatioTexts& ratios);
    void amountLeft(QLineEdit* field);
    void DownPayment_Change();
    void DownPayment_LostFocus();
    bool isIncomeField(const QObject* field) const;
    bool isDebtField(const QObject* field) const;
    // A lone "$" is being typed into the focused income or debt field.
    bool typingAmount() const;

    // Results (max_loan_results.cpp).
    template <class Widget>
    using Binding = std::pair<std::string PrequalifierFields::*, Widget*>;
    // The entry fields and the result labels (with the down payment's note) beside their texts.
    std::array<Binding<QLineEdit>, 9> entryFields() const;
    std::array<Binding<QLabel>, 8> resultLabels() const;
    PrequalifierFields readFields() const;
    void showFields(const PrequalifierFields& f);
    void clearWindow();
    void setHelpShown(bool shown);
    bool incomeShown() const;

    Platform& platform_;
    QLineEdit* GrossSalary_ = nullptr;
    QLineEdit* OtherSalary_ = nullptr;
    QLineEdit* AdditionalIncome_ = nullptr;
    QLineEdit* AutomobilePayment_ = nullptr;
    QLineEdit* CreditCardPayment_ = nullptr;
    QLineEdit* OtherLoanPayment_ = nullptr;
    QComboBox* cmb1_ = nullptr;  // front ratio
    QComboBox* cmb2_ = nullptr;  // back ratio
    QLineEdit* Years_ = nullptr;
    QLineEdit* Rate_ = nullptr;
    QLineEdit* DownPayment_ = nullptr;
    QLabel* TotalIncome_ = nullptr;
    QLabel* TotalOtherDebts_ = nullptr;
    QLabel* MonthlyMortgage_ = nullptr;
    QLabel* MonthlyPrincipalInterest_ = nullptr;
    QLabel* MaxHomeLoan_ = nullptr;
    QLabel* MDP_ = nullptr;
    QLabel* AffordHouseCost_ = nullptr;
    QLabel* DownPayEx_ = nullptr;
    QLabel* DownPayEx1_ = nullptr;
    std::array<QLabel*, 7> helpBoxes_{};  // Text1 to Text7
    QPushButton* Command1_ = nullptr;
    QPushButton* Clear_ = nullptr;
    QPushButton* Command2_ = nullptr;  // the hidden default button

    // The note's place in twips, as the computation sets it.
    int downPayExLeft_ = 5160;
    int downPayExWidth_ = 4650;
    int downPayExTop_ = 0;  // pixels
    // The maximum loan of the last computation, for the down payment's handlers.
    double lastMaxLoan_ = 0;
    // The down payment as it stood at the last key release in its field.
    QString typedDownPayment_;
    // A handler's own rewrites of a field are no new typing.
    bool reacting_ = false;
    // Clearing moves the focus without the leave rules.
    bool clearing_ = false;
};

}  // namespace vh::ui
