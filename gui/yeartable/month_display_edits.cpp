// Editing in the year table: each cell's and field's event handed to the editor, and its answer
// shown. The editor writes the working file and decides; nothing is decided here.

#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/base/app_state.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/qt_text.h"
#include "gui/yeartable/amount_filter.h"
#include "gui/yeartable/month_display.h"

namespace vh::ui {

namespace {

// Digits, Delete and Backspace count as edits; any other key, such as an arrow or Tab, is passed
// to the editor as a non-edit.
bool isEditKey(int key) {
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Delete || key == Qt::Key_Backspace;
}

// The cast relies on both enums listing the columns in the same order; the static_assert in the
// fill file checks the count and MRescrow's position.
TableColumn tableColumn(MonthDisplay::Column c) { return static_cast<TableColumn>(c); }

}  // namespace

// Only the four editable columns are connected. textEdited fires for typing but not for setText,
// so the fills never trigger cellChanged.
void MonthDisplay::connectEdits() {
    for (int r = 0; r < kRows; ++r)
        for (Column c : {PDate, MEP, MSP, BankPaidEscrow})
            connect(cell(c, r), &QLineEdit::textEdited, this, [this, c, r] { cellChanged(c, r); });
    connect(txtRate_, &QLineEdit::textEdited, this, [this] { rateChanged(); });
    connect(txtMonthPay_, &QLineEdit::textEdited, this, [this] { paymentChanged(); });
    // Leaving a field is reported by the entry conventions rather than by FocusOut; fieldLeft
    // sorts out which field it was.
    connect(conventions_, &EntryConventions::fieldLeft, this, [this](QLineEdit* f) { fieldLeft(f); });
    // The filter lets the table keys be seen on the lower fields and the buttons too. Non-cell
    // widgets have their key presses routed to tableKey.
    for (QWidget* w : std::initializer_list<QWidget*>{txtRate_, txtMonthPay_, cmdExtraPayOption_, cmdUndo_, cmdSave_,
                                                      cmdCloseFile_})
        w->installEventFilter(this);
    connect(cmdUpdate_, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdUndo_, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdExtraPayOption_, &QPushButton::clicked, this, [this] { showExtraPaymentDialog(); });
}

// Each part of the answer is applied only when present, in a fixed order: texts and totals first,
// then the Update, then the tab stops. answer.text is ignored when no field is passed.
void MonthDisplay::showAnswer(QLineEdit* field, const EditAnswer& answer) {
    if (answer.undoDisabled) cmdUndo_->setEnabled(false);
    if (answer.text && field) field->setText(qs(*answer.text));
    for (const CellText& c : answer.cells) cell(static_cast<Column>(c.column), c.row)->setText(qs(c.text));
    if (answer.extraTotal) lblMEPTotal_->setText(qs(*answer.extraTotal));
    if (answer.totals) showTotals(*answer.totals, false);
    if (answer.yearPayment) txtMonthPay_->setText(qs(*answer.yearPayment));
    if (answer.update) cmdUpdate_Click();
    if (answer.gridTabStops) applyTabStops();
}

// Empty clears the cell only when it holds text, so an already empty cell is not changed again.
// FilterAmount hands the cell to the amount filter.
void MonthDisplay::cellChanged(Column column, int row) {
    QLineEdit* e = cell(column, row);
    switch (editor_.cellTyped(tableColumn(column), row)) {
        case CellTyping::Empty:
            if (!e->text().isEmpty()) e->clear();
            return;
        case CellTyping::FilterAmount:
            filterAmount(e);
            return;
        case CellTyping::Keep:
            return;
    }
}

// The text is read on release, so it already includes the effect of the key.
void MonthDisplay::cellKeyReleased(Column column, int row, int key) {
    const std::string text = str(cell(column, row)->text());
    showAnswer(nullptr, editor_.cellKeyReleased(tableColumn(column), row, text, isEditKey(key)));
}

void MonthDisplay::cellLeft(Column column, int row) {
    QLineEdit* e = cell(column, row);
    EditAnswer answer = editor_.cellLeft(tableColumn(column), row, str(e->text()));
    // The Update comes after the text shows what the row holds.
    const bool update = std::exchange(answer.update, false);
    showAnswer(e, answer);
    // Amount cells are scrolled back to their first character once the text is replaced; the date
    // cell keeps its cursor where it was.
    if (answer.text && column != PDate) e->setCursorPosition(0);
    if (update) cmdUpdate_Click();
}

void MonthDisplay::cellDoubleClicked(Column column, int row) {
    showAnswer(nullptr, editor_.cellDoubleClicked(tableColumn(column), row, str(cell(column, row)->text())));
}

// Backspace is repeated while the editor refuses the text, at most as many times as the text has
// characters. For example, a 1 typed after 100 gives 1001, which is refused, and one backspace
// leaves 100.
void MonthDisplay::rateChanged() {
    // Over 100 cannot be typed: the keystroke that got there is taken back.
    for (qsizetype guard = txtRate_->text().size(); guard > 0 && YearTableEditor::rateRefused(str(txtRate_->text()));
         --guard)
        txtRate_->backspace();
}

void MonthDisplay::paymentChanged() { filterAmount(txtMonthPay_); }

// newEntry is false when the focus comes back with the window. The tab stops are set again because
// entering a field can change them.
void MonthDisplay::lowerFieldEntered(QLineEdit* field, bool newEntry) {
    editor_.lowerFieldEntered(field == txtRate_, str(field->text()), newEntry);
    applyTabStops();
}

// The same key goes to the rate's rules or the payment's, depending on the field.
void MonthDisplay::lowerFieldKeyReleased(QLineEdit* field, int key) {
    const std::string text = str(field->text());
    showAnswer(nullptr, field == txtRate_ ? editor_.rateKeyReleased(text, isEditKey(key))
                                          : editor_.paymentKeyReleased(text, isEditKey(key)));
}

// Called for any field that loses focus. The rate and the payment have their own leave handling;
// grid cells are handled only in the four editable columns, and every other field is ignored.
void MonthDisplay::fieldLeft(QLineEdit* field) {
    if (field == txtRate_) return showAnswer(txtRate_, editor_.rateLeft(str(txtRate_->text())));
    if (field == txtMonthPay_) return showAnswer(txtMonthPay_, editor_.paymentLeft(str(txtMonthPay_->text())));
    Column column = MPN;
    const int row = cellRow(field, &column);
    if (row >= 0 && (column == PDate || column == MEP || column == MSP || column == BankPaidEscrow))
        cellLeft(column, row);
}

// Editable cells and the two lower fields join the tab order only when the editor allows it.
// Otherwise ClickFocus keeps them reachable by the mouse alone.
void MonthDisplay::applyTabStops() {
    const bool lower = editor_.lowerFieldsAreTabStops();
    for (int r = 0; r < kRows; ++r)
        for (Column c : {PDate, MEP, MSP, BankPaidEscrow})
            cell(c, r)->setFocusPolicy(editor_.cellIsTabStop(tableColumn(c)) ? Qt::StrongFocus : Qt::ClickFocus);
    txtRate_->setFocusPolicy(lower ? Qt::StrongFocus : Qt::ClickFocus);
    txtMonthPay_->setFocusPolicy(lower ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace vh::ui
