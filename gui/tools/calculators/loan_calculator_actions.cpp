// The loan calculator's events: the mode options, Clear, Calculate and the typing of the
// interest-per-day fields.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/formats/loan_records.h"
#include "core/tools/calculators/calculator_view.h"
#include "core/tools/calculators/unknown_field.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/base/qt_text.h"
#include "gui/platform/platform.h"
#include "gui/tools/calculators/calculator_layout.h"
#include "gui/tools/calculators/loan_calculator_frame.h"
#include "gui/tools/calculators/term_field.h"

namespace vh::ui {

namespace {

// The core takes std::string; these read a control's current text in that form.
std::string text(const QLineEdit* f) { return f->text().toStdString(); }
std::string text(const QLabel* l) { return l->text().toStdString(); }

// Only a text that changed is written, so that an unchanged field keeps its caret and selection.
template <class Widget>
void setText(Widget* w, const std::string& value) {
    const QString shown = qs(value);
    if (w->text() != shown) w->setText(shown);
}

// The hourglass while a rate search runs.
class BusyCursor {
public:
    // The override cursor is set only for a search, and the destructor restores it, even if the
    // calculation throws; copying is deleted so that a cursor is never restored twice.
    explicit BusyCursor(bool busy) : busy_(busy) {
        if (busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (busy_) QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool busy_;
};

}  // namespace

void LoanCalculatorFrame::showModeView(CalcMode mode) {
    // The mode is recorded first; readFields and Clear go by mode_.
    mode_ = mode;
    const CalculatorModeView view = modeView(mode);
    Label1_->setText(qs(view.Label1));
    if (view.Label4) Label4_->setText(qs(*view.Label4));
    if (view.OptionMonth) OptionMonth_->setText(qs(*view.OptionMonth));
    Label5_->setText(qs(view.Label5));
    QFont heading = Label5_->font();
    heading.setPixelSize(pointPixels(view.label5FontSize));
    Label5_->setFont(heading);
    for (QWidget* w : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Y_), static_cast<QWidget*>(M_)})
        w->setVisible(view.termControlsVisible);
    // Label4 shows only with the term controls, and only when the view gives it a caption.
    Label4_->setVisible(view.termControlsVisible && view.Label4.has_value());
    OptionMonth_->setVisible(view.OptionMonth.has_value());
    for (QWidget* w : {static_cast<QWidget*>(Label3_), static_cast<QWidget*>(lblInterestPerDay_),
                       static_cast<QWidget*>(Label6_), static_cast<QWidget*>(Label7_), static_cast<QWidget*>(Label8_),
                       static_cast<QWidget*>(lblInterestTotal_), static_cast<QWidget*>(txtDate1_),
                       static_cast<QWidget*>(txtDate2_)})
        w->setVisible(view.interestControlsVisible);
    cmdCal_->setVisible(view.calculateVisible);
    // The rate caption and field move vertically to the mode's rate position and keep their x.
    Label2_->move(Label2_->x(), twips(view.rateTop));
    R_->move(R_->x(), twips(view.rateTop));
    // Accessible names are rebuilt after the captions change, so that they follow the new
    // captions.
    nameByCaptions();
}

void LoanCalculatorFrame::setMode(CalcMode mode) {
    showModeView(mode);
    // Clearing after the switch gives the fields the new mode's cleared values.
    cmdCalculatorClear_Click();
}

void LoanCalculatorFrame::cmdCalculatorClear_Click() {
    showFields(clearedFields(mode_));
    P_->setFocus(Qt::OtherFocusReason);
}

LoanCalcFields LoanCalculatorFrame::readFields() const {
    LoanCalcFields f;
    f.mode = mode_;
    // With neither option checked, the term option reads as None.
    f.termOption = OptionYear_->isChecked()    ? TermOption::Years
                   : OptionMonth_->isChecked() ? TermOption::Months
                                               : TermOption::None;
    f.P = text(P_);
    f.R = text(R_);
    f.Y = text(Y_);
    f.M = text(M_);
    f.txtDate1 = text(txtDate1_);
    f.txtDate2 = text(txtDate2_);
    f.lblInterestPerDay = text(lblInterestPerDay_);
    f.lblInterestTotal = text(lblInterestTotal_);
    // The Frame1 title travels with the fields, so that the core can read and set it.
    f.Frame1 = Frame1_->title().toStdString();
    return f;
}

void LoanCalculatorFrame::showFields(const LoanCalcFields& f) {
    // The options first: their own handlers caption Frame1, which the fields' caption then sets.
    showTermOption(f.termOption);
    setText(P_, f.P);
    setText(R_, f.R);
    setText(Y_, f.Y);
    setText(M_, f.M);
    setText(txtDate1_, f.txtDate1);
    setText(txtDate2_, f.txtDate2);
    setText(lblInterestPerDay_, f.lblInterestPerDay);
    setText(lblInterestTotal_, f.lblInterestTotal);
    setFrame1Title(qs(f.Frame1));
}

void LoanCalculatorFrame::showTermOption(TermOption option) {
    // In year or month mode, checking one option unchecks the other through auto-exclusivity.
    if (option == TermOption::Years) return OptionYear_->setChecked(true);
    if (option == TermOption::Months) return OptionMonth_->setChecked(true);
    // Exclusive options cannot all be off; lift the rule for the moment it takes.
    for (QRadioButton* o : {OptionYear_, OptionMonth_}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

void LoanCalculatorFrame::applyTermLayout(TermLayout layout) {
    // Unchanged leaves Y as it is. Any other layout gives Y an 8-point font, and Unpayable also
    // moves it and makes it 700 twips tall.
    if (layout == TermLayout::Unchanged) return;
    QFont small = Y_->font();
    small.setPixelSize(pointPixels(8));
    Y_->setFont(small);
    if (layout == TermLayout::Unpayable) Y_->setGeometry(Y_->x(), twips(2350), Y_->width(), twips(700));
}

void LoanCalculatorFrame::cmdCal_Click() {
    const LoanCalcFields in = readFields();
    // The hourglass is shown only when the rate is the unknown outside interest-per-day mode, the
    // case that runs the rate search.
    const bool search = mode_ != CalcMode::InterestPerDay &&
                        findUnknown(in.P, in.R, in.Y, in.M) == UnknownField::R;
    LoanCalcOutcome out;
    {
        const BusyCursor busy(search);
        out = calculateLoan(in);
    }
    if (out.beep) messages_.beep();
    if (out.message) messages_.message(qs(*out.message), QString::fromLatin1(kProductName));
    // Fields go in before the term layout, which then restyles Y with its new text.
    showFields(out.fields);
    applyTermLayout(out.termLayout);
    // As a typed Tab would, from the control that has the focus in this window.
    if (out.focusNext && window()->isAncestorOf(QApplication::focusWidget())) EntryConventions::sendTab();
}

// Only the two result labels are written, so the date field being typed in keeps its text and
// caret; outside interest-per-day mode the edit computes nothing.
void LoanCalculatorFrame::interestFieldEdited() {
    if (mode_ != CalcMode::InterestPerDay) return;
    const LoanCalcOutcome out = calculateLoan(readFields());
    setText(lblInterestPerDay_, out.fields.lblInterestPerDay);
    setText(lblInterestTotal_, out.fields.lblInterestTotal);
}

}  // namespace vh::ui
