// The year table's fills, modes and keys: everything here reads the working file afresh.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/record_file.h"
#include "core/engine/year_texts.h"
#include "core/engine/year_totals.h"
#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/yeartable/month_display.h"
#include "gui/yeartable/year_table_host.h"

namespace vh::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString money(Currency c) { return qs(formatMoney(c)); }

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor yearColour(int year) { return year % 2 == 0 ? kEvenYearBlue : windowText(); }

RecordFile openWorkingFile(const AppState& state) {
    RecordFile file;
    file.open(state.session.workingFilePath(), true);
    return file;
}

}  // namespace

std::optional<LoanSummary> MonthDisplay::readSummary() const {
    const RecordFile file = openWorkingFile(state_);
    if (const auto r = file.read(kSummaryRecord)) return LoanSummary::decode(*r);
    return std::nullopt;
}

void MonthDisplay::load() {
    currentRow_ = 0;
    const RecordFile file = openWorkingFile(state_);
    if (const auto r = file.read(kHeaderRecord)) {
        const LoanHeader header = LoanHeader::decode(*r);
        host_.showLoadedTerms(header);
        loanTypeCode_ = header.LoanTypeCode;
        if (header.LoanTypeCode == 2) Label11_->setText("Biweekly Payment");
        state_.session.takeLoanValues(header);
    }
    host_.setPanelLocked(true);
    txtRate_->setEnabled(loanTypeCode_ == 3);
    reverse_ = state_.session.loanTypeText() == "Reverse Mortgage";
    if (const auto r = file.read(kSummaryRecord)) {
        const LoanSummary summary = LoanSummary::decode(*r);
        setScrollMaximum(state_.session.paymentsPerYear() * summary.PayoffYear - 12);
        showSummary(summary);
    }
    if (reverse_) {
        cmdSave_->move(cmdSave_->x(), twips(570));
        cmdCloseFile_->move(cmdCloseFile_->x(), twips(570));
        Label7_->move(Label16_->x(), Label7_->y());
        lblTermReduction_->move(lblTotalPayment_->x(), lblTermReduction_->y());
        relabelForReverseMortgage();
        for (int r = 0; r < kRows; ++r) cell(MEP, r)->setFocusPolicy(Qt::ClickFocus);
    }
    syncEditState();
}

void MonthDisplay::showSummary(const LoanSummary& summary) {
    lblInterestPayment_->setText(money(summary.TotalInterest));
    lblTotalPayment_->setText(money(summary.TotalPayment));
    lblInterestSaved_->setText(money(summary.InterestSaved));
    if (state_.session.loanTypeText() == "Reverse Mortgage")
        lblTermReduction_->setText(money(summary.TotalPayment));
    else
        lblTermReduction_->setText(qs(termReductionText(summary.TermReduction, loanTypeCode_, summary.RateChanged)));
}

void MonthDisplay::relabelForReverseMortgage() {
    reverse_ = true;
    const char* captions[] = {"Get No.", "Receiving Date", "Interest Accrued", "Cash Advance", "Loan Balance",
                              "  Home Equity"};
    for (int c = MPN; c <= MRP; ++c) headers_[c]->setText(captions[c]);
    for (int r = 0; r < kRows; ++r) {
        restoreRowColours(r);
        cell(MEP, r)->setReadOnly(true);
    }
    Label14_->setText("Interest Accrued");
    Label16_->hide();
    lblTotalPayment_->hide();
    Label7_->setText("Loan Balance");
    Label18_->setText("Cash Advance");
    Label11_->setText("Monthly Advance");
    txtMonthPay_->setEnabled(false);
    Label8_->setText("Loan Balance");
    cmdExtraPayOption_->hide();
    cmdUndo_->hide();
    cmdUpdate_->hide();
}

void MonthDisplay::applyCellLocks() {
    const bool calendar = calendarMode();
    for (int r = 0; r < kRows; ++r) {
        for (Column c : {PDate, MSP, BankPaidEscrow}) cell(c, r)->setReadOnly(calendar);
        cell(MEP, r)->setReadOnly(calendar || reverse_);
    }
}

void MonthDisplay::selectMode(const QString& mode) {
    comboTotal_->setCurrentText(mode);
    comboTotal_Click();
}

void MonthDisplay::comboTotal_Click() {
    for (int r = 0; r < kRows; ++r) restoreRowColours(r);
    applyCellLocks();
    const int p = state_.session.paymentsPerYear();
    if (!calendarMode()) {
        comboYear_->clear();
        comboYear_->hide();
        lblComboTotalYear_->setText(QString::number(state_.ShownYear));
        lblComboTotalYear_->show();
        vscroll1_->show();
        vscroll1_->setEnabled(true);
        vscroll2_->hide();
        vscroll2_->setEnabled(false);
        Frame2_->show();
        FrameCalendarYearTotal_->hide();
        cmdExtraPayOption_->setEnabled(true);
        scrollTo(p * (state_.ShownYear - 1));
        return;
    }
    Frame2_->hide();
    FrameCalendarYearTotal_->show();
    lblComboTotalYear_->hide();
    comboYear_->show();
    comboYear_->clear();
    // The longest schedule, 32,767 monthly payments, spans 2,732 calendar years at most; a
    // damaged summary must not fill the list with more.
    if (const auto summary = readSummary();
        summary && summary->FirstCalendarYear > 0 && summary->LastCalendarYear - summary->FirstCalendarYear <= 2731)
        for (int y = summary->FirstCalendarYear; y <= summary->LastCalendarYear; ++y)
            comboYear_->addItem(QString::number(y));
    const auto firstDate = parseDate(cell(PDate, 0)->text().toStdString());
    const int index = firstDate ? comboYear_->findText(QString::number(calendarYear(*firstDate))) : -1;
    if (index >= 0) {
        comboYear_->setCurrentIndex(index);
        comboYear_Click();
    }
    if (p == 26) {
        vscroll2_->setEnabled(true);
        vscroll2_->show();
        vscroll1_->hide();
    }
    vscroll1_->setEnabled(false);
    cmdExtraPayOption_->setEnabled(false);
}

void MonthDisplay::comboYear_Click() {
    vscroll1_->setEnabled(false);
    if (vscroll2_->value() != 0) {
        const QSignalBlocker block(vscroll2_);
        vscroll2_->setValue(0);
    }
    DisplayCalendarYearTotal();
}

void MonthDisplay::setRowTexts(int row, const ScheduleRow& data) {
    cell(MPN, row)->setText(QString::number(data.PayNo));
    cell(PDate, row)->setText(qs(formatDate(data.PayDate)));
    cell(MIP, row)->setText(money(data.Interest));
    cell(MPP, row)->setText(money(data.Principal));
    cell(MEP, row)->setText(money(data.ExtraPayment));
    cell(MRP, row)->setText(money(data.RemainingPrincipal));
    cell(MSP, row)->setText(money(data.EscrowPayment));
    cell(BankPaidEscrow, row)->setText(money(data.BankPaidEscrow));
    cell(MRescrow, row)->setText(money(data.EscrowBalance));
    for (int c = 0; c < kColumns; ++c) cell(static_cast<Column>(c), row)->setCursorPosition(0);
    // A date cell that keeps the focus through a fill compares with its new payment's date.
    if (cell(PDate, row)->hasFocus()) oldDateText_ = cell(PDate, row)->text();
}

void MonthDisplay::clearRow(int row) {
    for (int c = 0; c < kColumns; ++c) cell(static_cast<Column>(c), row)->clear();
}

void MonthDisplay::setHeaderColour(const QColor& colour, bool calendar) {
    QWidget* totals[] = {lblMIPTotal_,  lblMPPTotal_,           lblMEPTotal_,          lblMRPRemain_,
                         lblMSPTotal_,  lblBankPaidEscrowTotal_, lblEscrowBalanceTotal_};
    for (QWidget* w : totals) setTextColour(w, colour);
    setTextColour(Label12_, colour);
    setTextColour(comboTotal_, colour);
    if (calendar) {
        setTextColour(comboYear_, colour);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblComboTotalYear_, Label8_, Label10_, Label11_, Frame2_, txtRate_,
                                                      txtMonthPay_, lblYearTotalPay_})
        setTextColour(w, colour);
}

void MonthDisplay::VScroll1_Change() {
    // Pending edits are applied by leaving the edited cell; the Update that follows refills.
    if (updatePending()) {
        cell(MSP, currentRow_)->setFocus();
        // Leaving the edited field normally runs the Update, which fills; when the focus was
        // elsewhere the Update runs here, so the grid never lags behind the scroll bar.
        if (updatePending()) cmdUpdate_Click();
        return;
    }
    if (dateTyped_ && parseDate(cell(PDate, currentRow_)->text().toStdString())) {
        cell(MSP, currentRow_)->setFocus();
        // Leaving the date cell stored the date; the fill goes on unless it could not.
        if (dateTyped_) return;
    }
    const RecordFile file = openWorkingFile(state_);
    const auto summaryRecord = file.read(kSummaryRecord);
    if (!summaryRecord) return;
    const LoanSummary summary = LoanSummary::decode(*summaryRecord);
    const long last = rowRecord(summary.PaymentCount);
    const long first = vscroll1_->value() + kFirstRowRecord;
    for (int i = 0; i < kRows; ++i) {
        const long rec = first + i;
        const auto record = rec <= last ? file.read(rec) : std::nullopt;
        std::optional<ScheduleRow> row;
        if (record) row = ScheduleRow::decode(*record);
        if (i == 0) {
            if (row) state_.ShownYear = row->YearNo;
            const int year = state_.ShownYear;
            if (const auto banner = financialYearBanner(year, summary.FinalBalance, state_.session.loanAmount(),
                                                        summary.PayoffYear, summary.PayoffDate))
                Label12_->setText(qs(*banner));
            setHeaderColour(yearColour(year), false);
            Frame2_->setTitle("Financial Year: " + QString::number(year));
            lblComboTotalYear_->setText(QString::number(year));
            if (row) {
                txtRate_->setText(qs(singleText(row->Rate)));
                txtMonthPay_->setText(money(row->Payment));
            }
        }
        if (row) {
            cell(MEP, i)->setEnabled(true);
            setRowTextColour(i, yearColour(row->YearNo));
            setRowTexts(i, *row);
        } else {
            clearRow(i);
        }
    }
    DisplayYearlyTotal();
}

void MonthDisplay::DisplayYearlyTotal() {
    const RecordFile file = openWorkingFile(state_);
    const auto summaryRecord = file.read(kSummaryRecord);
    if (!summaryRecord) return;
    const LoanSummary summary = LoanSummary::decode(*summaryRecord);
    const auto totals =
        financialYearTotals(file, summary.PaymentCount, state_.session.paymentsPerYear(), state_.ShownYear, reverse_);
    if (!totals) return;
    if (totals->remaining) lblMRPRemain_->setText(money(*totals->remaining));
    lblYearTotalPay_->setText(money(totals->yearTotalPay));
    if (totals->escrowBalance) lblEscrowBalanceTotal_->setText(money(*totals->escrowBalance));
    lblMIPTotal_->setText(money(totals->interest));
    lblMPPTotal_->setText(money(totals->principal));
    lblMEPTotal_->setText(money(totals->extra));
    lblMSPTotal_->setText(money(totals->escrow));
    lblBankPaidEscrowTotal_->setText(money(totals->bankPaid));
}

void MonthDisplay::DisplayCalendarYearTotal() {
    const int p = state_.session.paymentsPerYear();
    if (p != 26) {
        const QSignalBlocker block(vscroll2_);
        vscroll2_->setMaximum(14);
    }
    bool ok = false;
    const int year = comboYear_->currentText().toInt(&ok);
    if (!ok) return;
    const RecordFile file = openWorkingFile(state_);
    const auto summaryRecord = file.read(kSummaryRecord);
    if (!summaryRecord) return;
    const LoanSummary summary = LoanSummary::decode(*summaryRecord);
    const auto period = findCalendarPeriod(file, summary.PaymentCount, p, year);
    if (!period) return;
    if (p == 26) {
        // A calendar year of 27 payments needs one step more than 14 to show its last one.
        const QSignalBlocker block(vscroll2_);
        vscroll2_->setMaximum(std::max<long>(14, period->last - period->first + 1 - kRows));
    }
    Label12_->setText(QString("Calendar Year %1 (Year %2 )").arg(year).arg(period->yearNo));
    state_.ShownYear = period->yearNo;
    const long first = period->first + (p == 26 ? vscroll2_->value() : 0);
    for (int i = 0; i < kRows; ++i) {
        const long rec = first + i;
        const auto record = rec <= period->last ? file.read(rec) : std::nullopt;
        if (!record) {
            clearRow(i);
            continue;
        }
        setRowTextColour(i, kCalendarRed);
        setRowTexts(i, ScheduleRow::decode(*record));
    }
    setHeaderColour(kCalendarRed, true);
    const auto totals = calendarPeriodTotals(file, *period, reverse_);
    if (!totals) return;
    lblMIPTotal_->setText(money(totals->interest));
    lblMPPTotal_->setText(money(totals->principal));
    lblMEPTotal_->setText(money(totals->extra));
    lblMSPTotal_->setText(money(totals->escrow));
    lblBankPaidEscrowTotal_->setText(money(totals->bankPaid));
    if (totals->remaining) lblMRPRemain_->setText(money(*totals->remaining));
    if (totals->escrowBalance) lblEscrowBalanceTotal_->setText(money(*totals->escrowBalance));
    FrameCalendarYearTotal_->setTitle("Calendar Year: " + QString::number(year));
    if (reverse_) {
        Label17_->setText("Loan Balance");
        lblCalendarYearTotal_->setText(lblMEPTotal_->text());
    } else {
        Label17_->setText("Total Payment");
        lblCalendarYearTotal_->setText(money(totals->yearTotalPay));
    }
}

void MonthDisplay::bannerClicked() {
    if (updatePending()) cmdUpdate_Click();
    host_.CurrentYear();
    const QSignalBlocker block(comboTotal_);
    comboTotal_->setCurrentText("Financial Year");
}

bool MonthDisplay::tableKey(QWidget* from, int key) {
    Column column = MPN;
    const int row = cellRow(from, &column);
    if (lowerTabStops_ && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        EntryConventions::sendTab();
        return true;
    }
    if (calendarMode()) {
        if (key != Qt::Key_Down && key != Qt::Key_Up) return false;
        QScrollBar* bar = vscroll2_;
        const int v = bar->value();
        const int m = bar->maximum();
        if (row < 0) return false;
        if (key == Qt::Key_Down) {
            const bool atBottom = row == kRows - 1 || isRowHighlighted(kRows - 1);
            if (v < m - 1) {
                if (atBottom) bar->setValue(v + 1); else cell(column, row + 1)->setFocus(Qt::TabFocusReason);
            } else {
                bar->setValue(m);
                if (!atBottom) cell(column, row + 1)->setFocus(Qt::TabFocusReason);
            }
        } else {
            const bool atTop = row == 0 || isRowHighlighted(0);
            if (v > 1) {
                if (atTop) bar->setValue(v - 1); else cell(column, row - 1)->setFocus(Qt::BacktabFocusReason);
            } else {
                bar->setValue(0);
                if (!atTop) cell(column, row - 1)->setFocus(Qt::BacktabFocusReason);
            }
        }
        return true;
    }
    const int p = state_.session.paymentsPerYear();
    const int v = vscroll1_->value();
    const int m = vscroll1_->maximum();
    switch (key) {
        case Qt::Key_PageDown: scrollTo(v <= m - p ? v + p : m); return true;
        case Qt::Key_PageUp: scrollTo(v > p ? v - p : 0); return true;
        case Qt::Key_Home: scrollTo(0); return true;
        case Qt::Key_End: scrollTo(m); return true;
        case Qt::Key_F12: bannerClicked(); return true;
        case Qt::Key_Down: {
            if (row < 0) return false;
            const bool atBottom = row == kRows - 1 || isRowHighlighted(kRows - 1);
            if (v < m - 1) {
                if (atBottom) scrollTo(v + 1); else cell(column, row + 1)->setFocus(Qt::TabFocusReason);
            } else {
                scrollTo(m);
                if (!atBottom) cell(column, row + 1)->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
        case Qt::Key_Up: {
            if (row < 0) return false;
            const bool atTop = row == 0 || isRowHighlighted(0);
            if (v > 1) {
                if (atTop) scrollTo(v - 1); else cell(column, row - 1)->setFocus(Qt::BacktabFocusReason);
            } else {
                scrollTo(0);
                if (!atTop) cell(column, row - 1)->setFocus(Qt::BacktabFocusReason);
            }
            return true;
        }
        default: return false;
    }
}

bool MonthDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label12_) {
        if (event->type() == QEvent::MouseButtonPress) bannerClicked();
        return false;
    }
    const bool lowerField = watched == txtRate_ || watched == txtMonthPay_;
    Column column = MPN;
    const int row = cellRow(watched, &column);
    if (row < 0 && !lowerField) {
        // The window sees the table keys first, also on its buttons.
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            return tableKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    const int key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
                        ? static_cast<QKeyEvent*>(event)->key()
                        : 0;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The focus coming back with the window is no new entry into the field: the text held before
    // the edit stays.
    const bool entered = event->type() == QEvent::FocusIn &&
                         static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                         static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (lowerField) {
        switch (event->type()) {
            case QEvent::FocusIn:
                if (entered)
                    (watched == txtRate_ ? oldRateText_ : oldPaymentText_) = static_cast<QLineEdit*>(watched)->text();
                ChangeTabStop(true);
                break;
            case QEvent::KeyPress:
                // Enter applies the edits before the default button moves the focus on.
                if (enter && updatePending()) cmdUpdate_Click();
                return tableKey(static_cast<QWidget*>(watched), key);
            case QEvent::KeyRelease:
                if (watched == txtRate_) rateKeyReleased(key); else paymentKeyReleased(key);
                break;
            default:
                break;
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (column != MEP) highlightRow(row);
            break;
        case QEvent::MouseButtonDblClick:
            cellDoubleClicked(column, row);
            break;
        case QEvent::FocusIn:
            if (column == PDate || column == MEP || column == MSP || column == BankPaidEscrow) highlightRow(row);
            if (column == PDate && entered) oldDateText_ = cell(PDate, row)->text();
            break;
        case QEvent::FocusOut:
            restoreRowColours(row);
            break;
        case QEvent::KeyPress:
            if (enter && column == MEP && updatePending()) cmdUpdate_Click();
            return tableKey(static_cast<QWidget*>(watched), key);
        case QEvent::KeyRelease:
            cellKeyReleased(column, row, key);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace vh::ui
