// Editing in the year table: the cells' typing rules, the writes at each edit key, leaving a
// cell and the copy-down. Every write goes straight to the working file.

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/common/record_file.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/row_edits.h"
#include "core/engine/undo.h"
#include "core/session/loan_session.h"
#include "core/yeartable/year_table_editor.h"

namespace vh {

namespace {

// The amount a typed text stands for: empty counts as 0; nullopt when it is no amount.
std::optional<Currency> typedAmount(std::string_view text) {
    if (text.empty()) return Currency{};
    return parseCurrency(text);
}

// Picks the stored amount for an amount column: the extra payment, the escrow payment, or
// otherwise the bank-paid escrow; it is meaningful only for columns where isAmountColumn holds.
Currency heldAmount(const ScheduleRow& r, TableColumn column) {
    return column == TableColumn::MEP ? r.ExtraPayment
                                      : column == TableColumn::MSP ? r.EscrowPayment : r.BankPaidEscrow;
}

bool isAmountColumn(TableColumn c) {
    return c == TableColumn::MEP || c == TableColumn::MSP || c == TableColumn::BankPaidEscrow;
}

}  // namespace

// A lone "-" is also let through so a negative amount can be typed.
bool YearTableEditor::acceptsAmountText(std::string_view text) {
    return text.empty() || text == "$" || text == "-" || isNumeric(text);
}

CellTyping YearTableEditor::cellTyped(TableColumn column, int row) const {
    // Rows past the schedule's end are emptied as they are typed in; the date keeps its text until
    // the cell is left, and amounts are filtered.
    if (!rowHasPayment(row)) return CellTyping::Empty;
    return column == TableColumn::PDate ? CellTyping::Keep : CellTyping::FilterAmount;
}

void YearTableEditor::cellEntered(TableColumn column, int /*row*/, std::string_view text, bool newEntry) {
    // Only a new entry records the date, so a refocus within the same entry keeps the text from
    // before the edit.
    if (column == TableColumn::PDate && newEntry) oldDateText_ = std::string(text);
}

std::optional<ScheduleRow> YearTableEditor::storedRow(long payNo) const {
    RecordFile file;
    // Payment numbers start at 1; 0 marks an empty row, so no file is opened for it.
    if (payNo < 1 || !file.open(session_.workingFilePath(), true)) return std::nullopt;
    if (const auto r = file.read(rowRecord(payNo))) return ScheduleRow::decode(*r);
    return std::nullopt;
}

void YearTableEditor::beginAmortizationEdit(EditAnswer& answer) {
    // The undo copy is taken before the working file changes, with the pending-update flag passed
    // along, and Undo is disabled in the answer.
    snapshotBeforeAmortizationEdit(session_.workingFilePath(), session_.undoCopyPath(), updatePending());
    answer.undoDisabled = true;
}

void YearTableEditor::escrowBalancesFrom(int row, EditAnswer& answer) const {
    RecordFile file;
    if (!file.open(session_.workingFilePath(), true)) return;
    // Every row from the edited one down to the last row with a payment is re-read, so the grid
    // shows the balances as the file now holds them.
    for (int i = std::max(row, 0); i < kTableRows && rowHasPayment(i); ++i)
        if (const auto r = file.read(rowRecord(payNoOf(i))))
            answer.cells.push_back({TableColumn::MRescrow, i, formatMoney(ScheduleRow::decode(*r).EscrowBalance)});
}

void YearTableEditor::writeTypedAmount(TableColumn column, int row, std::string_view text, EditAnswer& answer) {
    const std::string& path = session_.workingFilePath();
    const int payNo = static_cast<int>(payNoOf(row));
    const auto amount = typedAmount(text);
    if (column == TableColumn::MEP) {
        // A lone "-" writes nothing and leaves the answer empty.
        if (text == "-") return;
        beginAmortizationEdit(answer);
        currentRow_ = row;
        // Text that is no amount still takes the snapshot and marks the loan edited, but writes
        // nothing; the year's extra total is shown again either way.
        if (amount) setExtraPayment(path, payNo, *amount);
        answer.extraTotal = formatMoney(yearExtraPaymentTotal(path, shownYear_, session_.paymentsPerYear()));
        session_.markAmortizationEdited();
        return;
    }
    // Escrow columns only mark the file unsaved, while an extra payment marks the amortization
    // edited.
    if (amount) {
        if (column == TableColumn::MSP)
            setEscrowPayment(path, payNo, *amount);
        else
            setBankPaidEscrow(path, payNo, *amount);
    }
    escrowBalancesFrom(row, answer);
    answer.totals = yearTotals();
    session_.markUnsaved();
}

EditAnswer YearTableEditor::cellKeyReleased(TableColumn column, int row, std::string_view text, bool editKey) {
    EditAnswer answer;
    // Only an edit key in an unlocked cell of a row with a payment leads to a write; other keys
    // change nothing.
    if (!editKey || cellLocked(column) || !rowHasPayment(row)) return answer;
    if (column == TableColumn::PDate) {
        // Dates are not written key by key; dateTyped_ stays set until the cell is left, where the
        // whole text is parsed.
        dateTyped_ = true;
        currentRow_ = row;
        return answer;
    }
    writeTypedAmount(column, row, text, answer);
    return answer;
}

EditAnswer YearTableEditor::cellLeft(TableColumn column, int row, std::string_view text) {
    EditAnswer answer;
    if (!rowHasPayment(row)) return answer;
    const long payNo = payNoOf(row);
    if (column == TableColumn::PDate) {
        // Cleared whatever was typed: a flag left set would hold every later scroll back.
        dateTyped_ = false;
        // The date the cell held when it got the focus is the one its row holds, however the
        // focus arrived (with the window, by a click, by Tab).
        const auto stored = storedRow(payNo);
        // The stored date wins over oldDateText_ whenever the row can be read.
        const std::string held = stored ? formatDate(stored->PayDate) : oldDateText_;
        const auto date = parseDate(text);
        // An unparsable date reverts the cell to the held date and writes nothing.
        if (!date) {
            answer.text = held;
            return answer;
        }
        // The reformatted date becomes the fallback held date for the next leave.
        answer.text = oldDateText_ = formatDate(*date);
        // The date is written only when it differs from the held one, and the file is marked
        // unsaved only when the write reports Done; either way the cell shows the reformatted
        // date.
        if (*answer.text != held && setPaymentDate(session_.workingFilePath(), static_cast<int>(payNo), *date) ==
                                        EditStatus::Done)
            session_.markUnsaved();
        return answer;
    }
    if (!isAmountColumn(column)) return answer;
    // What the cell shows from here on is what the row holds: a lone "$" or "-" became 0, a text
    // that arrived without an edit key (pasted) is written as one, and an amount the row could
    // not take gives way to the one it holds.
    const std::string typed = isNumeric(text) ? std::string(text) : "0";
    const auto shown = typedAmount(typed);
    auto stored = storedRow(payNo);
    // The comparison is made at cents, so no write happens when the cell already matches the
    // stored amount, e.g. typed 100 against stored 100.004.
    if (shown && stored && roundedToCents(*shown) != roundedToCents(heldAmount(*stored, column))) {
        // The write goes through cellKeyReleased as if an edit key had been released, so the
        // locked-cell checks still apply; the row is then read again to see what it kept.
        EditAnswer written = cellKeyReleased(column, row, typed, true);
        answer.cells = std::move(written.cells);
        answer.extraTotal = std::move(written.extraTotal);
        answer.totals = std::move(written.totals);
        answer.undoDisabled = written.undoDisabled;
        stored = storedRow(payNo);
    }
    // If the stored amount still differs after the write, the row did not take the typed one, so
    // the stored amount is shown instead.
    if (stored && (!shown || roundedToCents(*shown) != roundedToCents(heldAmount(*stored, column))))
        answer.text = formatMoney(heldAmount(*stored, column));
    else
        answer.text = formatMoneyText(typed);
    // Leaving an extra-payment cell runs a pending Update; escrow cells never do.
    answer.update = column == TableColumn::MEP && updatePending();
    return answer;
}

EditAnswer YearTableEditor::cellDoubleClicked(TableColumn column, int row, std::string_view text) {
    EditAnswer answer;
    const bool extra = column == TableColumn::MEP;
    // Only the extra payment and the escrow payment copy down; bank-paid escrow and dates do not.
    if ((!extra && column != TableColumn::MSP) || cellLocked(column) || !rowHasPayment(row)) return answer;
    const auto value = typedAmount(text);
    // An empty cell copies 0 down; text that is no amount does nothing.
    if (!value) return answer;
    const std::string& path = session_.workingFilePath();
    const int p = session_.paymentsPerYear();
    const int payNo = static_cast<int>(payNoOf(row));
    if (extra) beginAmortizationEdit(answer);
    const CopyDownResult result =
        extra ? copyDownExtraPayment(path, payNo, *value, p) : copyDownEscrowPayment(path, payNo, *value, p);
    const std::string shown = formatMoney(*value);
    // Only rows still on the grid are shown: from row 9 with 5 rows written, only rows 10 and 11
    // get the amount.
    for (int i = 1; i <= result.rowsWritten && row + i < kTableRows; ++i)
        answer.cells.push_back({column, row + i, shown});
    if (extra) {
        answer.extraTotal = formatMoney(yearExtraPaymentTotal(path, shownYear_, p));
        session_.markAmortizationEdited();
    } else {
        escrowBalancesFrom(row, answer);
        answer.totals = yearTotals();
        session_.markUnsaved();
    }
    return answer;
}

ExtraPaymentRangeResult YearTableEditor::applyExtraPaymentRange(ExtraPaymentRequest request) {
    // The dialog's year and frequency are replaced with the editor's shown year and the session's
    // payments per year, whatever the dialog set.
    request.shownYear = shownYear_;
    request.paymentsPerYear = session_.paymentsPerYear();
    const ExtraPaymentRangeResult result = writeExtraPaymentRange(session_.workingFilePath(), request,
                                                                  updatePending(), session_.undoCopyPath());
    // Only an applied range marks the amortization edited; other outcomes leave the session as it
    // was.
    if (result.outcome == ExtraPaymentOutcome::Applied) session_.markAmortizationEdited();
    return result;
}

}  // namespace vh
