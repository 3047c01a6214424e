#pragma once
// frmCompare, the best loan selector: two loans of one amount and start date side by side, one
// year (12 payments) at a time, and the verdict underneath. The field rules and the computations
// are the model's (core/tools/bestloan/selector_entries.h); the window shows its answers.

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/tools/bestloan/selector_entries.h"
#include "gui/base/main_loan_inputs.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh::ui {

struct AppState;
struct Platform;
class EntryConventions;

class frmCompare : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 12;
    static constexpr int kYears = 30;

    // Restores the comparison the selector file keeps, or starts a fresh one that takes Loan A
    // over from the main window's loan panel (not a biweekly loan).
    frmCompare(AppState& state, Platform& platform, const MainLoanInputs& mainLoan, QWidget* parent = nullptr);
    ~frmCompare() override;

    // Calculate (its button, Alt+C): a figure still being typed counts, and the year the verdict
    // names is shown.
    void calculate();
    // The year index k (0 to 29) of both loans.
    void showYear(int k);
    // Clear A or Clear B.
    void clearLoan(bestloan::Loan loan);

    int shownYearIndex() const { return entries_.shownYear(); }
    bool isComputed(bestloan::Loan loan) const { return entries_.computed(loan); }
    // The closing cost dialog or the repeat dialog while one is open.
    QWidget* openDialog() const { return dialog_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of Loan A or Loan B.
    struct LoanSide {
        bestloan::Loan loan = bestloan::Loan::A;
        QGroupBox* frame = nullptr;
        QLineEdit* rate = nullptr;
        QLineEdit* term = nullptr;
        QRadioButton* years = nullptr;
        QRadioButton* months = nullptr;
        QLineEdit* fees = nullptr;
        QLineEdit* payment = nullptr;
        QPushButton* clearButton = nullptr;
        std::array<QLineEdit*, kRows> interest{};
        std::array<QLineEdit*, kRows> extra{};
        std::array<QLineEdit*, kRows> remaining{};
    };

    // Layout (compare_window.cpp).
    void buildTop();
    void buildLoanFrame(LoanSide& side, int x, const QColor& background, const QColor& title);
    void buildColumns();
    QLabel* addHeader(QWidget* parent, const char* name, const char* caption, int x, int y, int w);
    QLineEdit* addCell(QWidget* parent, const QString& name, int x, int row, int w, bool editable);
    void registerFields();
    void setTabOrder();

    // Opening and closing (compare_load.cpp).
    void load(const MainLoanInputs& mainLoan);
    void commitFocusedField();

    // Calculate, the year display and Clear (compare_calculate.cpp).
    void runCalculate(bestloan::CalculateCause cause);
    // The Calculate an edited field runs when it is left.
    void calculateAfterEdit();
    void clean(LoanSide& side);
    void showVerdict(const std::string& verdict, int yearIndex);
    void enableYearButtons(int count);
    void setLocked(QLineEdit* field, bool locked);
    void lockTerm(LoanSide& side, bool locked);
    void showLoanYear(LoanSide& side, const bestloan::LoanYearFields& fields);
    void restoreRowColours(int row);
    void highlightRow(int row);
    void paintRow(int row, const QColor& greyCells, const QColor& extraCells);
    // The Calculate button follows the model.
    void syncCalculate();

    // Events handed to the model (compare_fields.cpp).
    void fieldGotFocus(const bestloan::EntryRef& id, QLineEdit* field);
    void fieldKeyReleased(const bestloan::EntryRef& id, QLineEdit* field);
    void fieldLeft(const bestloan::EntryRef& id, QLineEdit* field);
    void showAnswer(const bestloan::EntryAnswer& answer, const bestloan::EntryRef& id, QLineEdit* field);

    // The dialogs (compare_dialogs.cpp).
    void openCloseCost(LoanSide& side);
    void openRepeatDialog(LoanSide& side, int row);
    void suspendFor(QWidget* dialog);
    void resume();

    LoanSide& side(bestloan::Loan loan) { return loans_[static_cast<std::size_t>(bestloan::loanIndex(loan))]; }
    const LoanSide& side(bestloan::Loan loan) const {
        return loans_[static_cast<std::size_t>(bestloan::loanIndex(loan))];
    }
    LoanSide& other(const LoanSide& s) { return side(s.loan == bestloan::Loan::A ? bestloan::Loan::B : bestloan::Loan::A); }
    QString today() const;

    AppState& state_;
    Platform& platform_;
    bestloan::SelectorEntries entries_;
    EntryConventions* conventions_ = nullptr;
    QHash<QObject*, bestloan::EntryRef> fields_;

    QLabel* startDateLabel_ = nullptr;
    QLineEdit* startDate_ = nullptr;
    QLabel* loanAmountLabel_ = nullptr;
    QLineEdit* loanAmount_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* tabKeysButton_ = nullptr;
    std::array<QPushButton*, kYears> yearButtons_{};
    std::array<LoanSide, 2> loans_;
    std::array<QLineEdit*, kRows> paymentNumbers_{};
    std::array<QLineEdit*, kRows> paymentDates_{};
    QPlainTextEdit* verdict_ = nullptr;

    bool closed_ = false;
    bool commandRunning_ = false;  // Calculate applies the field being typed before it calculates
    QPointer<QWidget> dialog_;
    QPointer<QWidget> focusBeforeDialog_;
};

}  // namespace vh::ui
