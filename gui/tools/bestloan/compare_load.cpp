// Opening the selector: the comparison the selector file keeps, or a fresh one that takes Loan A
// over from the main window; a file that cannot be trusted gives a fresh, empty comparison.
// Closing it: what was typed is calculated, and a file with nothing computed is deleted.

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/conclusion.h"
#include "core/tools/bestloan/selector_file.h"
#include "core/tools/bestloan/selector_maintenance.h"
#include "core/tools/bestloan/stored_comparison.h"
#include "gui/base/app_state.h"
#include "gui/platform/platform.h"
#include "gui/tools/bestloan/compare_window.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

std::string frmCompare::folder() const { return state_.programFolder.toStdString(); }

QString frmCompare::today() const { return qs(formatDate(todayFrom(platform_.clock))); }

bool frmCompare::isComputed(Loan loan) const { return side(loan).counts.count > 0; }

bool frmCompare::anyComputed() const { return isComputed(Loan::A) || isComputed(Loan::B); }

void frmCompare::Load(const MainLoanInputs& mainLoan) {
    const bestloan::StoredComparison stored = bestloan::ReadStoredComparison(folder());
    switch (stored.state) {
        case bestloan::StoredState::Kept: return restoreComparison(stored.header);
        case bestloan::StoredState::Damaged: return startAfterDamage();
        case bestloan::StoredState::None: break;
    }
    if (mainLoan.loanTypeText != QLatin1String("Biweekly")) takeOverLoanA(mainLoan);
    bestloan::StartFreshComparison(folder());
}

void frmCompare::restoreComparison(const bestloan::SelectorHeader& header) {
    txtStartDate_->setText(qs(formatDate(header.StartDate)));
    txtLoan_->setText(qs(formatMoney(header.LoanAmount)));
    for (LoanSide& s : loans_) {
        const bestloan::SelectorLoanCounts& c = header.of(s.loan);
        s.counts = {c.InitialCount, c.InitialYears, c.Count, c.Years};
        // A loan not computed keeps empty fields, ready for its terms.
        if (c.Count == 0) continue;
        s.txtCloseCost->setText(qs(formatMoney(static_cast<double>(c.Fees))));
        const bool months = c.TermUnit == (s.loan == Loan::A ? 2 : 4);
        (months ? s.optMonth : s.optYear)->setChecked(true);
        s.txtTerm->setText(QString::number(months ? c.InitialCount : c.InitialYears));
        lockTerm(s, true);
        for (QLineEdit* e : s.extra) e->setEnabled(true);
    }
    breakEvenYearIndex_ = header.BreakEvenYearIndex;
    enableYearButtons(std::max(loans_[0].counts.years, loans_[1].counts.years));
    setLocked(txtStartDate_, true);
    setLocked(txtLoan_, true);
    k_ = 0;
    const bestloan::ConclusionResult conclusion = bestloan::Conclusion(folder());
    showVerdict(conclusion, conclusion.showYearIndex.value_or(k_));
}

void frmCompare::takeOverLoanA(const MainLoanInputs& main) {
    LoanSide& a = side(Loan::A);
    txtStartDate_->setText(parseDate(main.startText.toStdString()) ? main.startText : today());
    txtLoan_->setText(main.amountText);
    a.txtRate->setText(main.rateText);
    if (main.termText.isEmpty()) return;
    (main.termInYears ? a.optYear : a.optMonth)->setChecked(true);
    const auto term = parseNumber(main.termText.toStdString());
    const double limit = main.termInYears ? 30 : 360;
    if (term && *term > 0 && *term <= limit) {
        a.txtTerm->setText(main.termText);
        cmdNewLoan_->setEnabled(true);
    } else {
        a.txtTerm->clear();
    }
}

void frmCompare::startAfterDamage() {
    removeFile(bestloan::selectorPath(folder()));
    txtStartDate_->setText(today());
    txtLoan_->clear();
    for (LoanSide& s : loans_) {
        s.txtCloseCost->clear();
        s.txtTerm->clear();
        s.optYear->setChecked(true);
        lockTerm(s, false);
        s.counts = {};
    }
    breakEvenYearIndex_ = bestloan::kNoBreakEven;
    setLocked(txtStartDate_, false);
    setLocked(txtLoan_, false);
    bestloan::StartFreshComparison(folder());
}

void frmCompare::commitFocusedField() {
    // The window's own focus field: the main window may be the active one when it closes this,
    // and a dialog open over it has taken the focus away.
    QWidget* focus = focusWidget() ? focusWidget() : focusBeforeDialog_.data();
    auto* field = qobject_cast<QLineEdit*>(focus);
    if (!field) return;
    if (auto it = fields_.constFind(field); it != fields_.constEnd()) fieldLeft(*it);
}

void frmCompare::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        // An open dialog finishes first: the closing cost dialog stores as its OK does.
        if (dialog_) dialog_->close();
        commitFocusedField();
        // Something computed with changes pending, or a comparison typed and not yet calculated.
        if (cmdNewLoan_->isEnabled() && (cmdYear_[0]->isEnabled() || typedSinceCalculate_))
            calculate(bestloan::CalculateCause::Command);
        if (!anyComputed()) removeFile(bestloan::selectorPath(folder()));
    }
    event->accept();
}

}  // namespace vh::ui
