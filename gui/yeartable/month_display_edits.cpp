// Editing in the year table: the cells' filters, the writes at each edit key, leaving a cell,
// the copy-down, and the year's rate and payment. Every write goes straight to the working file.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/record_file.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/row_edits.h"
#include "core/engine/undo.h"
#include "core/engine/year_edits.h"
#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/yeartable/amount_filter.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }

bool isEditKey(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Delete || key == Qt::Key_Backspace;
}

// The amount a typed text stands for: empty counts as 0; nullopt when it is no amount.
std::optional<Currency> typedAmount(const QString& text) {
    if (text.isEmpty()) return Currency{};
    return parseCurrency(str(text));
}

}  // namespace

void MonthDisplay::connectEdits() {
    for (int r = 0; r < kRows; ++r)
        for (Column c : {PDate, MEP, MSP, BankPaidEscrow})
            connect(cell(c, r), &QLineEdit::textEdited, this, [this, c, r] { cellChanged(c, r); });
    connect(txtRate_, &QLineEdit::textEdited, this, [this] { rateChanged(); });
    connect(txtMonthPay_, &QLineEdit::textEdited, this, [this] { paymentChanged(); });
    connect(conventions_, &EntryConventions::fieldLeft, this, [this](QLineEdit* f) { fieldLeft(f); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtRate_, txtMonthPay_, cmdExtraPayOption_, cmdUndo_, cmdSave_,
                                                      cmdCloseFile_})
        w->installEventFilter(this);
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdUndo_, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExtraPayOption_, &QPushButton::clicked, this, [this] { showExtraPaymentDialog(); });
}

bool MonthDisplay::hasPayment(int row) const { return !cell(MPN, row)->text().isEmpty(); }

int MonthDisplay::payNoOf(int row) const { return cell(MPN, row)->text().toInt(); }

bool MonthDisplay::editable(QLineEdit* field) const { return field->isEnabled() && !field->isReadOnly(); }

void MonthDisplay::beginAmortizationEdit() {
    if (!updatePending()) TakeUndoSnapshot(state_.session.workingFilePath(), state_.session.undoCopyPath());
    cmdUndo_->setEnabled(false);
}

void MonthDisplay::amortizationEdited() { state_.session.markAmortizationEdited(); }

void MonthDisplay::cellChanged(Column column, int row) {
    QLineEdit* e = cell(column, row);
    if (!hasPayment(row)) {
        if (!e->text().isEmpty()) e->clear();
        return;
    }
    if (column != PDate) filterAmount(e);
}

void MonthDisplay::cellKeyReleased(Column column, int row, int key) {
    QLineEdit* e = cell(column, row);
    if (!isEditKey(key) || !editable(e) || !hasPayment(row)) return;
    const std::string path = state_.session.workingFilePath();
    const int payNo = payNoOf(row);
    const auto amount = typedAmount(e->text());
    switch (column) {
        case PDate:
            dateTyped_ = true;
            currentRow_ = row;
            return;
        case MEP:
            if (e->text() == QLatin1String("-")) return;
            beginAmortizationEdit();
            currentRow_ = row;
            if (amount) setExtraPayment(path, payNo, *amount);
            lblMEPTotal_->setText(qs(formatMoney(yearExtraPaymentTotal(path, state_.ShownYear, state_.session.paymentsPerYear()))));
            amortizationEdited();
            return;
        case MSP:
        case BankPaidEscrow:
            if (amount) {
                if (column == MSP)
                    setEscrowPayment(path, payNo, *amount);
                else
                    setBankPaidEscrow(path, payNo, *amount);
            }
            refreshEscrowFrom(row);
            refreshYearTotals();
            state_.session.markUnsaved();
            return;
        default:
            return;
    }
}

void MonthDisplay::cellLeft(Column column, int row) {
    QLineEdit* e = cell(column, row);
    if (!hasPayment(row)) return;
    if (column == PDate) {
        // Cleared whatever was typed: a flag left set would hold every later scroll back.
        dateTyped_ = false;
        // The date the cell held when it got the focus is the one its row holds, however the
        // focus arrived (with the window, by a click, by Tab).
        const auto stored = storedRow(payNoOf(row));
        const QString held = stored ? qs(formatDate(stored->PayDate)) : oldDateText_;
        const auto date = parseDate(str(e->text()));
        if (!date) {
            e->setText(held);
            return;
        }
        e->setText(qs(formatDate(*date)));
        oldDateText_ = e->text();
        if (e->text() == held) return;
        if (setPaymentDate(state_.session.workingFilePath(), payNoOf(row), *date) == EditStatus::Done)
            state_.session.markUnsaved();
        return;
    }
    // What the cell shows from here on is what the row holds: a lone "$" or "-" became 0, a text
    // that arrived without an edit key (pasted) is written as one, and an amount the row could
    // not take gives way to the one it holds.
    if (!isNumeric(str(e->text()))) e->setText("0");
    auto held = [column](const ScheduleRow& r) {
        return column == MEP ? r.ExtraPayment : column == MSP ? r.EscrowPayment : r.BankPaidEscrow;
    };
    const auto shown = typedAmount(e->text());
    auto stored = storedRow(payNoOf(row));
    if (shown && stored && roundedToCents(*shown) != roundedToCents(held(*stored))) {
        cellKeyReleased(column, row, Qt::Key_0);
        stored = storedRow(payNoOf(row));
    }
    if (stored && (!shown || roundedToCents(*shown) != roundedToCents(held(*stored))))
        e->setText(qs(formatMoney(held(*stored))));
    else
        e->setText(qs(formatMoneyText(str(e->text()))));
    e->setCursorPosition(0);
    if (column == MEP && updatePending()) cmdUpdate_Click();
}

void MonthDisplay::cellDoubleClicked(Column column, int row) {
    QLineEdit* e = cell(column, row);
    if ((column != MEP && column != MSP) || !editable(e) || !hasPayment(row)) return;
    const auto value = typedAmount(e->text());
    if (!value) return;
    const std::string path = state_.session.workingFilePath();
    const int p = state_.session.paymentsPerYear();
    if (column == MEP) beginAmortizationEdit();
    const CopyDownResult result = column == MEP ? copyDownExtraPayment(path, payNoOf(row), *value, p)
                                                : copyDownEscrowPayment(path, payNoOf(row), *value, p);
    const QString shown = qs(formatMoney(*value));
    for (int i = 1; i <= result.rowsWritten && row + i < kRows; ++i) cell(column, row + i)->setText(shown);
    if (column == MEP) {
        lblMEPTotal_->setText(qs(formatMoney(yearExtraPaymentTotal(path, state_.ShownYear, p))));
        amortizationEdited();
    } else {
        refreshEscrowFrom(row);
        refreshYearTotals();
        state_.session.markUnsaved();
    }
}

void MonthDisplay::refreshEscrowFrom(int row) {
    RecordFile file;
    if (!file.open(state_.session.workingFilePath(), true)) return;
    for (int i = std::max(row, 0); i < kRows && hasPayment(i); ++i)
        if (const auto r = file.read(rowRecord(payNoOf(i))))
            cell(MRescrow, i)->setText(qs(formatMoney(ScheduleRow::decode(*r).EscrowBalance)));
}

void MonthDisplay::refreshYearTotals() { DisplayYearlyTotal(); }

std::optional<ScheduleRow> MonthDisplay::storedRow(long payNo) const {
    RecordFile file;
    if (payNo < 1 || !file.open(state_.session.workingFilePath(), true)) return std::nullopt;
    if (const auto r = file.read(rowRecord(payNo))) return ScheduleRow::decode(*r);
    return std::nullopt;
}

long MonthDisplay::yearFirstPayment() const {
    return static_cast<long>(state_.session.paymentsPerYear()) * (state_.ShownYear - 1) + 1;
}

void MonthDisplay::rateChanged() {
    // Over 100 cannot be typed: the keystroke that got there is taken back.
    for (qsizetype guard = txtRate_->text().size(); guard > 0; --guard) {
        const auto v = parseNumber(str(txtRate_->text()));
        if (!v || *v <= 100) break;
        txtRate_->backspace();
    }
}

void MonthDisplay::rateKeyReleased(int key) {
    if (!isEditKey(key) || !editable(txtRate_)) return;
    // A rate outside (0, 100) is not applied; it leaves nothing pending either, so that the Update
    // that follows does not enable Undo over an older snapshot.
    const auto rate = parseNumber(str(txtRate_->text()));
    if (!rate || *rate <= 0 || *rate >= 100) return;
    beginAmortizationEdit();
    const YearRateResult result =
        setYearRate(state_.session.workingFilePath(), state_.ShownYear, *rate, state_.session.loanAmount());
    if (result.status == EditStatus::Done) txtMonthPay_->setText(qs(result.paymentText));
    amortizationEdited();
}

void MonthDisplay::rateLeft() {
    // A text that was not applied goes back to the old one; edits made on the way there (1 and 10
    // on the way to 100) still get their Update.
    const auto rate = parseNumber(str(txtRate_->text()));
    if (!rate || *rate <= 0 || *rate >= 100) {
        txtRate_->setText(oldRateText_);
        // A rate typed and erased again (or zeroed) was applied on the way: the rows return to
        // the old one, so that the schedule holds the rate the window shows.
        const auto old = parseNumber(str(oldRateText_));
        if (const auto stored = storedRow(12L * (state_.ShownYear - 1) + 1);
            (!rate || *rate <= 0) && old && stored && static_cast<float>(*old) != stored->Rate)
            rateKeyReleased(Qt::Key_0);
    } else if (const auto stored = storedRow(12L * (state_.ShownYear - 1) + 1);
               stored && static_cast<float>(*rate) != stored->Rate) {
        rateKeyReleased(Qt::Key_0);  // a pasted rate
    }
    if (updatePending()) cmdUpdate_Click();
    ChangeTabStop(false);
}

void MonthDisplay::paymentChanged() { filterAmount(txtMonthPay_); }

void MonthDisplay::paymentKeyReleased(int key) {
    if (!isEditKey(key) || !editable(txtMonthPay_) || txtMonthPay_->text() == QLatin1String("-")) return;
    beginAmortizationEdit();
    const auto amount = parseCurrency(str(txtMonthPay_->text()));
    if (!amount || *amount == Currency{}) return;
    const YearPaymentResult result =
        setYearPayment(state_.session.workingFilePath(), state_.ShownYear, state_.session.paymentsPerYear(), *amount);
    if (result.status == EditStatus::Done) pendingIncrease_ = result.pendingIncrease;
    amortizationEdited();
}

void MonthDisplay::paymentLeft() {
    const auto amount = parseCurrency(str(txtMonthPay_->text()));
    if (!amount || *amount == Currency{}) {
        txtMonthPay_->setText(oldPaymentText_);
    } else {
        if (const auto stored = storedRow(yearFirstPayment()); stored && stored->Payment != *amount)
            paymentKeyReleased(Qt::Key_0);  // a pasted payment
        txtMonthPay_->setText(qs(formatMoneyText(str(txtMonthPay_->text()))));
        if (pendingIncrease_ != 0) addPaymentIncrease(state_.session.workingFilePath(), pendingIncrease_);
        pendingIncrease_ = 0;
    }
    if (updatePending()) cmdUpdate_Click();
    ChangeTabStop(false);
}

void MonthDisplay::fieldLeft(QLineEdit* field) {
    if (field == txtRate_) return rateLeft();
    if (field == txtMonthPay_) return paymentLeft();
    Column column = MPN;
    const int row = cellRow(field, &column);
    if (row >= 0 && (column == PDate || column == MEP || column == MSP || column == BankPaidEscrow))
        cellLeft(column, row);
}

void MonthDisplay::ChangeTabStop(bool lowerFields) {
    lowerTabStops_ = lowerFields;
    const auto grid = lowerFields ? Qt::ClickFocus : Qt::StrongFocus;
    for (int r = 0; r < kRows; ++r) {
        for (Column c : {PDate, MSP, BankPaidEscrow}) cell(c, r)->setFocusPolicy(grid);
        cell(MEP, r)->setFocusPolicy(reverse_ ? Qt::ClickFocus : grid);
    }
    txtRate_->setFocusPolicy(lowerFields ? Qt::StrongFocus : Qt::ClickFocus);
    txtMonthPay_->setFocusPolicy(lowerFields ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace vh::ui
