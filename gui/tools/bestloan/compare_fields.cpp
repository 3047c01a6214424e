// The selector's field rules beyond the shared conventions: where the focus may go, what a typed
// key marks as pending, and what leaving a field stores and calculates.

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "core/closing_costs/closing_costs.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/tools/bestloan/selector_edits.h"
#include "gui/tools/bestloan/compare_window.h"
#include "gui/tools/bestloan/editing_keys.h"

namespace vh::ui {

using bestloan::Loan;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QLineEdit* e) { return e->text().toStdString(); }

// Empty, or a value of 0: the field falls back to what it held.
bool emptyOrZero(const QString& text) {
    if (text.isEmpty()) return true;
    const auto v = parseNumber(text.toStdString());
    return v && *v == 0;
}

}  // namespace

bool frmCompare::eventFilter(QObject* watched, QEvent* event) {
    const auto it = fields_.constFind(watched);
    if (it == fields_.constEnd()) return QWidget::eventFilter(watched, event);
    const FieldId id = *it;
    auto* field = static_cast<QLineEdit*>(watched);
    LoanSide& s = loans_[static_cast<std::size_t>(id.loan)];
    switch (event->type()) {
        case QEvent::FocusIn:
            fieldGotFocus(id, field);
            break;
        case QEvent::KeyPress:
            if (id.field == Field::Fees && opensDialog(static_cast<QKeyEvent*>(event)->key())) {
                openCloseCost(s);
                return true;
            }
            break;
        case QEvent::KeyRelease:
            if (changesText(static_cast<QKeyEvent*>(event)->key())) fieldKeyReleased(id);
            break;
        case QEvent::MouseButtonPress:
            if (id.field == Field::Shown) highlightRow(id.row);
            break;
        case QEvent::MouseButtonRelease:
            if (id.field == Field::Fees && field->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                openCloseCost(s);
            break;
        case QEvent::MouseButtonDblClick:
            if (id.field == Field::StartDate && !txtStartDate_->isReadOnly()) txtStartDate_->setText(today());
            if (id.field == Field::Extra) {
                openRepeatDialog(s, id.row);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

bool frmCompare::focusLoanWhenEmpty() {
    if (!txtLoan_->text().isEmpty()) return false;
    txtLoan_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool frmCompare::disabledUnlessComputed(const LoanSide& s, QLineEdit* field) {
    // A loan not computed has no payment or extra payment to edit.
    if (isComputed(s.loan)) return false;
    field->setEnabled(false);
    return true;
}

void frmCompare::fieldGotFocus(const FieldId& id, QLineEdit* field) {
    LoanSide& s = loans_[static_cast<std::size_t>(id.loan)];
    switch (id.field) {
        case Field::Rate:
            if (focusLoanWhenEmpty()) return;
            if (isComputed(s.loan)) s.rememberedRate = field->text();
            s.pendingBeforeRate = cmdNewLoan_->isEnabled();
            s.rateApplied = false;
            return;
        case Field::Term:
        case Field::Fees:
            focusLoanWhenEmpty();
            return;
        case Field::Payment:
            if (focusLoanWhenEmpty() || disabledUnlessComputed(s, field)) return;
            // Loan B keeps the amount and puts it back as a plain number (1199.1).
            if (s.loan == Loan::A) {
                s.rememberedPayment = field->text();
            } else if (const auto amount = parseCurrency(str(field))) {
                s.rememberedPayment = qs(doubleText(amount->toDouble()));
            }
            return;
        case Field::Extra:
            if (focusLoanWhenEmpty() || disabledUnlessComputed(s, field)) return;
            highlightRow(id.row);
            return;
        default:
            return;
    }
}

void frmCompare::fieldKeyReleased(const FieldId& id) {
    LoanSide& s = loans_[static_cast<std::size_t>(id.loan)];
    switch (id.field) {
        case Field::Rate: {
            cmdNewLoan_->setEnabled(true);
            s.rateDirty = true;
            const auto rate = parseNumber(str(s.txtRate));
            if (isComputed(s.loan) && rate && *rate / 100 > 0 && *rate / 100 < 1) {
                const bestloan::ReamortizeResult r = bestloan::ReamortizeFromYear(folder(), s.loan, k_, str(s.txtRate));
                if (r.ok) {
                    s.txtMonthPay->setText(qs(r.paymentText));
                    s.rateApplied = true;
                }
            }
            break;
        }
        case Field::Term:
            cmdNewLoan_->setEnabled(true);
            break;
        case Field::Payment:
            s.paymentDirty = true;
            cmdNewLoan_->setEnabled(true);
            break;
        case Field::Extra:
            s.extraDirty = true;
            cmdNewLoan_->setEnabled(true);
            break;
        case Field::StartDate:
        case Field::LoanAmount:
            break;
        default:
            return;
    }
    typedSinceCalculate_ = true;
}

void frmCompare::fieldLeft(const FieldId& id) {
    // The window disabled for a dialog takes the focus away; that is no leaving.
    if (!isEnabled()) return;
    LoanSide& s = loans_[static_cast<std::size_t>(id.loan)];
    switch (id.field) {
        case Field::LoanAmount: return loanAmountLeft();
        case Field::Rate: return rateLeft(s);
        case Field::Fees:
            if (cmdNewLoan_->isEnabled() && s.feesDirty) {
                s.feesDirty = false;
                calculateAfterEdit();
            }
            return;
        case Field::Payment: return paymentLeft(s);
        case Field::Extra: return extraLeft(s, id.row);
        case Field::Shown: return restoreRowColours(id.row);
        default: return;
    }
}

void frmCompare::loanAmountLeft() {
    const auto value = parseNumber(str(txtLoan_));
    if (!value) return;
    if (*value > 0)
        txtLoan_->setText(qs(formatMoneyText(str(txtLoan_))));
    else if (*value == 0)
        txtLoan_->clear();
}

void frmCompare::rateLeft(LoanSide& s) {
    if (const auto rate = parseNumber(str(s.txtRate))) s.txtRate->setText(qs(threeDecimalText(*rate)));
    if (!isComputed(s.loan)) return;
    if (emptyOrZero(s.txtRate->text())) {
        s.txtRate->setText(s.rememberedRate);
        s.rateDirty = false;
        // A rate typed on the way was already written to the rows: the old one goes back there.
        if (s.rateApplied) {
            bestloan::ReamortizeFromYear(folder(), s.loan, k_, str(s.txtRate));
            calculateAfterEdit();
        } else {
            cmdNewLoan_->setEnabled(s.pendingBeforeRate);
        }
        return;
    }
    if (cmdNewLoan_->isEnabled() && s.rateDirty) {
        s.rateDirty = false;
        calculateAfterEdit();
    }
}

void frmCompare::paymentLeft(LoanSide& s) {
    if (!isComputed(s.loan)) return;
    if (isNumeric(str(s.txtMonthPay))) s.txtMonthPay->setText(qs(formatMoneyText(str(s.txtMonthPay))));
    if (emptyOrZero(s.txtMonthPay->text())) {
        s.txtMonthPay->setText(s.rememberedPayment);
        return;
    }
    bestloan::SetYearPayment(folder(), s.loan, k_, str(s.txtMonthPay));
    if (cmdNewLoan_->isEnabled() && s.paymentDirty) {
        s.paymentDirty = false;
        calculateAfterEdit();
    }
}

void frmCompare::extraLeft(LoanSide& s, int row) {
    if (!isComputed(s.loan)) return;
    QLineEdit* cell = s.extra[static_cast<std::size_t>(row)];
    if (!isNumeric(str(cell))) cell->setText("0");
    cell->setText(qs(formatMoneyText(str(cell))));
    cell->setCursorPosition(0);
    if (const auto amount = parseCurrency(str(cell))) {
        const int payment = n1_[static_cast<std::size_t>(row)]->text().toInt();
        bestloan::SetExtraPayment(folder(), s.loan, payment, *amount);
    }
    if (cmdNewLoan_->isEnabled() && s.extraDirty) {
        s.extraDirty = false;
        calculateAfterEdit();
    }
    restoreRowColours(row);
}

}  // namespace vh::ui
