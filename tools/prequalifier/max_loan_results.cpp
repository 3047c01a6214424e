// The prequalifier's results, Clear, the help and the clicks on its pictures and notes.

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "tools/prequalifier/max_loan_window.h"
#include "ui/base/layout_units.h"
#include "ui/platform/platform.h"

namespace vh::ui {

namespace {

std::string textOf(const QLineEdit* e) { return e->text().toStdString(); }
std::string textOf(const QLabel* l) { return l->text().toStdString(); }

// Only a text that differs is written, so that the caret of a field being typed stays put.
void setIfChanged(QLineEdit* e, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (e->text() != t) e->setText(t);
}

// A ratio of the list becomes the list's current item, so that the arrow keys go on from it.
void setIfChanged(QComboBox* c, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (const int i = c->findText(t); i >= 0 && i != c->currentIndex()) c->setCurrentIndex(i);
    if (c->currentText() != t) c->setEditText(t);
}

}  // namespace

PrequalifierFields MaxLoan::readFields() const {
    PrequalifierFields f;
    f.GrossSalary = textOf(GrossSalary_);
    f.OtherSalary = textOf(OtherSalary_);
    f.AdditionalIncome = textOf(AdditionalIncome_);
    f.AutomobilePayment = textOf(AutomobilePayment_);
    f.CreditCardPayment = textOf(CreditCardPayment_);
    f.OtherLoanPayment = textOf(OtherLoanPayment_);
    f.cmb1 = cmb1_->currentText().toStdString();
    f.cmb2 = cmb2_->currentText().toStdString();
    f.Years = textOf(Years_);
    f.Rate = textOf(Rate_);
    f.DownPayment = textOf(DownPayment_);
    f.TotalIncome = textOf(TotalIncome_);
    f.TotalOtherDebts = textOf(TotalOtherDebts_);
    f.MonthlyMortgage = textOf(MonthlyMortgage_);
    f.MonthlyPrincipalInterest = textOf(MonthlyPrincipalInterest_);
    f.MaxHomeLoan = textOf(MaxHomeLoan_);
    f.MDP = textOf(MDP_);
    f.AffordHouseCost = textOf(AffordHouseCost_);
    f.DownPayEx = textOf(DownPayEx_);
    f.downPayExVisible = !DownPayEx_->isHidden();
    f.downPayExWidth = downPayExWidth_;
    f.downPayExLeft = downPayExLeft_;
    return f;
}

void MaxLoan::showFields(const PrequalifierFields& f) {
    setIfChanged(GrossSalary_, f.GrossSalary);
    setIfChanged(OtherSalary_, f.OtherSalary);
    setIfChanged(AdditionalIncome_, f.AdditionalIncome);
    setIfChanged(AutomobilePayment_, f.AutomobilePayment);
    setIfChanged(CreditCardPayment_, f.CreditCardPayment);
    setIfChanged(OtherLoanPayment_, f.OtherLoanPayment);
    setIfChanged(cmb1_, f.cmb1);
    setIfChanged(cmb2_, f.cmb2);
    setIfChanged(Years_, f.Years);
    setIfChanged(Rate_, f.Rate);
    setIfChanged(DownPayment_, f.DownPayment);
    TotalIncome_->setText(QString::fromStdString(f.TotalIncome));
    TotalOtherDebts_->setText(QString::fromStdString(f.TotalOtherDebts));
    MonthlyMortgage_->setText(QString::fromStdString(f.MonthlyMortgage));
    MonthlyPrincipalInterest_->setText(QString::fromStdString(f.MonthlyPrincipalInterest));
    MaxHomeLoan_->setText(QString::fromStdString(f.MaxHomeLoan));
    MDP_->setText(QString::fromStdString(f.MDP));
    AffordHouseCost_->setText(QString::fromStdString(f.AffordHouseCost));
    DownPayEx_->setText(QString::fromStdString(f.DownPayEx));
    downPayExLeft_ = f.downPayExLeft;
    downPayExWidth_ = f.downPayExWidth;
    DownPayEx_->setGeometry(twips(downPayExLeft_), downPayExTop_, twips(downPayExWidth_), DownPayEx_->height());
    DownPayEx_->setVisible(f.downPayExVisible);
}

bool MaxLoan::incomeShown() const { return hasIncome(textOf(TotalIncome_)); }

void MaxLoan::ComputePrequalification() {
    const PrequalificationOutcome out = vh::ComputePrequalification(readFields(), typedDownPayment_.toStdString());
    if (out.beep) platform_.messages.beep();
    if (out.cleared) return clearWindow();
    if (out.maxLoan) lastMaxLoan_ = *out.maxLoan;
    showFields(out.fields);
    // A "$" that starts an amount keeps the focus where it is typed: moving it would let the
    // next digits replace the gross salary.
    if (out.focusGrossSalary && !typingAmount()) GrossSalary_->setFocus(Qt::OtherFocusReason);
}

void MaxLoan::Clear_Click() { clearWindow(); }

void MaxLoan::clearWindow() {
    const QScopedValueRollback guard(clearing_, true);
    showFields(clearedPrequalifier());
    setHelpShown(false);
    // A cleared window remembers no loan and no typed down payment.
    lastMaxLoan_ = 0;
    typedDownPayment_.clear();
    GrossSalary_->setFocus(Qt::OtherFocusReason);
}

void MaxLoan::Command1_Click() { setHelpShown(Command1_->text() == QLatin1String("Show Help")); }

void MaxLoan::setHelpShown(bool shown) {
    for (QLabel* box : helpBoxes_) box->setVisible(shown);
    DownPayEx1_->setVisible(shown);
    DownPayEx_->setVisible(shown);
    Command1_->setText(shown ? "Hide Help" : "Show Help");
}

bool MaxLoan::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        if (watched == Image1_) {
            emit calculatorRequested();
        } else if (auto* label = qobject_cast<QLabel*>(watched)) {
            // A click on a help box or a note puts it away.
            label->hide();
        }
        return false;
    }
    if (watched == DownPayment_ && type == QEvent::KeyRelease) {
        typedDownPayment_ = DownPayment_->text();
        return false;
    }
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box) return false;
    if (type == QEvent::KeyPress) {
        // The box would keep Enter to itself; in this window Enter moves on.
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Command2_->click();
            return true;
        }
    } else if (type == QEvent::FocusIn) {
        QPointer<QLineEdit> edit = box->lineEdit();
        auto selectWhole = [edit] {
            if (edit) edit->selectAll();
        };
        // A mouse click places the caret after the focus arrives; select once it has.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, box, selectWhole);
        else
            selectWhole();
    } else if (type == QEvent::FocusOut && !clearing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (box == cmb1_) cmb1_LostFocus(); else cmb2_LostFocus();
    }
    return false;
}

}  // namespace vh::ui
