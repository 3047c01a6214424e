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

#include "gui/base/layout_units.h"
#include "gui/platform/platform.h"
#include "gui/tools/prequalifier/max_loan_window.h"

namespace vh::ui {

namespace {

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

std::array<MaxLoan::Binding<QLineEdit>, 9> MaxLoan::entryFields() const {
    using F = PrequalifierFields;
    return {{{&F::GrossSalary, GrossSalary_},
             {&F::OtherSalary, OtherSalary_},
             {&F::AdditionalIncome, AdditionalIncome_},
             {&F::AutomobilePayment, AutomobilePayment_},
             {&F::CreditCardPayment, CreditCardPayment_},
             {&F::OtherLoanPayment, OtherLoanPayment_},
             {&F::Years, Years_},
             {&F::Rate, Rate_},
             {&F::DownPayment, DownPayment_}}};
}

std::array<MaxLoan::Binding<QLabel>, 8> MaxLoan::resultLabels() const {
    using F = PrequalifierFields;
    return {{{&F::TotalIncome, TotalIncome_},
             {&F::TotalOtherDebts, TotalOtherDebts_},
             {&F::MonthlyMortgage, MonthlyMortgage_},
             {&F::MonthlyPrincipalInterest, MonthlyPrincipalInterest_},
             {&F::MaxHomeLoan, MaxHomeLoan_},
             {&F::MDP, MDP_},
             {&F::AffordHouseCost, AffordHouseCost_},
             {&F::DownPayEx, DownPayEx_}}};
}

PrequalifierFields MaxLoan::readFields() const {
    PrequalifierFields f;
    for (const auto& [text, field] : entryFields()) f.*text = field->text().toStdString();
    for (const auto& [text, label] : resultLabels()) f.*text = label->text().toStdString();
    f.cmb1 = cmb1_->currentText().toStdString();
    f.cmb2 = cmb2_->currentText().toStdString();
    f.downPayExVisible = !DownPayEx_->isHidden();
    f.downPayExWidth = downPayExWidth_;
    f.downPayExLeft = downPayExLeft_;
    return f;
}

void MaxLoan::showFields(const PrequalifierFields& f) {
    for (const auto& [text, field] : entryFields()) setIfChanged(field, f.*text);
    for (const auto& [text, label] : resultLabels()) label->setText(QString::fromStdString(f.*text));
    setIfChanged(cmb1_, f.cmb1);
    setIfChanged(cmb2_, f.cmb2);
    downPayExLeft_ = f.downPayExLeft;
    downPayExWidth_ = f.downPayExWidth;
    DownPayEx_->setGeometry(twips(downPayExLeft_), downPayExTop_, twips(downPayExWidth_), DownPayEx_->height());
    DownPayEx_->setVisible(f.downPayExVisible);
}

bool MaxLoan::incomeShown() const { return hasIncome(TotalIncome_->text().toStdString()); }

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
        // A click on a help box or a note puts it away.
        if (auto* label = qobject_cast<QLabel*>(watched)) label->hide();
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
