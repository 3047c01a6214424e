/*
 * Builds and runs the extra payment dialog: an amount field, four radio options for the range, and
 * date fields that are enabled only for the option they belong to. Checking an option enables its
 * dates and shows its hint line. OK packs the amount, the checked range and its date texts into an
 * ExtraPaymentRequest and hands it to the table's applyExtraPaymentRange, then either closes or
 * focuses the field the outcome names. The table is held through a QPointer, so once the table is
 * gone OK just closes. Closing goes through the enclosing QMdiSubWindow when there is one.
 */
#include "gui/yeartable/extra_payment_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "core/engine/extra_payment_range.h"
#include "gui/base/accessible_names.h"
#include "gui/base/entry_conventions.h"
#include "gui/yeartable/amount_filter.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

namespace {

constexpr int kExtraDialogWidth = 330;
// The height also places the hidden Command1 button below the visible area.
constexpr int kExtraDialogHeight = 236;

}  // namespace

frmExtraPayment::frmExtraPayment(MonthDisplay& table, QWidget* parent) : QWidget(parent), table_(&table) {
    setObjectName("frmExtraPayment");
    setWindowTitle("Input Extra Principal Payment");
    describeWindow(this, "One extra principal payment for every payment of this financial year, of a range of "
                         "payment dates, from a date to the end, or of the entire loan.");

    Label1_ = new QLabel("      Monthly Extra    Principal Payment", this);
    Label1_->setObjectName("Label1");
    Label1_->setGeometry(8, 6, 126, 34);
    Label1_->setWordWrap(true);
    txtExtraPay_ = new QLineEdit(this);
    txtExtraPay_->setObjectName("txtExtraPay");
    txtExtraPay_->setGeometry(140, 12, 120, 21);
    txtExtraPay_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto option = [this](const char* name, const char* caption, int y) {
        auto* o = new QRadioButton(caption, this);
        o->setObjectName(name);
        o->setGeometry(8, y, 284, 21);
        return o;
    };
    auto field = [this](const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, w, 21);
        return e;
    };
    // Hints are read-only, frameless line edits that never take focus; the cursor is set at 0 so
    // the start of the text shows, and each hint stays hidden until its option is checked.
    auto hint = [this](const char* name, const char* text, int y) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(name);
        e->setGeometry(4, y, kExtraDialogWidth - 8, 21);
        e->setReadOnly(true);
        e->setCursorPosition(0);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFrame(false);
        e->hide();
        return e;
    };
    optThisYear_ = option("optThisYear", "This Financial Year Only", 46);
    // The spaces padded into the caption leave room for the two date fields, which are laid over
    // it at x 62 and 176 on the same row.
    optFromTo_ = option("optFromTo", "From                          To         ", 72);
    txtFromToDate1_ = field("txtFromToDate1", 62, 72, 84);
    txtFromToDate2_ = field("txtFromToDate2", 176, 72, 84);
    Text1_ = hint("Text1", "Please make sure the above dates match payment dates.", 96);
    optFromToEnd_ = option("optFromToEnd", "From                          To End", 122);
    txtFromToEndDate_ = field("txtFromToEndDate", 62, 122, 84);
    Text2_ = hint("Text2", "Please make sure the above date matches payment date.", 146);
    optEntireLoan_ = option("optEntireLoan", "For the Entire Loan", 172);
    // This Financial Year starts checked before any toggled handler is connected, so no handler
    // runs now; the dates are disabled and the hints hidden to match it.
    optThisYear_->setChecked(true);
    for (QLineEdit* e : {txtFromToDate1_, txtFromToDate2_, txtFromToEndDate_}) e->setEnabled(false);
    // The dates stand inside their option's caption.
    nameByCaption(txtExtraPay_, Label1_);
    for (QRadioButton* o : {optFromTo_, optFromToEnd_}) nameField(o, captionWords(o->text()));
    // The date names are built from the options' accessible names, so those must be set first, as
    // on the line above.
    nameField(txtFromToDate1_, optFromTo_->accessibleName() + ": first payment date");
    nameField(txtFromToDate2_, optFromTo_->accessibleName() + ": last payment date");
    nameField(txtFromToEndDate_, optFromToEnd_->accessibleName() + ": first payment date");
    nameField(Text1_, "Note on the dates");
    nameField(Text2_, "Note on the date");

    cmdOK_ = new QPushButton("OK", this);
    cmdOK_->setObjectName("cmdOK");
    cmdOK_->setGeometry(70, 202, 84, 26);
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdCancel_->setObjectName("cmdCancel");
    cmdCancel_->setGeometry(176, 202, 84, 26);
    // Placed below the dialog's height, this button is never visible; it only serves as the
    // default button for EntryConventions.
    auto* tab = new QPushButton(this);
    tab->setObjectName("Command1");
    tab->setGeometry(0, kExtraDialogHeight + 10, 10, 10);

    auto* conventions = new EntryConventions(this, tab);
    FieldRules amount;
    // Only the amount gets moneyOnLeave; the date fields take the default rules.
    amount.moneyOnLeave = true;
    conventions->add(txtExtraPay_, amount);
    for (QLineEdit* e : {txtFromToDate1_, txtFromToDate2_, txtFromToEndDate_}) conventions->add(e);
    // textEdited fires only on the user's edits, not on setText, so filterAmount's own rewrites of
    // the field cannot retrigger it.
    connect(txtExtraPay_, &QLineEdit::textEdited, this, [this] { filterAmount(txtExtraPay_); });

    // toggled fires for the button turned off as well as the one turned on, so each handler acts
    // only when on.
    connect(optFromTo_, &QRadioButton::toggled, this, [this](bool on) { if (on) optFromTo_Click(); });
    connect(optFromToEnd_, &QRadioButton::toggled, this, [this](bool on) { if (on) optFromToEnd_Click(); });
    connect(optThisYear_, &QRadioButton::toggled, this, [this](bool on) { if (on) hideHints(); });
    connect(optEntireLoan_, &QRadioButton::toggled, this, [this](bool on) { if (on) hideHints(); });
    connect(cmdOK_, &QPushButton::clicked, this, &frmExtraPayment::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmExtraPayment::cmdCancel_Click);

    setFixedSize(kExtraDialogWidth, kExtraDialogHeight);
}

// Enables the From/To pair, disables the To End date and shows only Text1; typed dates in the now
// disabled field are kept.
void frmExtraPayment::optFromTo_Click() {
    txtFromToDate1_->setEnabled(true);
    txtFromToDate2_->setEnabled(true);
    txtFromToEndDate_->setEnabled(false);
    Text1_->show();
    Text2_->hide();
}

void frmExtraPayment::optFromToEnd_Click() {
    txtFromToDate1_->setEnabled(false);
    txtFromToDate2_->setEnabled(false);
    txtFromToEndDate_->setEnabled(true);
    Text2_->show();
    Text1_->hide();
}

void frmExtraPayment::hideHints() {
    Text1_->hide();
    Text2_->hide();
}

void frmExtraPayment::focusAmount() { focusField(txtExtraPay_); }

void frmExtraPayment::focusField(QLineEdit* field) {
    field->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets typing replace it.
    field->selectAll();
}

// Inside an MDI area the sub-window frame is closed, so the frame goes with the dialog; otherwise
// the dialog closes itself.
void frmExtraPayment::closeDialog() {
    if (auto* holder = qobject_cast<QMdiSubWindow*>(parentWidget()))
        holder->close();
    else
        close();
}

void frmExtraPayment::cmdCancel_Click() { closeDialog(); }

void frmExtraPayment::cmdOK_Click() {
    // With the table already destroyed there is nothing to apply, so OK only closes.
    if (!table_) return closeDialog();
    ExtraPaymentRequest request;
    request.amountText = txtExtraPay_->text().toStdString();
    if (optFromTo_->isChecked()) {
        request.range = ExtraPaymentRange::FromTo;
        request.fromText = txtFromToDate1_->text().toStdString();
        request.toText = txtFromToDate2_->text().toStdString();
    } else if (optFromToEnd_->isChecked()) {
        request.range = ExtraPaymentRange::FromToEnd;
        request.fromText = txtFromToEndDate_->text().toStdString();
    } else if (optEntireLoan_->isChecked()) {
        request.range = ExtraPaymentRange::EntireLoan;
    } else {
        request.range = ExtraPaymentRange::ThisYear;
    }
    switch (table_->applyExtraPaymentRange(request).outcome) {
        case ExtraPaymentOutcome::Applied:
        // NothingToDo closes the dialog the same way as a successful apply.
        case ExtraPaymentOutcome::NothingToDo: return closeDialog();
        case ExtraPaymentOutcome::FocusAmount: return focusField(txtExtraPay_);
        case ExtraPaymentOutcome::FocusFromDate: return focusField(txtFromToDate1_);
        case ExtraPaymentOutcome::FocusToDate: return focusField(txtFromToDate2_);
        case ExtraPaymentOutcome::FocusFromToEndDate: return focusField(txtFromToEndDate_);
        // Failed leaves the dialog open with its fields as they are.
        case ExtraPaymentOutcome::Failed: return;
    }
}

}  // namespace vh::ui
