// The year table's fills, modes and keys: the editor reads the working file afresh and this
// shows what it answers.

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/base/qt_text.h"
#include "gui/yeartable/month_display.h"
#include "gui/yeartable/table_key_of.h"
#include "gui/yeartable/year_table_host.h"

namespace vh::ui {

namespace {

// Setting all three roles lets labels, line edits, buttons and combos take the colour alike.
void setAllTextColours(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    w->setPalette(pal);
}

// yearColour alternates by year: 2024 is shown in kEvenYearBlue and 2025 in the application's
// ordinary window text colour.
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor yearColour(int year) { return year % 2 == 0 ? kEvenYearBlue : windowText(); }

}  // namespace

// This keeps the casts between Column and TableColumn exact; reordering either enum without the
// other breaks the build.
static_assert(MonthDisplay::kColumns == kTableColumns && MonthDisplay::kRows == kTableRows &&
              static_cast<int>(MonthDisplay::MRescrow) == static_cast<int>(TableColumn::MRescrow));

void MonthDisplay::load() {
    const TableOpening opening = editor_.open();
    if (opening.header) host_.showLoadedTerms(*opening.header);
    if (editor_.loan().biweekly) Label11_->setText("Biweekly Payment");
    host_.setPanelLocked(true);
    // The rate can be edited only for an adjustable-rate loan.
    txtRate_->setEnabled(editor_.loan().adjustableRate);
    if (opening.scrollMaximum) setScrollMaximum(*opening.scrollMaximum);
    if (opening.labels) showEntireLoanLabels(*opening.labels);
    // For a reverse mortgage, Save and Close File move up to twips(570), into room that
    // relabelForReverseMortgage frees by hiding Update and Undo. Label7_ and lblTermReduction_
    // take the places of the hidden Label16_ and lblTotalPayment_.
    if (isReverseMortgage()) {
        cmdSave_->move(cmdSave_->x(), twips(570));
        cmdCloseFile_->move(cmdCloseFile_->x(), twips(570));
        Label7_->move(Label16_->x(), Label7_->y());
        lblTermReduction_->move(lblTotalPayment_->x(), lblTermReduction_->y());
        relabelForReverseMortgage();
        applyTabStops();
    }
    // Runs last, after the opening has settled the session's state.
    syncEditState();
}


// The editor is told first, so every later answer follows the reverse-mortgage rules. The six
// captions cover columns MPN to MRP, each indexed by its enum value.
void MonthDisplay::relabelForReverseMortgage() {
    editor_.treatAsReverseMortgage();
    const char* captions[] = {"Get No.", "Receiving Date", "Interest Accrued", "Cash Advance", "Loan Balance",
                              "  Home Equity"};
    for (int c = MPN; c <= MRP; ++c) headers_[c]->setText(captions[c]);
    for (int r = 0; r < kRows; ++r) {
        restoreRowColours(r);
        // Extra payments cannot be typed for a reverse mortgage.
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

// Only the four editable columns are locked or unlocked; the editor decides for each column, for
// all rows alike.
void MonthDisplay::applyCellLocks() {
    for (int r = 0; r < kRows; ++r)
        for (Column c : {PDate, MEP, MSP, BankPaidEscrow})
            cell(c, r)->setReadOnly(editor_.cellLocked(static_cast<TableColumn>(c)));
}

// comboTotal_Click is called directly, so the switch runs even when the mode was already selected.
void MonthDisplay::selectMode(const QString& mode) {
    comboTotal_->setCurrentText(mode);
    comboTotal_Click();
}

// The year is chosen before the switch so that scrollOfShownYear lands on that year's first
// payment.
void MonthDisplay::showFinancialYear(int year) {
    editor_.chooseYear(year);
    selectMode("Financial Year");
}

// The editor learns the mode before the colours and locks are reset, so both follow the new mode.
// Financial Year shows the year label and VScroll1, then fills through scrollTo. Calendar Year
// fills the year combo with the editor's years and preselects the year of row 0's date.
void MonthDisplay::comboTotal_Click() {
    editor_.setCalendarYear(calendarMode());
    for (int r = 0; r < kRows; ++r) restoreRowColours(r);
    applyCellLocks();
    if (!calendarMode()) {
        comboYear_->clear();
        comboYear_->hide();
        lblComboTotalYear_->setText(QString::number(editor_.shownYear()));
        lblComboTotalYear_->show();
        vscroll1_->show();
        vscroll1_->setEnabled(true);
        vscroll2_->hide();
        vscroll2_->setEnabled(false);
        Frame2_->show();
        FrameCalendarYearTotal_->hide();
        cmdExtraPayOption_->setEnabled(true);
        scrollTo(editor_.scrollOfShownYear());
        return;
    }
    Frame2_->hide();
    FrameCalendarYearTotal_->show();
    lblComboTotalYear_->hide();
    comboYear_->show();
    comboYear_->clear();
    for (const int y : editor_.calendarYears()) comboYear_->addItem(QString::number(y));
    const auto firstYear = YearTableEditor::calendarYearOf(cell(PDate, 0)->text().toStdString());
    const int index = firstYear ? comboYear_->findText(QString::number(*firstYear)) : -1;
    // When row 0's date gives no year listed in the combo, nothing is selected and the grid keeps
    // its rows.
    if (index >= 0) {
        comboYear_->setCurrentIndex(index);
        comboYear_Click();
    }
    // With 26 payments a year, a calendar year has more payments than the twelve rows, so VScroll2
    // replaces VScroll1. With any other count, VScroll1 stays visible but disabled.
    if (state_.session.paymentsPerYear() == 26) {
        vscroll2_->setEnabled(true);
        vscroll2_->show();
        vscroll1_->hide();
    }
    vscroll1_->setEnabled(false);
    cmdExtraPayOption_->setEnabled(false);
}

// VScroll2 is put back to 0 with its signals blocked, so the new year starts from its first rows
// and is filled only once, by the call below.
void MonthDisplay::comboYear_Click() {
    vscroll1_->setEnabled(false);
    if (vscroll2_->value() != 0) {
        const QSignalBlocker block(vscroll2_);
        vscroll2_->setValue(0);
    }
    DisplayCalendarYearTotal();
}

// The cursor goes to position 0 so that texts wider than the cell show their start.
void MonthDisplay::setRowTexts(int row, const TableRowView& data) {
    for (int c = 0; c < kColumns; ++c) {
        QLineEdit* e = cell(static_cast<Column>(c), row);
        e->setText(qs(data.texts[static_cast<std::size_t>(c)]));
        e->setCursorPosition(0);
    }
}

// Returns -1 when no date cell has the focus; the editor receives that value as it is.
int MonthDisplay::focusedDateRow() const {
    for (int r = 0; r < kRows; ++r)
        if (cell(PDate, r)->hasFocus()) return r;
    return -1;
}

void MonthDisplay::clearRow(int row) {
    for (int c = 0; c < kColumns; ++c) cell(static_cast<Column>(c), row)->clear();
}

// In Calendar Year only the year combo is coloured besides the totals. The lower frame's fields
// are hidden then and keep their colour.
void MonthDisplay::setHeaderColour(const QColor& colour, bool calendar) {
    QWidget* totals[] = {lblMIPTotal_,  lblMPPTotal_,           lblMEPTotal_,          lblMRPRemain_,
                         lblMSPTotal_,  lblBankPaidEscrowTotal_, lblEscrowBalanceTotal_};
    for (QWidget* w : totals) setAllTextColours(w, colour);
    setAllTextColours(Label12_, colour);
    setAllTextColours(comboTotal_, colour);
    if (calendar) {
        setAllTextColours(comboYear_, colour);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblComboTotalYear_, Label8_, Label10_, Label11_, Frame2_, txtRate_,
                                                      txtMonthPay_, lblYearTotalPay_})
        setAllTextColours(w, colour);
}

void MonthDisplay::VScroll1_Change() {
    // Pending edits are applied by leaving the edited cell; the Update that follows refills.
    const int current = editor_.currentRow();
    switch (editor_.fillGate(cell(PDate, current)->text().toStdString())) {
        case FillGate::ApplyEdits:
            cell(MSP, current)->setFocus();
            // Leaving the edited field normally runs the Update, which fills; when the focus was
            // elsewhere the Update runs here, so the grid never lags behind the scroll bar.
            if (updatePending()) cmdUpdate_Click();
            return;
        case FillGate::StoreDate:
            cell(MSP, current)->setFocus();
            // Leaving the date cell stored the date; the fill goes on unless it could not.
            if (editor_.datePending()) return;
            break;
        case FillGate::Fill:
            break;
    }
    // A null view leaves the whole table unchanged. focusedDateRow lets the editor take account of
    // a date cell being edited.
    const auto view = editor_.financialYear(vscroll1_->value(), focusedDateRow());
    if (!view) return;
    if (view->banner) Label12_->setText(qs(*view->banner));
    setHeaderColour(yearColour(view->year), false);
    Frame2_->setTitle("Financial Year: " + QString::number(view->year));
    lblComboTotalYear_->setText(QString::number(view->year));
    if (view->rate) txtRate_->setText(qs(*view->rate));
    if (view->payment) txtMonthPay_->setText(qs(*view->payment));
    // Filled rows get their extra-payment cell re-enabled and the colour of their own year, so a
    // view that crosses two years shows both colours. Unfilled rows are emptied.
    for (int i = 0; i < kRows; ++i) {
        const TableRowView& row = view->rows[static_cast<std::size_t>(i)];
        if (row.filled) {
            cell(MEP, i)->setEnabled(true);
            setRowTextColour(i, yearColour(row.yearNo));
            setRowTexts(i, row);
        } else {
            clearRow(i);
        }
    }
    if (view->totals) showTotals(*view->totals, false);
}

// Optional totals overwrite their labels only when present. The calendar mode skips
// lblYearTotalPay_ because its total goes to lblCalendarYearTotal_.
void MonthDisplay::showTotals(const YearTotalsView& totals, bool calendar) {
    if (totals.remaining) lblMRPRemain_->setText(qs(*totals.remaining));
    if (!calendar) lblYearTotalPay_->setText(qs(totals.yearTotal));
    if (totals.escrowBalance) lblEscrowBalanceTotal_->setText(qs(*totals.escrowBalance));
    lblMIPTotal_->setText(qs(totals.interest));
    lblMPPTotal_->setText(qs(totals.principal));
    lblMEPTotal_->setText(qs(totals.extra));
    lblMSPTotal_->setText(qs(totals.escrow));
    lblBankPaidEscrowTotal_->setText(qs(totals.bankPaid));
}

void MonthDisplay::DisplayYearlyTotal() {
    if (const auto totals = editor_.yearTotals()) showTotals(*totals, false);
}

void MonthDisplay::DisplayCalendarYearTotal() {
    bool ok = false;
    // A combo text that is not a number is passed to the editor as no year.
    const int year = comboYear_->currentText().toInt(&ok);
    const CalendarYearView view =
        editor_.calendarYearRows(ok ? std::optional<int>(year) : std::nullopt, vscroll2_->value(), focusedDateRow());
    // The maximum is changed with signals blocked, so the clamp of the value does not start a fill
    // in the middle of this one.
    if (view.scrollMaximum) {
        const QSignalBlocker block(vscroll2_);
        vscroll2_->setMaximum(*view.scrollMaximum);
    }
    // When the year is not found, the rows, banner and totals stay as they were.
    if (!view.found) return;
    Label12_->setText(qs(view.banner));
    for (int i = 0; i < kRows; ++i) {
        const TableRowView& row = view.rows[static_cast<std::size_t>(i)];
        if (!row.filled) {
            clearRow(i);
            continue;
        }
        setRowTextColour(i, kCalendarRed);
        setRowTexts(i, row);
    }
    setHeaderColour(kCalendarRed, true);
    // Without totals, the frame title and caption keep their previous year.
    if (!view.totals) return;
    showTotals(*view.totals, true);
    FrameCalendarYearTotal_->setTitle("Calendar Year: " + QString::number(year));
    Label17_->setText(qs(view.totalCaption));
    lblCalendarYearTotal_->setText(qs(view.totals->yearTotal));
}

// Pending edits are updated before the host moves to the current year. The combo is then set back
// quietly and the editor told, without the mode switch of comboTotal_Click.
void MonthDisplay::bannerClicked() {
    if (updatePending()) cmdUpdate_Click();
    host_.CurrentYear();
    const QSignalBlocker block(comboTotal_);
    comboTotal_->setCurrentText("Financial Year");
    editor_.setCalendarYear(false);
}

// The bar of the current mode supplies the position for the editor's answer. Calendar Year sets
// VScroll2 directly, while Financial Year uses scrollTo, which fills even when the value is
// unchanged.
bool MonthDisplay::tableKey(QWidget* from, int key) {
    Column column = MPN;
    const int row = cellRow(from, &column);
    const bool calendar = editor_.calendarYear();
    QScrollBar* bar = calendar ? vscroll2_ : vscroll1_;
    const ScrollPosition position{bar->value(), bar->maximum()};
    const TableKeyAnswer answer =
        editor_.key(tableKeyOf(key), row, isRowHighlighted(0), isRowHighlighted(kRows - 1), position);
    if (answer.sendTab) EntryConventions::sendTab();
    if (answer.thisYear) bannerClicked();
    if (answer.scrollTo) {
        if (calendar)
            bar->setValue(*answer.scrollTo);
        else
            scrollTo(*answer.scrollTo);
    }
    // The focus reason follows the direction, Tab moving down and Backtab moving up.
    if (answer.focusRow)
        cell(column, *answer.focusRow)
            ->setFocus(*answer.focusRow > row ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // True consumes the key, so the widget never receives it.
    return answer.handled;
}

// Only a press on the banner is acted on, and the banner still gets the event. cellRow gives -1
// for any widget outside the grid.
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
    // Events other than key events get key 0, which is neither Enter nor an edit key.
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
                lowerFieldEntered(static_cast<QLineEdit*>(watched), entered);
                break;
            case QEvent::KeyPress:
                // Enter applies the edits before the default button moves the focus on.
                if (enter && editor_.enterRunsUpdate(std::nullopt)) cmdUpdate_Click();
                return tableKey(static_cast<QWidget*>(watched), key);
            case QEvent::KeyRelease:
                lowerFieldKeyReleased(static_cast<QLineEdit*>(watched), key);
                break;
            default:
                break;
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Whether a click or the focus highlights the row depends on the column, as the editor
            // decides.
            if (YearTableEditor::highlightsOnClick(static_cast<TableColumn>(column))) highlightRow(row);
            break;
        case QEvent::MouseButtonDblClick:
            cellDoubleClicked(column, row);
            break;
        case QEvent::FocusIn:
            if (YearTableEditor::highlightsOnFocus(static_cast<TableColumn>(column))) highlightRow(row);
            // The editor is given the cell's text on entry, together with whether this counts as a
            // new entry.
            editor_.cellEntered(static_cast<TableColumn>(column), row, cell(column, row)->text().toStdString(),
                                entered);
            break;
        case QEvent::FocusOut:
            // Leaving a cell always restores its row's colours, whatever highlighted them.
            restoreRowColours(row);
            break;
        case QEvent::KeyPress:
            if (enter && editor_.enterRunsUpdate(static_cast<TableColumn>(column))) cmdUpdate_Click();
            return tableKey(static_cast<QWidget*>(watched), key);
        case QEvent::KeyRelease:
            cellKeyReleased(column, row, key);
            break;
        default:
            break;
    }
    // Every event reaching here goes on to the widget as well.
    return false;
}

}  // namespace vh::ui
