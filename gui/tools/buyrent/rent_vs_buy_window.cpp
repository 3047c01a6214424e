/*
 * The window sets the cost of owning a house against renting it, one year at a time. fieldTexts
 * gathers the entry texts. RentBuyCompare hands them, with the shown year and the program folder,
 * to the core comparison, and showView writes the returned texts back into fields and labels. The
 * loading_ flag keeps the text-change handlers from computing while fields are being filled. The
 * recalculating_ flag stops the nested call that showView's own writes would start. Only year 1
 * takes entry. The purchase dialog supplies the monthly mortgage through purchaseSaved, and
 * closing with both totals at zero removes the saved file.
 */
#include "gui/tools/buyrent/rent_vs_buy_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/common/file_ops.h"
#include "core/common/numeric_text.h"
#include "core/tools/buyrent/rent_buy_compare.h"
#include "gui/base/accessible_names.h"
#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/window_placement.h"
#include "gui/tools/buyrent/buyrent_widgets.h"
#include "gui/tools/buyrent/purchase_loan_dialog.h"

namespace vh::ui {

using namespace vh::ui::buyrent;

namespace {

// Colours the net-cost figure and its caption when the view reports a net gain.
const QColor kGainBlue(0, 0, 255);

// True when the label's text parses to exactly zero; closeEvent uses this to tell an empty
// comparison from one worth keeping.
bool showsZero(const QLabel* label) { return parseNumber(label->text().toStdString()) == 0.0; }

}  // namespace

// Qt::Window makes this a top-level window that mainWindow still owns.
frmRentVsBuy::frmRentVsBuy(const AppState& state, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), folder_(state.programFolder.toStdString()), mainWindow_(mainWindow) {
    setObjectName("frmRentVsBuy");
    setWindowTitle("Buy vs. Rent");
    describeWindow(this,
                   "The cost of owning a house, bought with a mortgage, against the cost of renting, year by year "
                   "for up to 30 years; the conclusion says after how many years owning is better.");
    // Closing unloads the window: opening it again reads the file anew.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls are built before anything below refers to them; until then every control
    // pointer is null.
    buildYearButtons();
    buildOwning();
    buildRenting();
    buildBottom();
    setTabOrders();

    // The mortgage and the later-year rent join the conventions without the numeric filter, since
    // showView writes their texts from the comparison.
    conventions_ = new EntryConventions(this, cmdTabKeys_);
    conventions_->add(txtMonthlyMortgage_);
    conventions_->add(txtRent2_);
    for (QLineEdit* e : {txtPropertyTax_, txtHomeInsurance_, txtOtherCost_, txtRent_, txtRRate_, txtRentOther_}) {
        conventions_->add(e, numericField());
        // Each of the six entry fields recomputes on every text change, through the filter check
        // in fieldChanged.
        connect(e, &QLineEdit::textChanged, this, [this, e] { fieldChanged(e); });
    }
    // The mortgage field recomputes without the acceptsText check, so a payment written by
    // purchaseSaved or showView is computed with as it stands.
    connect(txtMonthlyMortgage_, &QLineEdit::textChanged, this, [this] {
        if (!loading_) RentBuyCompare();
    });
    // Leaving a field tidies its text; the rewrite fires textChanged, which recomputes.
    connect(conventions_, &EntryConventions::fieldLeft, this, &frmRentVsBuy::fieldLeft);
    // Key releases in any of the eight fields reach fieldKeyReleased through eventFilter.
    for (QLineEdit* e : {txtMonthlyMortgage_, txtRent2_, txtPropertyTax_, txtHomeInsurance_, txtOtherCost_, txtRent_,
                         txtRRate_, txtRentOther_})
        e->installEventFilter(this);

    connect(cmdNewLoanCal_, &QPushButton::clicked, this, &frmRentVsBuy::cmdNewLoanCal_Click);
    connect(cmdHelp_, &QPushButton::clicked, this, &frmRentVsBuy::cmdHelp_Click);
    connect(cmdClear_, &QPushButton::clicked, this, &frmRentVsBuy::cmdClear_Click);

    // Loading runs after every connection is made, so filling the fields passes through handlers
    // that loading_ holds back.
    load();
    cmdNewLoanCal_->setFocus();
}

void frmRentVsBuy::load() {
    // Set before the fields change, so none of their textChanged handlers computes.
    loading_ = true;
    showHelp(false);
    // Every opening starts on year 1, with every year button usable.
    year_ = 1;
    for (QPushButton* b : BRYearButton_) b->setEnabled(true);
    setYearOneEntry(true);
    const vh::buyrent::OpenResult opened = vh::buyrent::OpenBuyRent(folder_);
    if (!opened.restored) return;  // a new comparison: the fields keep their first texts
    fillFields(opened.fields);
    // Cleared only after all seven fields are filled, so the comparison runs once on the whole set
    // rather than once per field.
    loading_ = false;
    RentBuyCompare();
}

// The texts go to the core as entered; parsing them is left to the comparison.
vh::buyrent::OwningRentingTexts frmRentVsBuy::fieldTexts() const {
    vh::buyrent::OwningRentingTexts t;
    t.txtPropertyTax = txtPropertyTax_->text().toStdString();
    t.txtHomeInsurance = txtHomeInsurance_->text().toStdString();
    t.txtOtherCost = txtOtherCost_->text().toStdString();
    t.txtRent = txtRent_->text().toStdString();
    t.txtRRate = txtRRate_->text().toStdString();
    t.txtRentOther = txtRentOther_->text().toStdString();
    t.txtMonthlyMortgage = txtMonthlyMortgage_->text().toStdString();
    return t;
}

void frmRentVsBuy::fillFields(const vh::buyrent::OwningRentingTexts& t) {
    setText(txtRent_, QString::fromStdString(t.txtRent));
    setText(txtRRate_, QString::fromStdString(t.txtRRate));
    setText(txtRentOther_, QString::fromStdString(t.txtRentOther));
    setText(txtMonthlyMortgage_, QString::fromStdString(t.txtMonthlyMortgage));
    setText(txtPropertyTax_, QString::fromStdString(t.txtPropertyTax));
    setText(txtHomeInsurance_, QString::fromStdString(t.txtHomeInsurance));
    setText(txtOtherCost_, QString::fromStdString(t.txtOtherCost));
}

// An index outside 0..29 is ignored. For example, index 4 shows year 5, makes the year-1 fields
// read-only and recomputes.
void frmRentVsBuy::BRYearButton_Click(int index) {
    if (index < 0 || index >= kYears) return;
    year_ = index + 1;
    setYearOneEntry(year_ == 1);
    // The year labels come with the figures.
    RentBuyCompare();
}

void frmRentVsBuy::setYearOneEntry(bool yearOne) {
    // The shown year's button stands out among the thirty.
    for (int i = 0; i < kYears; ++i) {
        QFont f = BRYearButton_[i]->font();
        // With year_ 5, only button index 4 is bold.
        f.setBold(i + 1 == year_);
        BRYearButton_[i]->setFont(f);
    }
    // Year 1's rent is entered in txtRent_; later years show the computed txtRent2_ in its place.
    txtRent_->setVisible(yearOne);
    txtRent2_->setVisible(!yearOne);
    // The mortgage field is not in this list; in later years its keys bring up help instead (see
    // fieldKeyReleased).
    for (QLineEdit* e : {txtRRate_, txtRentOther_, txtPropertyTax_, txtHomeInsurance_, txtOtherCost_})
        e->setReadOnly(!yearOne);
    // Fields open for entry look like fields; in later years they take the colour of buttons,
    // as does the later years' rent, which is never entered.
    auto paint = [](QLineEdit* e, const QColor& colour) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, colour);
        e->setPalette(p);
    };
    const QColor colour = palette().color(yearOne ? QPalette::Base : QPalette::Button);
    for (QLineEdit* e : {txtRent_, txtRRate_, txtRentOther_, txtPropertyTax_, txtHomeInsurance_, txtOtherCost_,
                         txtMonthlyMortgage_})
        paint(e, colour);
    // The later-years rent always has the button colour, whatever the year.
    paint(txtRent2_, palette().color(QPalette::Button));
}

void frmRentVsBuy::RentBuyCompare() {
    // showView writes txtMonthlyMortgage_, whose textChanged handler calls back here; this guard
    // makes that nested call return at once.
    if (recalculating_) return;
    recalculating_ = true;
    showView(vh::buyrent::RentBuyCompare(folder_, year_, fieldTexts()));
    recalculating_ = false;
}

void frmRentVsBuy::showView(const vh::buyrent::RentBuyView& v) {
    // An empty figure lies outside the money range: the control keeps its text.
    auto money = [](auto* control, const std::string& text) {
        // An empty text leaves the control's current text in place.
        if (!text.empty()) setText(control, QString::fromStdString(text));
    };
    auto optionalMoney = [&money](QLabel* label, const std::optional<std::string>& text) {
        // An absent figure likewise leaves the label as it was.
        if (text) money(label, *text);
    };
    money(txtMonthlyMortgage_, v.txtMonthlyMortgage);
    money(lblMPayBuy_, v.lblMPayBuy);
    money(lblBuyYearly_, v.lblBuyYearly);
    optionalMoney(lblYearlyTaxSaving_, v.lblYearlyTaxSaving);
    optionalMoney(lblBuyTotal_, v.lblBuyTotal);
    optionalMoney(lblBuyNetCost_, v.lblBuyNetCost);
    if (v.Label15) {
        setText(Label15_, QString::fromStdString(*v.Label15));
        // The accessible name is rebuilt from the new caption, marked as the owning half.
        nameByCaption(lblBuyNetCost_, Label15_, kOwning);
        for (QLabel* l : {Label15_, lblBuyNetCost_}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, v.netGain ? kGainBlue : palette().color(QPalette::WindowText));
            l->setPalette(p);
        }
    }
    if (v.Text5) {
        setText(Text5_, QString::fromStdString(*v.Text5));
        // Text5 shows on a net gain, or when help is open, judged by the help button's caption.
        Text5_->setVisible(v.netGain || cmdHelp_->text() == QLatin1String("Hide Help"));
    }
    money(txtRent2_, v.txtRent2);
    money(lblMPayRent_, v.lblMPayRent);
    money(lblRentYearly_, v.lblRentYearly);
    money(lblRentTotal_, v.lblRentTotal);
    money(lblRentNetCost_, v.lblRentNetCost);
    // The conclusion changes only when the view supplies one.
    if (v.lblFinal) setText(lblFinal_, QString::fromStdString(*v.lblFinal));
    setText(lblBuyYear_, QString::fromStdString(v.lblBuyYear));
    setText(lblRentYear_, QString::fromStdString(v.lblBuyYear));
    setText(lblSellHOuse_, QString::fromStdString(v.lblSellHOuse));
}

void frmRentVsBuy::fieldChanged(QLineEdit* field) {
    // A text the numeric filter is about to take back is not computed with.
    if (loading_ || !EntryConventions::acceptsText(field->text(), numericField())) return;
    RentBuyCompare();
}

void frmRentVsBuy::fieldKeyReleased(QLineEdit* field) {
    // In year 1, a key in the mortgage field opens the purchase dialog, where the payment is
    // worked out; in later years it shows help.
    if (field == txtMonthlyMortgage_) {
        if (year_ == 1)
            openPurchaseDialog();
        else
            showYearOneHelp();
        return;
    }
    // In later years, or in the computed rent, typing shows the year-1 help instead.
    if (year_ > 1 || field == txtRent2_) return showYearOneHelp();
    // The inputs are saved before year 1 is shown again, so the file holds them when the
    // comparison runs.
    vh::buyrent::SaveYearOneInputs(folder_, fieldTexts());
    BRYearButton_Click(0);
}

void frmRentVsBuy::fieldLeft(QLineEdit* field) {
    // Leaving the rate field makes its text a plain number, or zero; the money fields get money
    // text, or zero.
    if (field == txtRRate_)
        setText(field, numberOrZero(field->text()));
    else if (field == txtRent_ || field == txtRentOther_ || field == txtPropertyTax_ || field == txtHomeInsurance_ ||
             field == txtOtherCost_)
        setText(field, moneyOrZero(field->text()));
}

// Only text1_ is shown, but the caption becomes "Hide Help", so the next Help click hides all the
// help texts.
void frmRentVsBuy::showYearOneHelp() {
    cmdHelp_->setText("Hide Help");
    text1_->show();
}

void frmRentVsBuy::showHelp(bool shown) {
    cmdHelp_->setText(shown ? "Hide Help" : "Show Help");
    for (QLabel* t : {text1_, Text2_, Text3_, Text4_, Text5_, Text6_}) t->setVisible(shown);
}

// The button's caption is the only record of whether help is open.
void frmRentVsBuy::cmdHelp_Click() { showHelp(cmdHelp_->text() == QLatin1String("Show Help")); }

void frmRentVsBuy::cmdNewLoanCal_Click() {
    // Year 1 is shown first, since the dialog's payment belongs to year 1.
    BRYearButton_Click(0);
    openPurchaseDialog();
}

frmBRNewLoanC* frmRentVsBuy::purchaseDialog() const {
    // A closed dialog is deleted once the event that closed it is done.
    return dialog_ && dialog_->isVisible() ? dialog_.data() : nullptr;
}

void frmRentVsBuy::openPurchaseDialog() {
    // Only one dialog at a time: an open one is raised and activated instead.
    if (purchaseDialog()) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    dialog_ = new frmBRNewLoanC(folder_, this);
    connect(dialog_, &frmBRNewLoanC::purchaseSaved, this, &frmRentVsBuy::purchaseSaved);
    // Placed over the main window, or over this window once the main window is gone.
    showBelowCentreOf(dialog_, mainWindow_ ? mainWindow_.data() : this, 280);
}

void frmRentVsBuy::purchaseSaved(const QString& monthlyPayment) {
    // Writing the payment recomputes through its textChanged handler; showing year 1 then
    // recomputes for year 1.
    setText(txtMonthlyMortgage_, monthlyPayment);
    BRYearButton_Click(0);
}

void frmRentVsBuy::cmdClear_Click() {
    // The fields are emptied as one step: no figures from half-cleared fields.
    const bool wasLoading = loading_;
    loading_ = true;
    for (QLineEdit* e : {txtRent_, txtRent2_, txtRentOther_, txtMonthlyMortgage_, txtPropertyTax_, txtHomeInsurance_,
                         txtOtherCost_})
        setText(e, "$0.00");
    setText(txtRRate_, "0");
    for (QLabel* l : {lblMPayBuy_, lblBuyYearly_, lblYearlyTaxSaving_, lblBuyTotal_, lblBuyNetCost_, lblMPayRent_,
                      lblRentYearly_, lblRentTotal_, lblRentNetCost_})
        setText(l, "$0.00");
    lblFinal_->clear();
    loading_ = wasLoading;
    // The file is cleared before year 1 is shown, so the comparison that follows starts from the
    // cleared state.
    vh::buyrent::ClearBuyRent(folder_);
    BRYearButton_Click(0);
    showHelp(false);
}

void frmRentVsBuy::closeEvent(QCloseEvent* event) {
    // The purchase dialog saves as it closes, and its figures count for what is kept.
    if (dialog_) dialog_->close();
    // closed_ makes the file check run only once, even if more than one close event arrives.
    if (!closed_) {
        closed_ = true;
        // With nothing owned or rented, the file is removed, and the next opening starts a new
        // comparison.
        if (showsZero(lblBuyTotal_) && showsZero(lblRentTotal_)) removeFile(vh::buyrent::buyRentPath(folder_));
    }
    QWidget::closeEvent(event);
}

bool frmRentVsBuy::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only on line edits, so the cast holds. Only releases that
    // isTypingRelease accepts count.
    if (event->type() == QEvent::KeyRelease && isTypingRelease(static_cast<QKeyEvent*>(event))) {
        fieldKeyReleased(static_cast<QLineEdit*>(watched));
    }
    // The base result lets the event go on to the field as usual.
    return QWidget::eventFilter(watched, event);
}

}  // namespace vh::ui
