// Calculate, the display of one year of both loans, and Clear A / Clear B.

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/formats/loan_records.h"
#include "gui/base/layout_units.h"
#include "gui/base/qt_text.h"
#include "gui/platform/platform.h"
#include "gui/tools/bestloan/compare_colours.h"
#include "gui/tools/bestloan/compare_window.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

// Skips setPalette when the base colour already matches, so painting a row in its current colour
// leaves the widget alone.
void setBase(QLineEdit* e, const QColor& colour) {
    QPalette pal = e->palette();
    if (pal.color(QPalette::Base) == colour) return;
    pal.setColor(QPalette::Base, colour);
    e->setPalette(pal);
}

// Only a checked months button gives months; anything else counts as years.
bestloan::LoanInputTexts inputsOf(const QLineEdit* rate, const QLineEdit* term, const QRadioButton* months,
                                  const QLineEdit* fees) {
    return {str(rate), str(term),
            months->isChecked() ? bestloan::TermUnitChoice::Months : bestloan::TermUnitChoice::Years, str(fees)};
}

}  // namespace

void frmCompare::calculate() {
    // The field being typed in is applied as leaving it would; a Calculate it runs is this one.
    commandRunning_ = true;
    commitFocusedField();
    commandRunning_ = false;
    if (entries_.calculateEnabled()) runCalculate(bestloan::CalculateCause::Command);
}

void frmCompare::calculateAfterEdit() {
    // A field left for the Calculate button is left by the command.
    const bool command = commandRunning_ || QApplication::focusWidget() == calculateButton_;
    runCalculate(command ? bestloan::CalculateCause::Command : bestloan::CalculateCause::FieldLeft);
}

// The button state follows entries_ alone, so call this after anything that changes the entries'
// state.
void frmCompare::syncCalculate() { calculateButton_->setEnabled(entries_.calculateEnabled()); }

void frmCompare::runCalculate(bestloan::CalculateCause cause) {
    bestloan::CalculationInputs in;
    in.startDateText = str(startDate_);
    in.loanText = str(loanAmount_);
    // Each side's inputs go into in.a or in.b by its own loan, not by its position in loans_.
    for (LoanSide& s : loans_) (s.loan == Loan::A ? in.a : in.b) = inputsOf(s.rate, s.term, s.months, s.fees);
    const bestloan::CalculateAnswer a = entries_.calculate(in, cause, today().toStdString());
    if (a.startDate) startDate_->setText(qs(*a.startDate));
    // A loan amount that needs correcting stops here: focus moves to it, and none of the per-loan
    // fields, locks or messages below are applied.
    if (a.focusLoanAmount) {
        loanAmount_->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (LoanSide& s : loans_) {
        const bestloan::CalculatedLoanFields& f = a.loans[static_cast<std::size_t>(bestloan::loanIndex(s.loan))];
        // An emptied side has its four entry fields cleared, and its other updates are skipped.
        if (f.emptied) {
            clean(s);
            continue;
        }
        if (f.fees) s.fees->setText(qs(*f.fees));
        // The first computation enables the extras and the payment and locks the term with its
        // unit buttons.
        if (f.firstComputed) {
            for (QLineEdit* e : s.extra) e->setEnabled(true);
            lockTerm(s, true);
            s.payment->setEnabled(true);
        }
    }
    // When the calculation is not done, the fields set above stay, but the locks, year buttons,
    // verdict and messages are left as they were.
    if (!a.done) return;
    setLocked(startDate_, a.startAndAmountLocked);
    setLocked(loanAmount_, a.startAndAmountLocked);
    enableYearButtons(a.enabledYearButtons);
    showVerdict(a.verdict, a.yearShown);
    syncCalculate();
    // Said once the window shows the emptied fields.
    for (const std::string& why : a.messages) platform_.messages.message(qs(why), kProductName);
}

void frmCompare::showVerdict(const std::string& verdict, int yearIndex) {
    verdict_->setPlainText(qs(verdict));
    showYear(yearIndex);
}

void frmCompare::clean(LoanSide& s) {
    for (QLineEdit* e : {s.rate, s.term, s.fees, s.payment}) e->clear();
}

void frmCompare::enableYearButtons(int count) {
    // Buttons 0 to count − 1 are enabled: count 3 enables the first three, 0 disables all, and any
    // count of kYears or more enables all.
    for (int k = 0; k < kYears; ++k) yearButtons_[static_cast<std::size_t>(k)]->setEnabled(k < count);
}

void frmCompare::setLocked(QLineEdit* field, bool locked) { field->setReadOnly(locked); }

// Locking disables the term as well as making it read-only, and both unit buttons follow it.
void frmCompare::lockTerm(LoanSide& s, bool locked) {
    s.term->setReadOnly(locked);
    s.term->setEnabled(!locked);
    s.years->setEnabled(!locked);
    s.months->setEnabled(!locked);
}

void frmCompare::showYear(int k) {
    // A year entries_ cannot show gives nothing, and the table keeps its contents.
    const auto shown = entries_.showYear(k);
    if (!shown) return;
    const bestloan::SelectorYearView& view = shown->view;
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const bestloan::SelectorRowTexts& t = view.rows[r];
        paymentNumbers_[r]->setText(qs(t.paymentNumber));
        paymentDates_[r]->setText(qs(t.paymentDate));
        for (LoanSide& s : loans_) {
            // t.of picks this side's cells by its loan, so each LoanSide fills its own columns.
            const bestloan::LoanRowTexts& cells = t.of(s.loan);
            s.interest[r]->setText(qs(cells.interestToDate));
            s.extra[r]->setText(qs(cells.extraPayment));
            s.remaining[r]->setText(qs(cells.remainingPrincipal));
        }
    }
    for (LoanSide& s : loans_) s.frame->setTitle(qs(view.of(s.loan).frameCaption));
    for (LoanSide& s : loans_) showLoanYear(s, shown->of(s.loan));
    // Row colours are restored last, after entries_ has moved to the year now shown.
    for (int i = 0; i < kRows; ++i) restoreRowColours(i);
}

void frmCompare::showLoanYear(LoanSide& s, const bestloan::LoanYearFields& f) {
    for (QLineEdit* e : {s.rate, s.fees}) e->setEnabled(f.rateAndFeesEnabled);
    // Clearing comes before the new texts below, so a field given a value here is not cleared
    // afterwards.
    if (f.emptyPayment) s.payment->clear();
    s.payment->setEnabled(f.paymentEnabled);
    for (QLineEdit* e : s.extra) {
        if (f.emptyExtras) e->clear();
        e->setEnabled(f.extrasEnabled);
    }
    if (f.rate) s.rate->setText(qs(*f.rate));
    if (f.payment) s.payment->setText(qs(*f.payment));
}

void frmCompare::paintRow(int row, const QColor& greyCells, const QColor& extraCells) {
    // Rows outside 0 to kRows − 1, such as -1, are ignored.
    if (row < 0 || row >= kRows) return;
    const auto r = static_cast<std::size_t>(row);
    // The shared columns and both sides' interest and remaining cells take the grey colour; the
    // extras are painted separately below.
    for (QLineEdit* e : {paymentNumbers_[r], paymentDates_[r], loans_[0].interest[r], loans_[0].remaining[r],
                         loans_[1].interest[r], loans_[1].remaining[r]})
        setBase(e, greyCells);
    for (LoanSide& s : loans_) setBase(s.extra[r], extraCells);
}

void frmCompare::restoreRowColours(int row) {
    if (entries_.rowShade(row) == bestloan::RowShade::BreakEven)
        paintRow(row, kBreakEvenBlue, kBreakEvenBlue);
    else
        paintRow(row, kLockedGrey, palette().color(QPalette::Base));
}

void frmCompare::highlightRow(int row) { paintRow(row, kHighlightCyan, kHighlightCyan); }

void frmCompare::clearLoan(Loan loan) {
    LoanSide& s = side(loan);
    LoanSide& o = other(s);
    // entries_ decides what the clear reaches beyond this side; the side's own four fields are
    // cleared whatever it answers.
    const bestloan::ClearAnswer a = entries_.clear(loan);
    s.frame->setTitle(qs(a.frameTitle));
    lockTerm(s, false);
    for (QLineEdit* e : {s.rate, s.term, s.fees, s.payment}) {
        e->setEnabled(true);
        e->clear();
    }
    verdict_->clear();
    // Years becomes the term unit again.
    s.years->setChecked(true);
    for (int i = 0; i < kRows; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (a.emptyShared)
            for (QLineEdit* e : {paymentNumbers_[r], paymentDates_[r]}) e->clear();
        if (a.emptyLoanColumns)
            for (QLineEdit* e : {s.interest[r], s.extra[r], s.remaining[r]}) e->clear();
    }
    if (a.enabledYearButtons) enableYearButtons(*a.enabledYearButtons);
    if (a.startAndAmountUnlocked) {
        setLocked(startDate_, false);
        setLocked(loanAmount_, false);
    }
    if (a.focusLoanAmount) loanAmount_->setFocus(Qt::OtherFocusReason);
    if (a.otherFrameTitle) o.frame->setTitle(qs(*a.otherFrameTitle));
    // The cleared side's payment and extras end disabled until a first calculation enables them
    // again in runCalculate.
    s.payment->setEnabled(false);
    for (QLineEdit* e : s.extra) e->setEnabled(false);
    if (a.restoredRow) restoreRowColours(*a.restoredRow);
    // When asked for, the first year is shown last, over the cleared cells and the restored
    // colours.
    if (a.showFirstYear) showYear(0);
}

}  // namespace vh::ui
