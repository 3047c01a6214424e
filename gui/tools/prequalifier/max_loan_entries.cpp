// The prequalifier's fields while they are typed and when they are left.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "gui/base/entry_conventions.h"
#include "gui/tools/prequalifier/max_loan_window.h"

namespace vh::ui {

namespace {

// This adapts the string test to the QString form that takeBackUntil is given.
bool acceptsAmount(const QString& text) { return acceptsAmountText(text.toStdString()); }

}  // namespace

// textEdited is emitted only for edits by the user, not for setText, so the texts that showFields
// writes do not call these handlers back. Income edits always recompute, while debt and term edits
// recompute only once an income is shown.
void MaxLoan::connectEntries() {
    for (QLineEdit* f : {GrossSalary_, OtherSalary_, AdditionalIncome_})
        connect(f, &QLineEdit::textEdited, this, [this, f] { incomeChanged(f); });
    for (QLineEdit* f : {AutomobilePayment_, CreditCardPayment_, OtherLoanPayment_})
        connect(f, &QLineEdit::textEdited, this, [this, f] { debtChanged(f); });
    connect(Years_, &QLineEdit::textEdited, this, [this] { termChanged(Years_, &acceptsYearsText); });
    connect(Rate_, &QLineEdit::textEdited, this, [this] { termChanged(Rate_, &acceptsRateText); });
    connect(DownPayment_, &QLineEdit::textEdited, this, &MaxLoan::DownPayment_Change);
    // eventFilter records the down payment's text on each key release into typedDownPayment_,
    // which ComputePrequalification passes to the model.
    DownPayment_->installEventFilter(this);
    connect(cmb1_->lineEdit(), &QLineEdit::textEdited, this, &MaxLoan::cmb1_Change);
    connect(cmb2_->lineEdit(), &QLineEdit::textEdited, this, &MaxLoan::cmb2_Change);
    // A choice from a list computes at once.
    connect(cmb1_, &QComboBox::activated, this, [this] { ComputePrequalification(); });
    connect(cmb2_, &QComboBox::activated, this, [this] { ComputePrequalification(); });
}

// A null or unrelated object gives false, and the same holds for isDebtField.
bool MaxLoan::isIncomeField(const QObject* field) const {
    return field == GrossSalary_ || field == OtherSalary_ || field == AdditionalIncome_;
}

bool MaxLoan::isDebtField(const QObject* field) const {
    return field == AutomobilePayment_ || field == CreditCardPayment_ || field == OtherLoanPayment_;
}

bool MaxLoan::typingAmount() const {
    // focused is null when the focus is outside any QLineEdit. In that case both tests are false
    // and the && stops before focused->text().
    const auto* focused = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    return (isIncomeField(focused) || isDebtField(focused)) && focused->text() == QLatin1String("$");
}

// reacting_ blocks any call that arrives while this one runs. QScopedValueRollback resets it on
// every return path.
void MaxLoan::incomeChanged(QLineEdit* field) {
    if (reacting_) return;
    const QScopedValueRollback guard(reacting_, true);
    EntryConventions::takeBackUntil(field, acceptsAmount);
    ComputePrequalification();
}

// Without an income shown there is no result to update, so a debt edit alone computes nothing.
void MaxLoan::debtChanged(QLineEdit* field) {
    if (reacting_) return;
    const QScopedValueRollback guard(reacting_, true);
    EntryConventions::takeBackUntil(field, acceptsAmount);
    if (incomeShown()) ComputePrequalification();
}

// The years and rate fields share this handler. The test for the field's text is passed in as a
// function pointer and wrapped to take a QString.
void MaxLoan::termChanged(QLineEdit* field, bool (*accepts)(std::string_view)) {
    if (reacting_) return;
    const QScopedValueRollback guard(reacting_, true);
    EntryConventions::takeBackUntil(field, [accepts](const QString& text) { return accepts(text.toStdString()); });
    if (incomeShown()) ComputePrequalification();
}

// The test refuses only a Refuse result. The text left afterwards is then judged again to choose
// what follows.
void MaxLoan::cmb1_Change() {
    if (reacting_) return;
    const QScopedValueRollback guard(reacting_, true);
    QLineEdit* box = cmb1_->lineEdit();
    EntryConventions::takeBackUntil(
        box, [](const QString& text) { return frontRatioChanged(text.toStdString()) != RatioChange::Refuse; });
    switch (frontRatioChanged(box->text().toStdString())) {
        // EmptyAndCompute clears the box and then computes like Compute. Ignore leaves both the
        // text and the results as they are.
        case RatioChange::EmptyAndCompute: box->clear(); [[fallthrough]];
        case RatioChange::Compute: ComputePrequalification(); break;
        case RatioChange::Refuse:
        case RatioChange::Ignore: break;
    }
}

// The back ratio is judged together with the front ratio's text, which is read once before the box
// is tested.
void MaxLoan::cmb2_Change() {
    if (reacting_) return;
    const QScopedValueRollback guard(reacting_, true);
    QLineEdit* box = cmb2_->lineEdit();
    const std::string front = cmb1_->currentText().toStdString();
    EntryConventions::takeBackUntil(box, [&front](const QString& text) {
        return backRatioChanged(text.toStdString(), front) != RatioChange::Refuse;
    });
    switch (backRatioChanged(box->text().toStdString(), front)) {
        case RatioChange::EmptyAndCompute: box->clear(); [[fallthrough]];
        case RatioChange::Compute: ComputePrequalification(); break;
        case RatioChange::Refuse:
        case RatioChange::Ignore: break;
    }
}

// These are called from eventFilter on focus out, except when focus goes to another window or to a
// popup, and except during clearWindow.
void MaxLoan::cmb1_LostFocus() {
    showRatios(frontRatioLeft(cmb1_->currentText().toStdString(), cmb2_->currentText().toStdString()));
}

void MaxLoan::cmb2_LostFocus() {
    showRatios(backRatioLeft(cmb1_->currentText().toStdString(), cmb2_->currentText().toStdString()));
}

// The back box is written and judged first, against cmb1_'s text from before the front is written.
// Only an exact Compute result triggers the computation, and it runs once even when both boxes
// change.
void MaxLoan::showRatios(const RatioTexts& ratios) {
    const QString front = QString::fromStdString(ratios.front);
    const QString back = QString::fromStdString(ratios.back);
    bool compute = false;
    if (back != cmb2_->currentText()) {
        cmb2_->setEditText(back);
        compute = backRatioChanged(ratios.back, cmb1_->currentText().toStdString()) == RatioChange::Compute;
    }
    if (front != cmb1_->currentText()) {
        cmb1_->setEditText(front);
        compute = compute || frontRatioChanged(ratios.front) == RatioChange::Compute;
    }
    if (compute) ComputePrequalification();
}

// amountFieldLeft rewrites the text when the field is left. An unchanged text returns early and
// triggers no computation.
void MaxLoan::amountLeft(QLineEdit* field) {
    const QString shown = QString::fromStdString(amountFieldLeft(field->text().toStdString()));
    if (shown == field->text()) return;
    field->setText(shown);
    // The rewrite is a change of the field like any other.
    if (isIncomeField(field) || incomeShown()) ComputePrequalification();
}

void MaxLoan::DownPayment_Change() {
    if (reacting_) return;
    const QScopedValueRollback guard(reacting_, true);
    EntryConventions::takeBackUntil(DownPayment_, acceptsAmount);
    // The model receives lastMaxLoan_, the last maximum loan kept by ComputePrequalification.
    // clearWindow resets it to 0.
    showFields(downPaymentChanged(readFields(), lastMaxLoan_));
}

void MaxLoan::DownPayment_LostFocus() { showFields(downPaymentLeft(readFields(), lastMaxLoan_)); }

}  // namespace vh::ui
