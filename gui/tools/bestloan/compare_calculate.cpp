// Calculate, the display of one year of both loans, and Clear A / Clear B.

#include <utility>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/date.h"
#include "core/common/numeric_text.h"
#include "core/formats/loan_records.h"
#include "core/tools/bestloan/comparison_calculate.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/selector_view.h"
#include "gui/base/layout_units.h"
#include "gui/platform/platform.h"
#include "gui/tools/bestloan/compare_colours.h"
#include "gui/tools/bestloan/compare_window.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QLineEdit* e) { return e->text().toStdString(); }

void setBase(QLineEdit* e, const QColor& colour) {
    QPalette pal = e->palette();
    if (pal.color(QPalette::Base) == colour) return;
    pal.setColor(QPalette::Base, colour);
    e->setPalette(pal);
}

bestloan::LoanInputTexts inputsOf(const QLineEdit* rate, const QLineEdit* term, const QRadioButton* months,
                                  const QLineEdit* fees) {
    return {str(rate), str(term),
            months->isChecked() ? bestloan::TermUnitChoice::Months : bestloan::TermUnitChoice::Years, str(fees)};
}

}  // namespace

void frmCompare::cmdNewLoan_Click() {
    // The field being typed in is applied as leaving it would; a Calculate it runs is this one.
    commandRunning_ = true;
    commitFocusedField();
    commandRunning_ = false;
    if (cmdNewLoan_->isEnabled()) calculate(bestloan::CalculateCause::Command);
}

void frmCompare::calculateAfterEdit() {
    // A field left for the Calculate button is left by the command.
    const bool command = commandRunning_ || QApplication::focusWidget() == cmdNewLoan_;
    calculate(command ? bestloan::CalculateCause::Command : bestloan::CalculateCause::FieldLeft);
}

void frmCompare::calculate(bestloan::CalculateCause cause) {
    if (!parseDate(str(txtStartDate_))) txtStartDate_->setText(today());
    if (txtLoan_->text().isEmpty()) {
        txtLoan_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool anyEntered = std::any_of(loans_.begin(), loans_.end(), [](const LoanSide& s) {
        return !s.txtRate->text().isEmpty() && !s.txtTerm->text().isEmpty();
    });
    if (!anyEntered) {
        for (LoanSide& s : loans_) clean(s);
        return;
    }

    bestloan::CalculationInputs in;
    in.startDateText = str(txtStartDate_);
    in.loanText = str(txtLoan_);
    for (LoanSide& s : loans_)
        (s.loan == Loan::A ? in.a : in.b) = inputsOf(s.txtRate, s.txtTerm, s.optMonth, s.txtCloseCost);
    const bestloan::ComparisonResult comparison = bestloan::CalculateComparison(folder(), in);
    // The file could not be written or an amount left the money range: nothing changed.
    if (!comparison.ok) return;
    const bestloan::CalculationResult& result = comparison.calculation;

    QStringList emptiedForTerm;
    for (LoanSide& s : loans_) {
        const bestloan::LoanCalculation& out = result.of(s.loan);
        s.counts = out.counts;
        if (out.outcome == bestloan::LoanOutcome::Invalid) {
            if (const auto why = bestloan::emptiedTermMessage(s.loan, in.of(s.loan))) emptiedForTerm << qs(*why);
            clean(s);
            continue;
        }
        s.txtCloseCost->setText(qs(out.feesText));
        if (out.outcome == bestloan::LoanOutcome::Computed) {
            for (QLineEdit* e : s.extra) e->setEnabled(true);
            lockTerm(s, true);
            s.txtMonthPay->setEnabled(true);
        }
    }
    // The start date and the amount are fixed while a loan is computed.
    setLocked(txtStartDate_, anyComputed());
    setLocked(txtLoan_, anyComputed());
    enableYearButtons(result.enabledYearButtons);

    showVerdict(comparison.conclusion, bestloan::yearShownAfterCalculate(cause, k_, comparison.conclusion.showYearIndex,
                                                                         result.enabledYearButtons));
    cmdNewLoan_->setEnabled(false);
    for (LoanSide& s : loans_) s.rateDirty = s.paymentDirty = s.feesDirty = s.extraDirty = s.rateApplied = false;
    typedSinceCalculate_ = false;
    // Said once the window shows the emptied fields.
    for (const QString& why : emptiedForTerm) platform_.messages.message(why, kProductName);
}

void frmCompare::showVerdict(const bestloan::ConclusionResult& c, int yearIndex) {
    // Where no verdict describes the comparison, an old one would mislead: the box is emptied.
    QString verdict = qs(c.verdict.value_or(""));
    verdict.replace("\r\n", "\n");
    txtBestChoice_->setPlainText(verdict);
    breakEvenPayment_ = c.breakEvenPayment;
    breakEvenYearIndex_ = c.breakEvenYearIndex;
    ShowSelectorYear(yearIndex);
}

void frmCompare::clean(LoanSide& s) {
    for (QLineEdit* e : {s.txtRate, s.txtTerm, s.txtCloseCost, s.txtMonthPay}) e->clear();
}

void frmCompare::enableYearButtons(int count) {
    for (int k = 0; k < kYears; ++k) cmdYear_[static_cast<std::size_t>(k)]->setEnabled(k < count);
}

void frmCompare::setLocked(QLineEdit* field, bool locked) { field->setReadOnly(locked); }

void frmCompare::lockTerm(LoanSide& s, bool locked) {
    s.txtTerm->setReadOnly(locked);
    s.txtTerm->setEnabled(!locked);
    s.optYear->setEnabled(!locked);
    s.optMonth->setEnabled(!locked);
}

void frmCompare::ShowSelectorYear(int k) {
    if (k < 0 || k >= kYears) return;
    k_ = k;
    const bestloan::SelectorYearView view = bestloan::ShowSelectorYear(folder(), k, breakEvenPayment_);
    side(Loan::A).frame->setTitle(qs(view.frame1Caption));
    side(Loan::B).frame->setTitle(qs(view.frame2Caption));
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const bestloan::SelectorRowTexts& t = view.rows[r];
        n1_[r]->setText(qs(t.n1));
        d1_[r]->setText(qs(t.d1));
        loans_[0].interest[r]->setText(qs(t.int1));
        loans_[0].extra[r]->setText(qs(t.e1));
        loans_[0].remaining[r]->setText(qs(t.r1));
        loans_[1].interest[r]->setText(qs(t.int2));
        loans_[1].extra[r]->setText(qs(t.e2));
        loans_[1].remaining[r]->setText(qs(t.r2));
    }
    showLoanYear(side(Loan::A), view.a.inYear, view.a.txtRate, view.a.txtMonthPay);
    showLoanYear(side(Loan::B), view.b.inYear, view.b.txtRate, view.b.txtMonthPay);
    breakEvenRow_ = view.breakEvenRow.value_or(-1);
    for (int i = 0; i < kRows; ++i) restoreRowColours(i);
}

void frmCompare::showLoanYear(LoanSide& s, bool inYear, const std::optional<std::string>& rate,
                              const std::optional<std::string>& payment) {
    if (!isComputed(s.loan)) {
        // Its terms may be typed at any time; what it shows of a schedule waits for Calculate.
        for (QLineEdit* e : {s.txtRate, s.txtCloseCost}) e->setEnabled(true);
        s.txtMonthPay->clear();
        s.txtMonthPay->setEnabled(false);
        for (QLineEdit* e : s.extra) e->setEnabled(false);
        return;
    }
    for (QLineEdit* e : {s.txtRate, s.txtCloseCost, s.txtMonthPay}) e->setEnabled(inYear);
    for (QLineEdit* e : s.extra) {
        if (!inYear) e->clear();
        e->setEnabled(inYear);
    }
    if (!inYear) return;
    if (rate) s.txtRate->setText(qs(*rate));
    if (payment) s.txtMonthPay->setText(qs(*payment));
}

void frmCompare::paintRow(int row, const QColor& greyCells, const QColor& extraCells) {
    if (row < 0 || row >= kRows) return;
    const auto r = static_cast<std::size_t>(row);
    for (QLineEdit* e : {n1_[r], d1_[r], loans_[0].interest[r], loans_[0].remaining[r], loans_[1].interest[r],
                         loans_[1].remaining[r]})
        setBase(e, greyCells);
    for (LoanSide& s : loans_) setBase(s.extra[r], extraCells);
}

void frmCompare::restoreRowColours(int row) {
    // The break-even row keeps its light blue while its year is shown.
    if (row == breakEvenRow_)
        paintRow(row, kBreakEvenBlue, kBreakEvenBlue);
    else
        paintRow(row, kLockedGrey, palette().color(QPalette::Base));
}

void frmCompare::highlightRow(int row) { paintRow(row, kHighlightCyan, kHighlightCyan); }

void frmCompare::cmdClear_Click(Loan loan) {
    LoanSide& s = side(loan);
    LoanSide& o = other(s);
    const int clearedYears = s.counts.years;
    s.frame->setTitle(loan == Loan::A ? "Loan A " : "Loan B");
    lockTerm(s, false);
    for (QLineEdit* e : {s.txtRate, s.txtTerm, s.txtCloseCost, s.txtMonthPay}) {
        e->setEnabled(true);
        e->clear();
    }
    s.counts = {};
    txtBestChoice_->clear();
    s.paymentDirty = s.extraDirty = false;
    s.optYear->setChecked(true);
    bool showFirstYear = false;
    if (!isComputed(o.loan)) {
        for (int i = 0; i < kRows; ++i) {
            const auto r = static_cast<std::size_t>(i);
            for (QLineEdit* e : {n1_[r], d1_[r], s.interest[r], s.extra[r], s.remaining[r]}) e->clear();
        }
        enableYearButtons(0);
        setLocked(txtStartDate_, false);
        setLocked(txtLoan_, false);
        txtLoan_->setFocus(Qt::OtherFocusReason);
        o.frame->setTitle(o.loan == Loan::A ? "Loan A " : "Loan B");
        k_ = 0;
    } else if (o.counts.years >= clearedYears) {
        for (int i = 0; i < kRows; ++i) {
            const auto r = static_cast<std::size_t>(i);
            for (QLineEdit* e : {s.interest[r], s.extra[r], s.remaining[r]}) e->clear();
        }
    } else {
        enableYearButtons(o.counts.years);
        showFirstYear = true;
    }
    s.txtMonthPay->setEnabled(false);
    for (QLineEdit* e : s.extra) e->setEnabled(false);
    bestloan::BestLoanClear(folder(), loan);
    breakEvenYearIndex_ = bestloan::kNoBreakEven;
    const int breakEvenRow = std::exchange(breakEvenRow_, -1);
    if (breakEvenRow >= 0) restoreRowColours(breakEvenRow);
    if (showFirstYear) ShowSelectorYear(0);
}

}  // namespace vh::ui
