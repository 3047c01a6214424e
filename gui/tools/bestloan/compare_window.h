#pragma once
// frmCompare, the best loan selector: two loans of one amount and start date side by side, one
// year (12 payments) at a time, and the verdict underneath. What it shows is read from the
// selector file; the computations are the model's (tools/bestloan/model/).

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>

#include "core/tools/bestloan/after_calculate.h"
#include "core/tools/bestloan/calculation.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_records.h"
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

    // Calculate (cmdNewLoan, Alt+C): a figure still being typed counts, and the year the verdict
    // names is shown.
    void cmdNewLoan_Click();
    // The year index k (0 to 29) of both loans.
    void ShowSelectorYear(int k);
    // Clear A or Clear B.
    void cmdClear_Click(bestloan::Loan loan);

    int shownYearIndex() const { return k_; }
    bool isComputed(bestloan::Loan loan) const;
    // The closing cost dialog or the repeat dialog while one is open.
    QWidget* openDialog() const { return dialog_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls and the typing state of Loan A or Loan B.
    struct LoanSide {
        bestloan::Loan loan = bestloan::Loan::A;
        QGroupBox* frame = nullptr;
        QLineEdit* txtRate = nullptr;
        QLineEdit* txtTerm = nullptr;
        QRadioButton* optYear = nullptr;
        QRadioButton* optMonth = nullptr;
        QLineEdit* txtCloseCost = nullptr;
        QLineEdit* txtMonthPay = nullptr;
        QPushButton* cmdClear = nullptr;
        std::array<QLineEdit*, kRows> interest{};
        std::array<QLineEdit*, kRows> extra{};
        std::array<QLineEdit*, kRows> remaining{};

        bestloan::LoanCounts counts;  // mirrors the header; count 0 = not computed
        bool rateDirty = false;
        bool paymentDirty = false;
        bool feesDirty = false;
        bool extraDirty = false;
        bool rateApplied = false;          // a typed rate has re-amortized the rows
        bool pendingBeforeRate = false;    // Calculate's state when the rate field got the focus
        QString rememberedRate;
        QString rememberedPayment;
    };

    enum class Field { StartDate, LoanAmount, Rate, Term, Fees, Payment, Extra, Shown };
    struct FieldId {
        Field field = Field::Shown;
        int loan = 0;  // 0 = A, 1 = B
        int row = -1;  // the row of a column cell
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
    void Load(const MainLoanInputs& mainLoan);
    void restoreComparison(const bestloan::SelectorHeader& header);
    void takeOverLoanA(const MainLoanInputs& mainLoan);
    void startAfterDamage();
    void commitFocusedField();

    // Calculate, the year display and Clear (compare_calculate.cpp).
    void calculate(bestloan::CalculateCause cause);
    // The Calculate an edited field runs when it is left.
    void calculateAfterEdit();
    void clean(LoanSide& side);
    void showVerdict(const bestloan::ConclusionResult& conclusion, int yearIndex);
    void enableYearButtons(int count);
    void setLocked(QLineEdit* field, bool locked);
    void lockTerm(LoanSide& side, bool locked);
    void showLoanYear(LoanSide& side, bool inYear, const std::optional<std::string>& rate,
                      const std::optional<std::string>& payment);
    void restoreRowColours(int row);
    void highlightRow(int row);
    void paintRow(int row, const QColor& greyCells, const QColor& extraCells);

    // The field rules (compare_fields.cpp).
    void fieldGotFocus(const FieldId& id, QLineEdit* field);
    void fieldKeyReleased(const FieldId& id);
    void fieldLeft(const FieldId& id);
    void loanAmountLeft();
    void rateLeft(LoanSide& side);
    void paymentLeft(LoanSide& side);
    void extraLeft(LoanSide& side, int row);
    bool focusLoanWhenEmpty();
    bool disabledUnlessComputed(const LoanSide& side, QLineEdit* field);
    bool opensCloseCost(const LoanSide& side) const;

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
    bool anyComputed() const;
    std::string folder() const;
    QString today() const;

    AppState& state_;
    Platform& platform_;
    EntryConventions* conventions_ = nullptr;
    QHash<QObject*, FieldId> fields_;

    QLabel* lblStartDate_ = nullptr;
    QLineEdit* txtStartDate_ = nullptr;
    QLabel* lblLoan_ = nullptr;
    QLineEdit* txtLoan_ = nullptr;
    QPushButton* cmdNewLoan_ = nullptr;
    QPushButton* cmdTabkeys_ = nullptr;
    std::array<QPushButton*, kYears> cmdYear_{};
    std::array<LoanSide, 2> loans_;
    std::array<QLineEdit*, kRows> n1_{};
    std::array<QLineEdit*, kRows> d1_{};
    QPlainTextEdit* txtBestChoice_ = nullptr;

    int k_ = 0;                 // the year index shown
    int breakEvenPayment_ = 0;  // meaningful while breakEvenYearIndex_ is not 31
    int breakEvenYearIndex_ = bestloan::kNoBreakEven;
    int breakEvenRow_ = -1;     // the light blue row of the year shown; -1: none
    // The user typed since the last Calculate: closing the window calculates so nothing is lost.
    bool typedSinceCalculate_ = false;
    bool closed_ = false;
    bool commandRunning_ = false;  // Calculate applies the field being typed before it calculates
    QPointer<QWidget> dialog_;
    QPointer<QWidget> focusBeforeDialog_;
};

}  // namespace vh::ui
