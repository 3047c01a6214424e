// The year table's editor without a window: a loan opened through the session, events handed
// over as the window does, and what the working file, the session and the answers show.

#include <gtest/gtest.h>

#include "core/common/file_ops.h"
#include "core/common/date.h"
#include "core/engine/recompute.h"
#include "core/engine/undo.h"
#include "core/session/loan_session.h"
#include "core/yeartable/year_table_editor.h"
#include "tests/support/file_bytes.h"
#include "tests/support/loan_files.h"
#include "tests/support/loan_fixture.h"
#include "tests/support/scripted_session_host.h"
#include "tests/support/temp_folder.h"

namespace vh {
namespace {

using test::fileBytes;
using test::rowOf;

// Short aliases for the columns the tests edit. As the checks below show, MEP edits land in a
// row's ExtraPayment, MSP edits in its EscrowPayment and PDate edits in its PayDate.
constexpr auto MEP = TableColumn::MEP;
constexpr auto MSP = TableColumn::MSP;
constexpr auto PDate = TableColumn::PDate;

class YearTableEditorTest : public ::testing::Test {
protected:
    // The scripted host is attached in both of the session's roles. The editor is handed
    // shownYear, and the tests read that field back to see which financial year the editor last
    // showed.
    YearTableEditorTest() : session(folder.path()), editor(session, shownYear) { session.attach(host, host); }

    // New Loan Calculation of $100,000 at 6 % from 01/15/2004, then the table opened at year 1.
    void openLoan(LoanType type = LoanType::FixedRate, const std::string& term = "30") {
        LoanInputs in = test::loanTerms("100000", "6", term);
        in.type = type;
        ASSERT_TRUE(session.newLoanCalculation(in, 38000).loan.has_value());
        opening = editor.open();
        // Showing scroll position 0 loads the first year into the grid, which the tests below edit
        // by grid row.
        ASSERT_TRUE(editor.financialYear(0, -1).has_value());
    }
    const std::string& working() const { return session.workingFilePath(); }
    // Digits typed one by one into a cell, as the window hands over each key release.
    EditAnswer type(TableColumn column, int row, const std::string& text) {
        // Each prefix is handed over with the edit-key flag set, so typing "100" sends "1", then
        // "10", then "100". Only the answer to the last key is returned.
        EditAnswer last;
        for (std::size_t i = 1; i <= text.size(); ++i)
            last = editor.cellKeyReleased(column, row, text.substr(0, i), true);
        return last;
    }

    // Members are built in declaration order, so the folder exists before the session takes its
    // path, and shownYear exists before the editor is bound to it.
    test::TempFolder folder;
    test::ScriptedHost host;
    LoanSession session;
    int shownYear = 1;
    YearTableEditor editor;
    TableOpening opening;
};

TEST_F(YearTableEditorTest, OpeningTakesTheScrollMaximumFromThePaymentCount) {
    openLoan();
    EXPECT_EQ(opening.scrollMaximum, 348);  // 12 × 30 − 12
    EXPECT_EQ(opening.scrollMaximum, scrollMaxFor(360, 12));
    ASSERT_TRUE(opening.labels.has_value());
    EXPECT_EQ(opening.labels->termReduction, "0 Month");
    // Scrolling to the maximum shows payments 349 to 360, the thirtieth year, and the editor
    // writes 30 back into shownYear.
    const auto view = editor.financialYear(348, -1);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->rows[0].payNo, 349);
    EXPECT_EQ(view->rows[11].payNo, 360);
    EXPECT_EQ(view->year, 30);
    EXPECT_EQ(shownYear, 30);
}

TEST_F(YearTableEditorTest, AStoredPayoffYearBeyondThePaymentsScrollsNoFurtherThanThePayments) {
    LoanInputs in = test::loanTerms();
    ASSERT_TRUE(session.newLoanCalculation(in, 38000).loan.has_value());
    // The payoff year is raised to 40 directly in the working file's summary record, so open()
    // reads a year past the 360 payments. Taken from that year, 12 × 40 − 12 would give 468.
    LoanSummary summary = test::summaryOf(working());
    summary.PayoffYear = 40;
    RecordFile file;
    ASSERT_TRUE(file.open(working(), false));
    ASSERT_TRUE(file.write(kSummaryRecord, summary.encode()));
    file.close();
    EXPECT_EQ(editor.open().scrollMaximum, 348);  // as Update gives it, never past payment 360
}

TEST_F(YearTableEditorTest, TheExtraPaymentDialogWritesTheYearShownAndLeavesItPending) {
    openLoan();
    ASSERT_TRUE(editor.financialYear(24, -1).has_value());  // year 3
    ExtraPaymentRequest request;
    request.amountText = "40";
    const ExtraPaymentRangeResult result = editor.applyExtraPaymentRange(request);
    EXPECT_EQ(result.outcome, ExtraPaymentOutcome::Applied);
    EXPECT_EQ(result.firstPayment, 25);
    EXPECT_EQ(result.lastPayment, 36);
    // Payment 36 ends the range and payment 37 is the first outside it, so these two rows pin its
    // upper end.
    EXPECT_EQ(rowOf(working(), 36).ExtraPayment, test::money("40"));
    EXPECT_EQ(rowOf(working(), 37).ExtraPayment, Currency{});
    EXPECT_TRUE(session.updatePending());
}

TEST_F(YearTableEditorTest, AYearChosenOpensAtItsFirstPayment) {
    openLoan(LoanType::Biweekly);
    // Biweekly years are 26 payments, so year 3 begins after 2 × 26 = 52 payments and its first
    // row is payment 53.
    editor.chooseYear(3);
    EXPECT_EQ(editor.scrollOfShownYear(), 52);  // 26 payments a year
    const auto view = editor.financialYear(editor.scrollOfShownYear(), -1);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->rows[0].payNo, 53);
    EXPECT_EQ(view->year, 3);
}

TEST_F(YearTableEditorTest, AShortLastYearLeavesRowsEmpty) {
    openLoan(LoanType::FixedRate, "3");
    // Three years make 36 payments, so the scroll stops at 36 − 12 = 24.
    EXPECT_EQ(opening.scrollMaximum, 24);
    const auto view = editor.financialYear(30, -1);  // payments 31 to 36, then nothing
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE(view->rows[5].filled);
    EXPECT_FALSE(view->rows[6].filled);
    // The answer depends on the cell: an empty row answers Empty, an amount column in a filled row
    // answers FilterAmount, and the date column answers Keep.
    EXPECT_EQ(editor.cellTyped(MEP, 6), CellTyping::Empty);
    EXPECT_EQ(editor.cellTyped(MEP, 5), CellTyping::FilterAmount);
    EXPECT_EQ(editor.cellTyped(PDate, 5), CellTyping::Keep);
    EXPECT_FALSE(editor.cellKeyReleased(MEP, 6, "5", true).extraTotal.has_value());
    EXPECT_FALSE(session.updatePending());
}

TEST_F(YearTableEditorTest, EveryDigitIsWrittenAndOnlyTheFirstTakesTheSnapshot) {
    openLoan();
    const auto before = fileBytes(working());
    // Grid row 2 is payment 3. The first digit is written at once, and the answer disables Undo.
    EditAnswer a = editor.cellKeyReleased(MEP, 2, "1", true);
    EXPECT_TRUE(a.undoDisabled);
    EXPECT_EQ(rowOf(working(), 3).ExtraPayment, test::money("1"));
    // The undo copy still holds the bytes from before the digit, so the snapshot was taken ahead
    // of the write.
    EXPECT_EQ(fileBytes(session.undoCopyPath()), before);
    EXPECT_TRUE(session.updatePending());
    a = editor.cellKeyReleased(MEP, 2, "10", true);
    a = editor.cellKeyReleased(MEP, 2, "100", true);
    EXPECT_EQ(rowOf(working(), 3).ExtraPayment, test::money("100"));
    EXPECT_EQ(fileBytes(session.undoCopyPath()), before);  // the later digits took none
    EXPECT_EQ(a.extraTotal, "$100.00");
    EXPECT_EQ(editor.currentRow(), 2);
    // Leaving runs the Update, once.
    const EditAnswer left = editor.cellLeft(MEP, 2, "100");
    EXPECT_EQ(left.text, "$100.00");
    EXPECT_TRUE(left.update);
    EXPECT_FALSE(left.undoDisabled);
}

TEST_F(YearTableEditorTest, KeysThatEditNothingWriteNothing) {
    openLoan();
    EXPECT_FALSE(editor.cellKeyReleased(MEP, 0, "-", true).undoDisabled);  // a lone minus waits
    EXPECT_FALSE(editor.cellKeyReleased(MEP, 0, "5", false).undoDisabled);  // not an edit key
    EXPECT_FALSE(session.updatePending());
    editor.setCalendarYear(true);  // the cells are locked in Calendar Year mode
    EXPECT_TRUE(editor.cellLocked(MEP));
    EXPECT_FALSE(editor.cellKeyReleased(MEP, 0, "5", true).undoDisabled);
    // Payment 1 still holds no extra payment, so neither the locked key nor the earlier keys wrote
    // anything.
    EXPECT_EQ(rowOf(working(), 1).ExtraPayment, Currency{});
    EXPECT_FALSE(session.updatePending());
}

// Leaving a cell: what it shows is what the row holds; a text that arrived without an edit key
// (pasted) is written then.
struct LeaveCase {
    const char* name;
    TableColumn column;
    // The text the window hands over on leaving, with no edit key released before it.
    const char* text;
    const char* shown;
    // The amount the row must hold afterwards, as read by test::money.
    const char* stored;
    // Whether the answer asks for an Update and whether the session then shows one pending.
    bool update;
};

class CellLeftTest : public YearTableEditorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CellLeftTest, ShowsWhatTheRowHolds) {
    const LeaveCase& c = GetParam();
    openLoan();
    // Grid row 4 is payment 5, which is read back from the working file below.
    const EditAnswer a = editor.cellLeft(c.column, 4, c.text);
    EXPECT_EQ(a.text, c.shown);
    const ScheduleRow row = rowOf(working(), 5);
    EXPECT_EQ(c.column == MEP ? row.ExtraPayment : row.EscrowPayment, test::money(c.stored));
    EXPECT_EQ(a.update, c.update);
    EXPECT_EQ(session.updatePending(), c.update);
}

// A lone minus or a lone dollar sign counts as zero, and "0.001" rounds to $0.00, so none of them
// changes the stored zero and none asks for an Update. A pasted escrow amount is written but,
// unlike an extra payment, runs no Update.
INSTANTIATE_TEST_SUITE_P(
    Leaving, CellLeftTest,
    ::testing::Values(LeaveCase{"PastedExtraPaymentIsWrittenAndUpdated", MEP, "250", "$250.00", "250", true},
                      LeaveCase{"LoneMinusCountsAsZero", MEP, "-", "$0.00", "0", false},
                      LeaveCase{"LoneDollarCountsAsZero", MEP, "$", "$0.00", "0", false},
                      LeaveCase{"UnchangedAmountOnlyReformats", MEP, "0.001", "$0.00", "0", false},
                      LeaveCase{"PastedEscrowIsWrittenWithoutUpdate", MSP, "75.5", "$75.50", "75.50", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YearTableEditorTest, EscrowKeyShiftsEveryLaterBalanceAndAnswersTheShownOnes) {
    openLoan();
    const EditAnswer a = type(MSP, 0, "100");
    // The balance at payment 360 has grown by the 100 typed at payment 1, so the change reaches
    // every later row.
    EXPECT_EQ(rowOf(working(), 360).EscrowBalance, test::money("100"));
    ASSERT_EQ(a.cells.size(), 12u);
    // Twelve cells come back, one for each grid row; the twelfth is an MRescrow cell reading
    // $100.00.
    EXPECT_EQ(a.cells[11].column, TableColumn::MRescrow);
    EXPECT_EQ(a.cells[11].text, "$100.00");
    ASSERT_TRUE(a.totals.has_value());
    EXPECT_EQ(a.totals->escrow, "$100.00");
    // An escrow change counts as unsaved work but, unlike an extra payment, needs no Update.
    EXPECT_FALSE(session.updatePending());
    EXPECT_TRUE(session.unsaved());
}

TEST_F(YearTableEditorTest, CopyDownFromTheFourthPaymentStopsAtTheYearEnd) {
    openLoan();
    // Double-clicking grid row 3 (payment 4) with 50 copies the amount into the rows below it
    // within the same year.
    const EditAnswer a = editor.cellDoubleClicked(MEP, 3, "50");
    ASSERT_EQ(a.cells.size(), 8u);  // payments 5 to 12 in grid rows 4 to 11
    EXPECT_EQ(a.cells.front().row, 4);
    EXPECT_EQ(a.cells.back().row, 11);
    EXPECT_EQ(a.cells.back().text, "$50.00");
    // Payment 13 opens the next year, so it stays empty.
    EXPECT_EQ(rowOf(working(), 12).ExtraPayment, test::money("50"));
    EXPECT_EQ(rowOf(working(), 13).ExtraPayment, Currency{});
    EXPECT_EQ(a.extraTotal, "$400.00");  // payments 5 to 12; the clicked one holds nothing yet
    EXPECT_TRUE(session.updatePending());
}

TEST_F(YearTableEditorTest, ADateIsStoredOnLeavingAndABadOneGivesWay) {
    openLoan();
    editor.cellEntered(PDate, 1, "03/15/2004", true);  // payment 2
    editor.cellKeyReleased(PDate, 1, "03/2", true);
    EXPECT_TRUE(editor.datePending());
    EXPECT_EQ(editor.fillGate("03/2"), FillGate::Fill);  // no date yet: the scroll goes on
    EXPECT_EQ(editor.fillGate("03/20/2004"), FillGate::StoreDate);
    // Leaving with the partial date gives the cell back the date it held on entry, 03/15/2004, and
    // clears the pending edit.
    EXPECT_EQ(editor.cellLeft(PDate, 1, "03/2").text, "03/15/2004");
    EXPECT_FALSE(editor.datePending());
    // A short form is read and shown in full. Payment 2 takes the new date, while payment 3 keeps
    // 04/15/2004, so later dates are not moved and no Update is asked for.
    EXPECT_EQ(editor.cellLeft(PDate, 1, "3/20/04").text, "03/20/2004");
    EXPECT_EQ(formatDate(rowOf(working(), 2).PayDate), "03/20/2004");
    EXPECT_EQ(formatDate(rowOf(working(), 3).PayDate), "04/15/2004");
    EXPECT_FALSE(session.updatePending());
    type(MEP, 0, "5");
    // After an amount edit, the gate answers ApplyEdits even for a full date, so a pending amount
    // goes before a pending date.
    EXPECT_EQ(editor.fillGate("03/20/2004"), FillGate::ApplyEdits);
}

// The year's rate on an adjustable loan: applied only strictly between 0 and 100.
struct RateCase {
    const char* text;
    // Whether the rate is written to the year and leaves an Update pending.
    bool applied;
};

class RateTest : public YearTableEditorTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, AppliedOnlyBetweenZeroAndAHundred) {
    openLoan(LoanType::AdjustableRate);
    // Entering the rate field with 6 records the value that is shown before any key is typed.
    editor.lowerFieldEntered(true, "6", true);
    const EditAnswer a = editor.rateKeyReleased(GetParam().text, true);
    EXPECT_EQ(session.updatePending(), GetParam().applied);
    EXPECT_EQ(a.yearPayment.has_value(), GetParam().applied);
    // Row 1 keeps the loan's 6 % exactly when the rate is not applied.
    EXPECT_EQ(rowOf(working(), 1).Rate != 6.0f, GetParam().applied);
}

// 0 and 100 sit on the bounds and are not applied, while 7.5 and 99.9 lie inside. Text that is not
// a number, or no text at all, is not applied either.
INSTANTIATE_TEST_SUITE_P(Rates, RateTest,
                         ::testing::Values(RateCase{"7.5", true}, RateCase{"0", false}, RateCase{"100", false},
                                           RateCase{"99.9", true}, RateCase{"x", false}, RateCase{"", false}));

TEST_F(YearTableEditorTest, OverAHundredCannotBeTyped) {
    // Typing is refused only above 100. The value 100 itself may be typed, although RateTest shows
    // it is then not applied, and an empty field is allowed.
    EXPECT_TRUE(YearTableEditor::rateRefused("100.5"));
    EXPECT_FALSE(YearTableEditor::rateRefused("100"));
    EXPECT_FALSE(YearTableEditor::rateRefused(""));
}

TEST_F(YearTableEditorTest, AFixedRateLoanTakesNoRate) {
    openLoan();
    editor.rateKeyReleased("7", true);
    EXPECT_FALSE(session.updatePending());
    EXPECT_EQ(rowOf(working(), 1).Rate, 6.0f);
}

TEST_F(YearTableEditorTest, ARateTypedAndErasedPutsTheOldOneBack) {
    openLoan(LoanType::AdjustableRate);
    editor.lowerFieldEntered(true, "6", true);
    editor.rateKeyReleased("7", true);  // on the way to 70, erased
    // Leaving with the field erased restores the 6 recorded on entry. An Update is still answered,
    // because the 7 lies inside the bounds and had already been written.
    const EditAnswer a = editor.rateLeft("");
    EXPECT_EQ(a.text, "6");
    EXPECT_EQ(rowOf(working(), 1).Rate, 6.0f);
    EXPECT_TRUE(a.update);
    EXPECT_TRUE(a.gridTabStops);
    EXPECT_FALSE(editor.lowerFieldsAreTabStops());
}

TEST_F(YearTableEditorTest, APastedPaymentIsWrittenForTheYearOnLeaving) {
    openLoan();
    // Entering the payment field with $599.55 makes the lower fields tab stops.
    editor.lowerFieldEntered(false, "$599.55", true);
    EXPECT_TRUE(editor.lowerFieldsAreTabStops());
    // The 700 arrives without a key, as a paste does, and is written on leaving for the shown
    // year: payment 12 holds 700, while payment 13, in year 2, keeps 599.55.
    const EditAnswer a = editor.paymentLeft("700");
    EXPECT_EQ(a.text, "$700.00");
    EXPECT_TRUE(a.update);
    EXPECT_EQ(rowOf(working(), 12).Payment, test::money("700"));
    EXPECT_EQ(rowOf(working(), 13).Payment, test::money("599.55"));
    // The summary's increase is twelve payments of 700 − 599.55 = 100.45, which comes to about
    // 1,205.40.
    EXPECT_NEAR(test::summaryOf(working()).PaymentIncrease, 12 * (700 - 599.55), 0.01);
    EXPECT_EQ(editor.paymentLeft("0").text, "$599.55");  // a zero payment gives way to the old one
}

TEST_F(YearTableEditorTest, AReverseMortgageLocksItsAdvancesAndItsPayment) {
    openLoan(LoanType::ReverseMortgage);
    EXPECT_TRUE(editor.loan().reverseMortgage);
    EXPECT_TRUE(editor.cellLocked(MEP));
    EXPECT_FALSE(editor.cellIsTabStop(MEP));
    EXPECT_FALSE(editor.cellLocked(MSP));
    EXPECT_FALSE(editor.paymentKeyReleased("700", true).undoDisabled);
    EXPECT_FALSE(session.updatePending());
}

TEST_F(YearTableEditorTest, TheSnapshotIsTakenOnlyWhenNothingIsPending) {
    openLoan();
    const std::string undo = session.undoCopyPath();
    // Known bytes in the undo copy show whether the snapshot overwrote it.
    ASSERT_TRUE(writeFileAtomically(undo, std::vector<std::uint8_t>{1, 2, 3}));
    // With an Update pending, the call still answers true but leaves the copy alone; with none
    // pending, it copies the working file.
    EXPECT_TRUE(snapshotBeforeAmortizationEdit(working(), undo, true));
    EXPECT_EQ(fileBytes(undo), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(snapshotBeforeAmortizationEdit(working(), undo, false));
    EXPECT_EQ(fileBytes(undo), fileBytes(working()));
}

TEST_F(YearTableEditorTest, CalendarYearsAndTheYearHeadingTheGrid) {
    openLoan(LoanType::FixedRate, "3");
    // Payments 1 to 36 run from 01/15/2004 to 01/15/2007, so four calendar years appear.
    EXPECT_EQ(editor.calendarYears(), (std::vector<int>{2004, 2005, 2006, 2007}));
    EXPECT_EQ(YearTableEditor::calendarYearOf("02/15/2005"), 2005);
    EXPECT_FALSE(YearTableEditor::calendarYearOf("").has_value());
    editor.setCalendarYear(true);
    // Calendar year 2007 holds only payment 36, which belongs to financial year 3 (payments 25 to
    // 36), so showing it sets shownYear to 3.
    const CalendarYearView view = editor.calendarYearRows(2007, 0, -1);
    ASSERT_TRUE(view.found);
    EXPECT_EQ(view.banner, "Calendar Year 2007 (Year 3 )");
    EXPECT_EQ(view.scrollMaximum, 14);
    EXPECT_EQ(view.rows[0].payNo, 36);  // 01/15/2007, the last payment
    EXPECT_FALSE(view.rows[1].filled);
    EXPECT_EQ(view.totalCaption, "Total Payment");
    EXPECT_EQ(shownYear, 3);
    EXPECT_FALSE(editor.calendarYearRows(std::nullopt, 0, -1).found);
}

}  // namespace
}  // namespace vh
