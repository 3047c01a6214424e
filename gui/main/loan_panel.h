#pragma once
// The loan panel of the main window (Picture1): the terms of a loan as the user types them,
// and as a generated or loaded loan shows them.

#include <QWidget>

#include "core/engine/generation.h"
#include "core/formats/loan_records.h"
#include "core/session/old_format_conversion.h"
#include "gui/base/main_loan_inputs.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh::ui {

struct AppState;
struct Platform;
class EntryConventions;
class YearButtons;

class LoanPanel : public QWidget {
    Q_OBJECT
public:
    LoanPanel(AppState& state, Platform& platform, QWidget* parent = nullptr);

    // The texts New Loan Calculation reads.
    LoanInputs inputs() const;
    // The same texts as the tools read them.
    MainLoanInputs mainInputs() const;
    // Shows a loan's terms (amount, rate, term, start date, type, term unit) in the fields.
    void showTerms(const LoanHeader& header);
    // Locked: the four terms refuse typing, the type and the term unit are disabled.
    void setLocked(bool locked);
    bool isLocked() const;
    void setStartText(const QString& text);
    // "Amount of Loan"/"Amount of Equity" and "Months"/"Biweeks" after the loan type.
    void applyLoanTypeCaptions();
    QString loanTypeText() const;
    // The list's text read as a kind: the one place the window's loan type text becomes a kind.
    LoanKind loanKind() const;
    int paymentsPerYear() const;
    // lblLoanFileName: the loan session's file name as shown.
    void showFileName(const QString& path);
    QString fileName() const;
    void setDescription(const QString& text);
    // New: every field emptied, "mm/dd/yyyy", "Fixed Rate", "Years".
    void reset();
    // The terms of a converted old loan file as its texts give them.
    void showConverted(const ConvertedLoan& loan);
    TermUnit termUnit() const;

    // The first field a user fills when typing a loan (the start of the tab order).
    void focusFirstField();

    YearButtons* yearButtons() const { return years_; }
    EntryConventions* conventions() const { return conventions_; }

signals:
    // A key was released in the description field (the description rule writes the record).
    void descriptionKeyReleased(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const char* name, const char* caption, int x, int y, int w);
    QLineEdit* addField(const char* name, int x, int y, int w);
    void startDateLeft();

    AppState& state_;
    Platform& platform_;
    EntryConventions* conventions_ = nullptr;
    QLabel* lblLoanFileName_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* txtLoanDescription_ = nullptr;
    QLineEdit* ym_ = nullptr;
    QLineEdit* p_ = nullptr;
    QLineEdit* r_ = nullptr;
    QLineEdit* d_ = nullptr;
    QFrame* frame1_ = nullptr;
    QRadioButton* optionYear_ = nullptr;
    QRadioButton* optionMonth_ = nullptr;
    QComboBox* loanType_ = nullptr;
    QPushButton* command1_ = nullptr;
    YearButtons* years_ = nullptr;
};

}  // namespace vh::ui
