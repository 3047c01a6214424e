// Opening the selector: the model's answer (a kept comparison, a fresh one that takes Loan A over
// from the main window, or a fresh and empty one) shown in the fields. Closing it: the field
// being typed is applied and the model calculates what is pending.

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/date.h"
#include "gui/base/app_state.h"
#include "gui/base/qt_text.h"
#include "gui/platform/platform.h"
#include "gui/tools/bestloan/compare_window.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

bestloan::MainLoanTexts textsOf(const MainLoanInputs& main) {
    return {main.startText.toStdString(),
            main.amountText.toStdString(),
            main.rateText.toStdString(),
            main.termText.toStdString(),
            main.termInYears,
            main.loanKind.isBiweekly()};
}

}  // namespace

QString frmCompare::today() const { return qs(formatDate(todayFrom(platform_.clock))); }

void frmCompare::load(const MainLoanInputs& mainLoan) {
    const bestloan::OpenAnswer a = entries_.open(textsOf(mainLoan), today().toStdString());
    if (a.startDate) startDate_->setText(qs(*a.startDate));
    if (a.loanAmount) loanAmount_->setText(qs(*a.loanAmount));
    for (LoanSide& s : loans_) {
        const bestloan::OpenedLoanFields& f = a.loans[static_cast<std::size_t>(bestloan::loanIndex(s.loan))];
        if (f.rate) s.rate->setText(qs(*f.rate));
        if (f.fees) s.fees->setText(qs(*f.fees));
        if (f.months) (*f.months ? s.months : s.years)->setChecked(true);
        if (f.term) s.term->setText(qs(*f.term));
        lockTerm(s, f.termLocked);
        for (QLineEdit* e : s.extra) e->setEnabled(f.extrasEnabled);
    }
    enableYearButtons(a.enabledYearButtons);
    setLocked(startDate_, a.startAndAmountLocked);
    setLocked(loanAmount_, a.startAndAmountLocked);
    syncCalculate();
    if (a.verdict) showVerdict(*a.verdict, a.yearShown);
}

void frmCompare::commitFocusedField() {
    // The window's own focus field: the main window may be the active one when it closes this,
    // and a dialog open over it has taken the focus away.
    QWidget* focus = focusWidget() ? focusWidget() : focusBeforeDialog_.data();
    auto* field = qobject_cast<QLineEdit*>(focus);
    if (!field) return;
    if (auto it = fields_.constFind(field); it != fields_.constEnd()) fieldLeft(*it, field);
}

void frmCompare::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        // An open dialog finishes first: the closing cost dialog stores as its OK does.
        if (dialog_) dialog_->close();
        commitFocusedField();
        if (entries_.calculatesOnClose()) runCalculate(bestloan::CalculateCause::Command);
        entries_.closed();
    }
    event->accept();
}

}  // namespace vh::ui
