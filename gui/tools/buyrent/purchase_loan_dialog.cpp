/*
 * The purchase-and-loan dialog. The constructor builds the controls, attaches entry rules and
 * event filters, loads the texts saved in the folder and focuses the loan amount; the rules need
 * the built fields, so this order is required. While the user types, key releases in the loan
 * terms and closing-cost fields recompute the payment and the closing-cost figures. When a field
 * is left, its text is normalized through the fieldLeft signal from EntryConventions, or through a
 * FocusOut on the tax combo box. However the window closes, save runs once: it sends texts() to
 * PurchaseDialogOK and emits the resulting monthly payment.
 */
#include "gui/tools/buyrent/purchase_loan_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/closing_costs/closing_costs.h"
#include "core/common/numeric_text.h"
#include "gui/base/entry_conventions.h"
#include "gui/tools/buyrent/buyrent_widgets.h"

namespace vh::ui {

using namespace vh::ui::buyrent;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QLineEdit* e) { return e->text().toStdString(); }

// State and local rates above 100 percent are no rates.
QString taxRateOrZero(const QString& text) {
    const auto value = parseNumber(text.toStdString());
    return value && *value <= 100 ? text : QStringLiteral("0");
}

}  // namespace

frmBRNewLoanC::frmBRNewLoanC(const std::string& folder, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint),
      folder_(folder) {
    setObjectName("frmBRNewLoanC");
    setWindowTitle("Buying:  Purchasing and Loan Information");
    // The dialog is destroyed once closed, so each opening starts with a new object whose saved_
    // is false.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // Every control must exist before addConventions and load use its pointer.
    buildLoan();
    buildPurchase();
    buildClosingCosts();
    buildButtons();
    addConventions();
    load();
    txtP_->setFocus();
}

void frmBRNewLoanC::addConventions() {
    conventions_ = new EntryConventions(this, cmdTabKeys_);
    // Loan amount, rate, years and purchase price share numeric rules with acceptLoneDollar set.
    // The other numeric fields get the plain rules.
    FieldRules loanTerm = numericField();
    loanTerm.acceptLoneDollar = true;
    for (QLineEdit* e : {txtP_, txtR_, txtY_, txtPurchasingPrice_}) conventions_->add(e, loanTerm);
    for (QLineEdit* e : {txtARate_, txtSellingCostRate_, txtStateTax_, txtLocalTax_}) conventions_->add(e, numericField());
    conventions_->add(comboFederalTax_->lineEdit(), numericField());
    // Indices 2 to 8 are the fixed-dollar fees; 0 and 1 are the points fields, handled below.
    for (int i = 2; i < kCloseCosts; ++i) conventions_->add(txtclosecost_[i], numericField());
    // Points are a percentage of the loan: 100 or more is taken back as a letter is.
    for (QLineEdit* e : {txtclosecost_[0], txtclosecost_[1]}) {
        // The points fields get no numeric rules; each edit is checked instead. For example,
        // "99.5" or an empty field stands, while "100" or "abc" is taken back.
        conventions_->add(e);
        connect(e, &QLineEdit::textEdited, this, [e] {
            EntryConventions::takeBackUntil(e, [](const QString& text) {
                const auto value = parseNumber(text.toStdString());
                return text.isEmpty() || (value && *value < 100);
            });
        });
    }
    // Normalizing on leave is driven by this signal for every field registered above.
    connect(conventions_, &EntryConventions::fieldLeft, this, &frmBRNewLoanC::fieldLeft);

    // Key releases in these three fields change the mortgage payment; see keyReleased.
    for (QObject* o : {static_cast<QObject*>(txtP_), static_cast<QObject*>(txtR_), static_cast<QObject*>(txtY_)})
        o->installEventFilter(this);
    // A release in any closing-cost field recomputes the closing-cost totals.
    for (QLineEdit* e : txtclosecost_) e->installEventFilter(this);
    // The combo box takes the focus for its text field.
    comboFederalTax_->installEventFilter(this);

    // The hidden Calculate button runs the same payment calculation as typing does.
    connect(cmdOK_, &QPushButton::clicked, this, &frmBRNewLoanC::cmdOK_Click);
    connect(cmdClearBRNewLoan_, &QPushButton::clicked, this, &frmBRNewLoanC::cmdClearBRNewLoan_Click);
    connect(cmdCalculateB_, &QPushButton::clicked, this, &frmBRNewLoanC::Calculate);
}

// Label figures are restored as saved, so the window shows the last results without recomputing
// them. Programmatic setText sends no textEdited, so loading triggers no entry rules.
void frmBRNewLoanC::load() {
    const vh::buyrent::PurchaseDialogTexts t = vh::buyrent::LoadPurchaseDialog(folder_);
    txtP_->setText(q(t.txtP));
    txtR_->setText(q(t.txtR));
    txtY_->setText(q(t.txtY));
    lblMonthlyPay_->setText(q(t.lblMonthlyPay));
    txtPurchasingPrice_->setText(q(t.txtPurchasingPrice));
    txtARate_->setText(q(t.txtARate));
    txtSellingCostRate_->setText(q(t.txtSellingCostRate));
    comboFederalTax_->setEditText(q(t.comboFederalTax));
    txtStateTax_->setText(q(t.txtStateTax));
    txtLocalTax_->setText(q(t.txtLocalTax));
    for (int i = 0; i < kCloseCosts; ++i) txtclosecost_[i]->setText(q(t.closeCost[static_cast<std::size_t>(i)]));
    lblDiscount_->setText(q(t.lblDiscount));
    lblOriFee_->setText(q(t.lblOriFee));
    lblTotalFixFee_->setText(q(t.lblTotalFixFee));
}

// The reverse of load: it reads every field and figure, including the combo box's current text,
// for saving.
vh::buyrent::PurchaseDialogTexts frmBRNewLoanC::texts() const {
    vh::buyrent::PurchaseDialogTexts t;
    t.txtP = s(txtP_);
    t.txtR = s(txtR_);
    t.txtY = s(txtY_);
    t.lblMonthlyPay = lblMonthlyPay_->text().toStdString();
    t.txtPurchasingPrice = s(txtPurchasingPrice_);
    t.txtARate = s(txtARate_);
    t.txtSellingCostRate = s(txtSellingCostRate_);
    t.comboFederalTax = comboFederalTax_->currentText().toStdString();
    t.txtStateTax = s(txtStateTax_);
    t.txtLocalTax = s(txtLocalTax_);
    for (int i = 0; i < kCloseCosts; ++i) t.closeCost[static_cast<std::size_t>(i)] = s(txtclosecost_[i]);
    t.lblDiscount = lblDiscount_->text().toStdString();
    t.lblOriFee = lblOriFee_->text().toStdString();
    t.lblTotalFixFee = lblTotalFixFee_->text().toStdString();
    return t;
}

void frmBRNewLoanC::Calculate() {
    // Only the loan amount, rate and years are passed, as raw text, along with the folder.
    const vh::buyrent::MortgageResult m = vh::buyrent::CalculateMortgage(folder_, s(txtP_), s(txtR_), s(txtY_));
    // The years field is cleared when CalculateMortgage reports yearsEmptied.
    if (m.yearsEmptied) txtY_->clear();
    setText(lblMonthlyPay_, q(m.lblMonthlyPay));
}

void frmBRNewLoanC::ClosingCostTotals() {
    CloseCostEntries entries;
    for (int i = 0; i < kCloseCosts; ++i) entries[static_cast<std::size_t>(i)] = s(txtclosecost_[i]);
    const vh::buyrent::PurchaseClosingCosts c = vh::buyrent::PurchaseClosingCostTotals(s(txtP_), entries);
    setText(lblDiscount_, q(c.lblDiscount));
    setText(lblOriFee_, q(c.lblOriFee));
    // An empty total from PurchaseClosingCostTotals leaves the shown total unchanged.
    if (!c.lblTotalFixFee.empty()) setText(lblTotalFixFee_, q(c.lblTotalFixFee));
}

// A release in the rate field recomputes only the payment. In the loan amount or years it
// recomputes the payment and then the closing costs, since points depend on the loan amount. In a
// closing-cost field, such as txtclosecost_[3], it recomputes only the closing costs.
void frmBRNewLoanC::keyReleased(QObject* field) {
    if (field == txtR_) return Calculate();
    if (field == txtP_ || field == txtY_) Calculate();
    ClosingCostTotals();
}

void frmBRNewLoanC::fieldLeft(QLineEdit* field) {
    if (field == txtP_) {
        setText(txtP_, moneyOrZero(txtP_->text()));
        // The comparison with an optional holds only when the text parses and equals zero. Then
        // the payment shows "$0.00" and WriteZeroMonths runs for the folder.
        if (parseNumber(s(txtP_)) == 0.0) {
            setText(lblMonthlyPay_, "$0.00");
            vh::buyrent::WriteZeroMonths(folder_);
        }
    } else if (field == txtR_) {
        setText(txtR_, numberOrZero(txtR_->text()));
        // value_or(0) treats an unparsable loan amount as zero, so the payment is recomputed only
        // for a nonzero amount.
        if (parseNumber(s(txtP_)).value_or(0) != 0) Calculate();
    } else if (field == txtY_ || field == txtARate_ || field == txtSellingCostRate_ ||
               field == comboFederalTax_->lineEdit()) {
        // The combo box's text field is compared here because fieldLeft is also called for it from
        // eventFilter.
        setText(field, numberOrZero(field->text()));
    } else if (field == txtStateTax_ || field == txtLocalTax_) {
        setText(field, taxRateOrZero(field->text()));
    } else if (field == txtPurchasingPrice_) {
        setText(field, moneyOrZero(field->text()));
    } else if (field == txtclosecost_[0] || field == txtclosecost_[1]) {
        setText(field, q(pointsEntryOnLeave(s(field))));
    } else {
        // Only fee fields remain; a field that matches nothing is left untouched.
        for (int i = 2; i < kCloseCosts; ++i)
            if (field == txtclosecost_[i]) setText(field, q(feeEntryOnLeave(s(field))));
    }
}

// Clear resets money fields and figures to "$0.00" and rate and points fields to "0". The federal
// rate returns to "15", the first item in its list. setText triggers neither calculation nor entry
// rules.
void frmBRNewLoanC::cmdClearBRNewLoan_Click() {
    for (QLineEdit* e : {txtP_, txtPurchasingPrice_}) setText(e, "$0.00");
    for (int i = 2; i < kCloseCosts; ++i) setText(txtclosecost_[i], "$0.00");
    for (QLabel* l : {lblMonthlyPay_, lblDiscount_, lblOriFee_, lblTotalFixFee_}) setText(l, "$0.00");
    for (QLineEdit* e : {txtR_, txtY_, txtARate_, txtSellingCostRate_, txtStateTax_, txtLocalTax_, txtclosecost_[0],
                         txtclosecost_[1]})
        setText(e, "0");
    comboFederalTax_->setEditText("15");
}

// Saving happens in closeEvent, not here, so every way of closing saves alike.
void frmBRNewLoanC::cmdOK_Click() { close(); }

void frmBRNewLoanC::save() {
    // save runs at most once per dialog.
    if (saved_) return;
    saved_ = true;
    // PurchaseDialogOK returns the final figures, which are shown and the payment handed on
    // through purchaseSaved.
    const vh::buyrent::PurchaseOkResult ok = vh::buyrent::PurchaseDialogOK(folder_, texts());
    setText(lblMonthlyPay_, q(ok.lblMonthlyPay));
    setText(lblTotalFixFee_, q(ok.lblTotalFixFee));
    emit purchaseSaved(q(ok.txtMonthlyMortgage));
}

void frmBRNewLoanC::closeEvent(QCloseEvent* event) {
    // Closed by OK, by the frame or with the buy-vs-rent window: the fields are saved each time.
    save();
    QWidget::closeEvent(event);
}

bool frmBRNewLoanC::eventFilter(QObject* watched, QEvent* event) {
    // The combo box is filtered as a whole: Enter, focus-in selection and focus-out normalizing
    // are done here for its text field.
    if (watched == comboFederalTax_) {
        // The combo box's text field gets no focus events of its own.
        QLineEdit* text = comboFederalTax_->lineEdit();
        if (event->type() == QEvent::KeyPress) {
            // Enter moves on here too; the combo box would keep it.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Clicking the hidden cmdTabKeys_ button, the one EntryConventions was given,
                // moves the focus on as Enter does in the other fields. Returning true keeps the
                // combo box from handling the key.
                cmdTabKeys_->click();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn)
            text->selectAll();
        else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost because the window was deactivated or a popup opened, such as the combo's
            // own list, does not count as leaving the field.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fieldLeft(text);
        }
        // The combo box still receives every event, including the FocusIn and FocusOut handled
        // above.
        return false;
    }
    // Any other watched object is a loan-term or closing-cost field.
    if (event->type() == QEvent::KeyRelease && isTypingRelease(static_cast<QKeyEvent*>(event))) keyReleased(watched);
    return QWidget::eventFilter(watched, event);
}

}  // namespace vh::ui
