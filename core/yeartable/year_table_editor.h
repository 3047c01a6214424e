#pragma once
// The year table's rules without its widgets: what a key typed in a cell, a cell left, a double
// click, the year's rate and payment, a fill and a key do to the working file, the loan session
// and what the window shows. The window hands each event over and shows the answer; it decides
// nothing itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/entire_loan_labels.h"
#include "core/engine/extra_payment_range.h"
#include "core/formats/loan_records.h"
#include "core/yeartable/table_keys.h"
#include "core/yeartable/year_table_loan.h"
#include "core/yeartable/year_table_view.h"

namespace vh {

class LoanSession;

struct CellText {
    TableColumn column = TableColumn::MPN;
    int row = 0;
    std::string text;
};

// What an edit changes on screen besides the working file and the session's state.
struct EditAnswer {
    std::optional<std::string> text;         // the edited field now shows this
    std::vector<CellText> cells;             // other cells: a copy-down, the escrow balances
    std::optional<std::string> extraTotal;   // lblMEPTotal alone
    std::optional<YearTotalsView> totals;    // the year's totals again
    std::optional<std::string> yearPayment;  // txtMonthPay
    bool undoDisabled = false;               // cmdUndo
    bool update = false;                     // Update runs now
    bool gridTabStops = false;               // the grid's cells are the tab stops again
};

// Typing in a grid cell (its Change): the text stays, is emptied, or is filtered as an amount.
enum class CellTyping { Keep, Empty, FilterAmount };

// What the table shows when it opens on the loan.
struct TableOpening {
    std::optional<LoanHeader> header;        // written back into the loan panel
    std::optional<int> scrollMaximum;        // VScroll1
    std::optional<EntireLoanLabels> labels;  // the "Entire Loan" frame
};

class YearTableEditor {
public:
    // `shownYear` is the program's ShownYear, which the main window sets too.
    YearTableEditor(LoanSession& session, int& shownYear);

    // The window opens on the working file's loan: its values go to the session.
    TableOpening open();
    const YearTableLoan& loan() const { return loan_; }
    // The year buttons relabel the table for a reverse mortgage on every opening.
    void treatAsReverseMortgage() { loan_.reverseMortgage = true; }

    // Modes and years.
    void setCalendarYear(bool calendar) { calendar_ = calendar; }
    bool calendarYear() const { return calendar_; }
    int shownYear() const { return shownYear_; }
    void chooseYear(int year) { shownYear_ = year; }
    // Financial Year mode opens at the first payment of the year shown.
    int scrollOfShownYear() const;
    // The calendar years comboYear lists, and the one whose date heads the grid.
    std::vector<int> calendarYears() const;
    static std::optional<int> calendarYearOf(std::string_view dateText);

    // Cells.
    bool rowHasPayment(int row) const;
    bool cellLocked(TableColumn column) const;  // read-only in this mode and for this loan
    bool cellGrey(TableColumn column) const;    // its background when not highlighted
    bool cellIsTabStop(TableColumn column) const;
    bool lowerFieldsAreTabStops() const { return lowerTabStops_; }
    // A row turns cyan when one of its editable cells gets the focus, or a click lands on any
    // other cell (an extra payment is highlighted by its focus alone).
    static bool highlightsOnFocus(TableColumn column);
    static bool highlightsOnClick(TableColumn column) { return column != TableColumn::MEP; }
    // Extra Pay Options: in Financial Year mode, not for a reverse mortgage.
    bool extraPaymentOptionsAvailable() const { return !calendar_ && !loan_.reverseMortgage; }
    int currentRow() const { return currentRow_; }
    bool datePending() const { return dateTyped_; }
    bool updatePending() const;

    // Fills (year_table_fill.cpp). `focusedDateRow` is the grid row whose date cell keeps the
    // focus through the fill (-1 for none).
    FillGate fillGate(std::string_view currentRowDateText) const;
    std::optional<FinancialYearView> financialYear(int scrollValue, int focusedDateRow);
    CalendarYearView calendarYearRows(std::optional<int> year, int calendarScrollValue, int focusedDateRow);
    std::optional<YearTotalsView> yearTotals() const;

    // Keys: the window's scroll bar of the mode, the focused row and the highlighted edges.
    TableKeyAnswer key(TableKey key, int focusedRow, bool firstRowHighlighted, bool lastRowHighlighted,
                       ScrollPosition bar) const;
    // Enter in an extra-payment cell or a lower field runs a pending Update before the focus moves.
    bool enterRunsUpdate(std::optional<TableColumn> column) const;

    // Grid cells (year_table_edits.cpp). `editKey`: a digit, Delete or Backspace.
    CellTyping cellTyped(TableColumn column, int row) const;
    static bool acceptsAmountText(std::string_view text);
    void cellEntered(TableColumn column, int row, std::string_view text, bool newEntry);
    EditAnswer cellKeyReleased(TableColumn column, int row, std::string_view text, bool editKey);
    EditAnswer cellLeft(TableColumn column, int row, std::string_view text);
    EditAnswer cellDoubleClicked(TableColumn column, int row, std::string_view text);

    // The year's rate and payment (year_table_year_fields.cpp).
    static bool rateRefused(std::string_view text);  // over 100 cannot be typed
    void lowerFieldEntered(bool rate, std::string_view text, bool newEntry);
    EditAnswer rateKeyReleased(std::string_view text, bool editKey);
    EditAnswer rateLeft(std::string_view text);
    EditAnswer paymentKeyReleased(std::string_view text, bool editKey);
    EditAnswer paymentLeft(std::string_view text);

    // The extra-payment dialog's OK for the year shown: written to its range (the undo snapshot
    // first when nothing is pending), then pending; the window runs Update when it was applied.
    ExtraPaymentRangeResult applyExtraPaymentRange(ExtraPaymentRequest request);

private:
    long payNoOf(int row) const;
    std::optional<ScheduleRow> storedRow(long payNo) const;
    bool rateEditable() const { return loan_.adjustableRate; }
    bool paymentEditable() const { return !loan_.reverseMortgage; }
    void beginAmortizationEdit(EditAnswer& answer);
    void writeTypedAmount(TableColumn column, int row, std::string_view text, EditAnswer& answer);
    void escrowBalancesFrom(int row, EditAnswer& answer) const;
    TableRowView rowView(const ScheduleRow& row, int gridRow, int focusedDateRow);

    LoanSession& session_;
    int& shownYear_;
    YearTableLoan loan_;
    bool calendar_ = false;
    std::array<std::optional<long>, kTableRows> rows_{};  // each grid row's payment as the last fill showed it
    int currentRow_ = 0;
    bool dateTyped_ = false;
    std::string oldDateText_;
    std::string oldRateText_;
    std::string oldPaymentText_;
    double pendingIncrease_ = 0;
    bool lowerTabStops_ = false;  // txtRate, txtMonthPay and cmdExtraPayOption instead of the grid
};

}  // namespace vh
